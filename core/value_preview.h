// What a typed text would do, as the Enter Value dialog previews it while
// the user types: the word, a note on how the text was read where a reader
// may not expect it (core/typed_value.h), and for a decimal or hex float the exact stored
// value and the rounding error, absolute, relative and in ULPs, with its direction.
//
//   "0.1" -> "Word: 3DCCCCCD (decimal real)"
//            "Stored value: 0.100000001490116119384765625"
//            "Rounding error: +0.000000001490116119384765625 (rounded up)"
//            "Relative error: 1.49e-8"
//            "Error in ULPs: +0.2"
//   "100" -> "Word: 00000064 (integer)"
//            "integer 100; as a single this word is a denormal (1.4e-43); type 100.0 for the float"
//   "-0"  -> "Word: 80000000 (decimal real)"
//            "-0 is negative zero, the single -0.0 (0 is +0)"
//            "Stored value: -0"
//            "Rounding error: 0 (stored exactly)"
//   "0x"  -> "hex word: no hex digits after 0x"
#pragma once

#include <string>
#include <vector>

#include "core/typed_value.h"

namespace vantrel {

std::vector<std::string> Value_Preview(const Typed_Value& value);

}  // namespace vantrel
