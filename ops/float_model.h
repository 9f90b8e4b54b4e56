// The floating-point model of the float commands, the same on every platform.
//
// One operation: the word's single, the operation computed exactly enough,
// one rounding to single, then the single is stored or failure reported.
// Failure is what the IEEE invalid, divide-by-zero and overflow exceptions
// of the x87 steps would be, decided from the classes of operand and result
// without reading any flag: a signalling NaN operand, an invalid operation
// or a division by zero (each command tests its own operands), and a finite
// result that rounds past the largest single. Underflow and inexact results
// never fail. A quiet NaN passes through unchanged.
//
//   + - * / and square root: in double, whose 53 bits make the rounding to
//   single the same as from the x87's extended result (53 >= 2 * 24 + 2).
//   e^x and ln x: core/extended.h steps and double-double (ops/exp_ln.h).
#pragma once

#include <cstdint>

#include "core/extended.h"

namespace vantrel {

// The single a result rounds to, or a failure.
struct Float_Outcome {
    bool failed = false;
    std::uint32_t word = 0;

    friend constexpr bool operator==(const Float_Outcome&, const Float_Outcome&) = default;
};

constexpr Float_Outcome kFloat_Failure = {true, 0};

// Rounds to nearest single, ties to even, denormals included. A finite
// result of magnitude 2^128 - 2^103 or more overflows (the midpoint between
// FLT_MAX and 2^128 rounds up); an infinite one (from an infinite operand) stays.
Float_Outcome Round_To_Single(double result);
Float_Outcome Round_To_Single(const Extended& result);

}  // namespace vantrel
