// The x86-64 hardware as an independent reference for the lab: one SSE or FMA
// instruction with MXCSR set to round to nearest, all exceptions masked, no
// flush to zero, and the flags it raised read back, mapped to Float_Flag bits.
#pragma once

#include <cstdint>

#include "ops/lab_operation.h"

namespace vantrel::sse {

struct Hardware_Result {
    std::uint32_t word;
    unsigned flags;  // Float_Flag bits (the denormal-operand flag has none)
};

bool Has_Fma();
Hardware_Result Run(Lab_Operation operation, std::uint32_t x, std::uint32_t y, std::uint32_t z);
// cvtsi2ss and cvttss2si (its "integer indefinite" 0x80000000 comes with invalid).
Hardware_Result Integer_To_Float(std::uint32_t word);
Hardware_Result Float_To_Integer(std::uint32_t word);

}  // namespace vantrel::sse
