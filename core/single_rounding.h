// Correct rounding of an exact rational to a single, ties to even, with the
// facts IEEE 754 flags are made of. The typed-value parser, the shortest
// decimal and the flag traces of the float commands all round here.
//
//   Round_To_Single(false, 1, 10, 0)  -> 0x3DCCCCCD, inexact, not tiny
//   Round_To_Single(false, 1, 1, 128) -> overflow
#pragma once

#include <cstdint>

#include "core/big_unsigned.h"

namespace vantrel {

struct Rounded_Single {
    std::uint32_t word = 0;
    bool overflow = false;  // the rounded magnitude would reach 2^128; word is then infinity
    bool inexact = false;
    // Below 2^-126 once rounded to 24 bits with an unbounded exponent
    // (tininess detected after rounding, as on x86 and ARM).
    bool tiny = false;
};

// (negative ? -1 : 1) * numerator / denominator * 2^shift; a zero numerator gives a signed zero.
Rounded_Single Round_To_Single(bool negative, const Big_Unsigned& numerator,
                               const Big_Unsigned& denominator, int shift);
// (negative ? -1 : 1) * significand * 10^exponent.
Rounded_Single Round_Decimal_To_Single(bool negative, const Big_Unsigned& significand,
                                       int exponent);

}  // namespace vantrel
