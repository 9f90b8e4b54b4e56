// The shortest decimal that reads back to the same single, written as the
// C++ library's plain to_chars(float) writes it: the fewest significant
// digits, the closest of those to the exact value, then fixed or scientific
// notation, whichever is shorter (fixed on a tie). Built on exact decimals,
// so it needs no floating-point formatter from the platform.
//
//   0x3DCCCCCD -> "0.1"     0x7F7FFFFF -> "3.4028235e+38"
//   0x00000001 -> "1e-45"   0x80000000 -> "-0"     0x7F800000 -> "inf"   NaN -> "nan"
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

std::string Shortest_Decimal(std::uint32_t word);

}  // namespace vantrel
