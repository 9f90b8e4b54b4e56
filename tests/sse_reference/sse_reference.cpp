/*
 * Runs one scalar instruction per call on the processor and returns the word it left along with
 * the exception flags it raised. Operand words pass bit for bit into registers, the instruction
 * runs between a load and a store of MXCSR, and the stored value is then translated into the flag
 * bits that the lab also uses. The calls share no variables; each starts from its own copy of the
 * same control word.
 */
#include "tests/sse_reference/sse_reference.h"

#include <cstring>

#include "ops/float_flags.h"

namespace vantrel::sse {

namespace {

// MXCSR flags are sticky, so starting with them cleared keeps exceptions from earlier arithmetic
// out of the result.
constexpr std::uint32_t kClean_Mxcsr = 0x1F80;  // all masked, nearest, no FTZ or DAZ, no flags

// The low six bits of MXCSR are the flags and the mask bits start at 0x80, so the masks never
// count. For example, 0x1FB0 is the clean word plus 0x30 and gives underflow and inexact. Bit
// 0x02, a denormal operand, is passed over.
unsigned Flags_Of(std::uint32_t mxcsr) {
    unsigned flags = 0;
    if ((mxcsr & 0x01) != 0) flags |= kFlag_Invalid;
    if ((mxcsr & 0x04) != 0) flags |= kFlag_Divide_By_Zero;
    if ((mxcsr & 0x08) != 0) flags |= kFlag_Overflow;
    if ((mxcsr & 0x10) != 0) flags |= kFlag_Underflow;
    if ((mxcsr & 0x20) != 0) flags |= kFlag_Inexact;
    return flags;
}

// Copying the bytes keeps NaN payloads and the sign of zero, which a numeric conversion would not.
float Float_Of(std::uint32_t word) {
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

std::uint32_t Word_Of(float value) {
    std::uint32_t word;
    std::memcpy(&word, &value, sizeof word);
    return word;
}

}  // namespace

// Asks the processor at run time. Check it before running Fused_Multiply_Add, since vfmadd213ss
// faults as an illegal instruction where FMA is absent.
bool Has_Fma() {
    return __builtin_cpu_supports("fma");
}

// Each instruction sits in one asm statement with the MXCSR load before and the
// store after it, so no compiler can move, fold or fuse it.
Hardware_Result Run(Lab_Operation operation, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    float a = Float_Of(x);
    const float b = Float_Of(y);
    const float c = Float_Of(z);
    std::uint32_t mxcsr = kClean_Mxcsr;
    switch (operation) {
        case Lab_Operation::Add:
            asm volatile("ldmxcsr %1\n\taddss %2, %0\n\tstmxcsr %1"
                         : "+x"(a), "+m"(mxcsr)
                         : "x"(b));
            break;
        case Lab_Operation::Subtract:
            // AT&T syntax puts the destination last, so this computes a - b; the division below
            // follows the same order.
            asm volatile("ldmxcsr %1\n\tsubss %2, %0\n\tstmxcsr %1"
                         : "+x"(a), "+m"(mxcsr)
                         : "x"(b));
            break;
        case Lab_Operation::Multiply:
            asm volatile("ldmxcsr %1\n\tmulss %2, %0\n\tstmxcsr %1"
                         : "+x"(a), "+m"(mxcsr)
                         : "x"(b));
            break;
        case Lab_Operation::Divide:
            asm volatile("ldmxcsr %1\n\tdivss %2, %0\n\tstmxcsr %1"
                         : "+x"(a), "+m"(mxcsr)
                         : "x"(b));
            break;
        case Lab_Operation::Fused_Multiply_Add:
            // a = a * b + c
            asm volatile("ldmxcsr %1\n\tvfmadd213ss %3, %2, %0\n\tstmxcsr %1"
                         : "+x"(a), "+m"(mxcsr)
                         : "x"(b), "x"(c));
            break;
    }
    return {Word_Of(a), Flags_Of(mxcsr)};
}

Hardware_Result Integer_To_Float(std::uint32_t word) {
    float result;
    // The word is read as two's complement: 0xFFFFFFFF converts to -1.0, not to 4294967295.
    auto value = static_cast<std::int32_t>(word);
    std::uint32_t mxcsr = kClean_Mxcsr;
    asm volatile("ldmxcsr %1\n\tcvtsi2ssl %2, %0\n\tstmxcsr %1"
                 : "=x"(result), "+m"(mxcsr)
                 : "r"(value));
    return {Word_Of(result), Flags_Of(mxcsr)};
}

Hardware_Result Float_To_Integer(std::uint32_t word) {
    std::int32_t result;
    const float value = Float_Of(word);
    std::uint32_t mxcsr = kClean_Mxcsr;
    // The extra t in the mnemonic means truncation, whatever the rounding mode: -3.5 (C0600000)
    // gives -3 with inexact. The word 0x80000000 is also the valid result for -2^31, so only the
    // invalid flag tells the two apart.
    asm volatile("ldmxcsr %1\n\tcvttss2si %2, %0\n\tstmxcsr %1"
                 : "=r"(result), "+m"(mxcsr)
                 : "x"(value));
    return {static_cast<std::uint32_t>(result), Flags_Of(mxcsr)};
}

}  // namespace vantrel::sse
