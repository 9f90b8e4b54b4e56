// The conversions between the word's two readings, as the Actions menu and
// vantrel-report --apply run them:
//
//   Integer_To_Float on 0x01000001 (16777217)  -> 0x4B800000 (16777216), inexact
//   Float_To_Integer on 0xC0600000 (-3.5)      -> 0xFFFFFFFD (-3), inexact
//   Float_To_Integer on 0x4F000000 (2^31)      -> fails, word kept (out of range)
#pragma once

#include <cstdint>
#include <optional>

#include "core/bit_strip.h"

namespace vantrel {

// The word read as a signed integer, rounded to the nearest single (ties to even).
bool Integer_To_Float(Bit_Strip& strip);
// The single truncated toward zero to a signed integer; false for a NaN, an
// infinity or a value outside -2^31 .. 2^31 - 1.
bool Float_To_Integer(Bit_Strip& strip);

struct Conversion_Outcome {
    std::optional<std::uint32_t> word;  // none: the conversion fails
    bool inexact = false;               // a rounding or a dropped fraction
};
Conversion_Outcome Integer_To_Float_Outcome(std::uint32_t word);
Conversion_Outcome Float_To_Integer_Outcome(std::uint32_t word);

}  // namespace vantrel
