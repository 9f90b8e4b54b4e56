// The float commands as the x87 computes them: widen to extended, compute
// in long double with glibc's exp2l and logl, round to single once, and fail
// exactly when the hardware raised invalid, divide-by-zero or overflow.
// The reference that the flag-free model of ops/ must match on every word.
#pragma once

#include <cstdint>

#include "ops/float_commands.h"

namespace vantrel::x87 {

// Flags read straight from the x87 status word and the SSE register (the check
// over every word); the same decisions as the next one.
Float_Outcome Operation_Outcome(Float_Operation operation, std::uint32_t word);

// Exactly as the program did it: feclearexcept, fetestexcept, then the default
// environment set again (the speed reference of the benchmarks).
Float_Outcome Operation_Outcome_With_Fenv(Float_Operation operation, std::uint32_t word);

}  // namespace vantrel::x87
