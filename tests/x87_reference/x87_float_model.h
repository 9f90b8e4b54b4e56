// The float commands as the x87 computes them: widen to extended, compute
// in long double with glibc's exp2l and logl, round to single once, and fail
// exactly when the hardware raised invalid, divide-by-zero or overflow.
// The reference that the flag-free model of ops/ must match on every word.
#pragma once

#include <cstdint>

#include "ops/float_commands.h"

namespace vantrel::x87 {

Float_Outcome Operation_Outcome(Float_Operation operation, std::uint32_t word);

}  // namespace vantrel::x87
