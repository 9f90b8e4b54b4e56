#include "ops/float_commands.h"

#include <cmath>

#include "core/float_bits.h"
#include "core/float_settings.h"
#include "ops/exp_ln.h"
#include "ops/integer_commands.h"

namespace vantrel {

namespace {

// x: never a NaN. Each operand is widened to double exactly: one rounding to
// double, one to single.
Float_Outcome Compute(Float_Operation operation, float x) {
    const double d = x;
    switch (operation) {
        case Float_Operation::Plus1:
            return Round_To_Single(d + 1.0);
        case Float_Operation::Minus1:
            return Round_To_Single(d - 1.0);
        case Float_Operation::Times10:
            return Round_To_Single(d * 10.0);
        case Float_Operation::Divide10:
            return Round_To_Single(d / 10.0);
        case Float_Operation::Times2:
            return Round_To_Single(d * 2.0);
        case Float_Operation::Divide2:
            return Round_To_Single(d / 2.0);
        case Float_Operation::Negate:
            return {false, Bits_Of_Single(-x)};
        case Float_Operation::Square_Root:
            if (d < 0) return kFloat_Failure;  // invalid; -0 is not below zero and stays
            return Round_To_Single(std::sqrt(d));
        case Float_Operation::Square:
            return Round_To_Single(d * d);
        case Float_Operation::Invert:
            if (d == 0) return kFloat_Failure;  // division by zero
            return Round_To_Single(1.0 / d);
        case Float_Operation::Exp:
            if (std::isinf(d)) return kFloat_Failure;  // t - rint(t) is infinity minus infinity
            return Round_To_Single(Exp_Extended(x));
        case Float_Operation::Ln:
            if (d <= 0) return kFloat_Failure;  // zero: division by zero; below: invalid
            if (std::isinf(d)) return {false, Bits_Of_Single(x)};
            return Round_To_Single(Ln_Extended(x));
    }
    return kFloat_Failure;
}

// The outcome with the flags its arithmetic raised cleared: the volatile store
// keeps the compiler from moving the arithmetic past the clearing call.
Float_Outcome Settled(const Float_Outcome& outcome) {
    volatile std::uint64_t settled = std::uint64_t{outcome.failed} << 32 | outcome.word;
    Clear_Float_Flags();
    const std::uint64_t value = settled;
    return {(value >> 32) != 0, static_cast<std::uint32_t>(value)};
}

bool Run(Bit_Strip& strip, Float_Operation operation) {
    const Float_Outcome outcome = Settled(Float_Operation_Outcome(operation, strip.Get_Integer()));
    if (outcome.failed) return false;
    strip.Set_Integer(outcome.word);
    return true;
}

}  // namespace

Float_Outcome Float_Operation_Outcome(Float_Operation operation, std::uint32_t word) {
    if ((word & 0x7F800000) == 0x7F800000 && (word & 0x7FFFFF) != 0) {
        // Widening a signalling NaN (quiet bit clear) is an invalid operation;
        // a quiet NaN passes every step with its payload, negation flips its sign.
        if ((word & 0x400000) == 0) return kFloat_Failure;
        return {false, operation == Float_Operation::Negate ? word ^ 0x80000000 : word};
    }
    return Compute(operation, Single_Of_Bits(word));
}

bool Float_Set_Zero(Bit_Strip& strip) {
    return Set_Word(strip, 0x00000000);
}
bool Float_Set_One(Bit_Strip& strip) {
    return Set_Word(strip, 0x3F800000);
}
bool Float_Set_Tenth(Bit_Strip& strip) {
    return Set_Word(strip, 0x3DCCCCCD);
}
bool Float_Set_Pi(Bit_Strip& strip) {
    return Set_Word(strip, 0x40490FDB);
}

bool Float_Set_Phi(Bit_Strip& strip) {
    const Float_Outcome phi = Settled(Round_To_Single((std::sqrt(5.0) + 1.0) / 2.0));  // 0x3FCF1BBD
    return Set_Word(strip, phi.word);
}

bool Float_Set_E(Bit_Strip& strip) {
    const Float_Outcome e = Settled(Round_To_Single(Exp_Extended(1.0f)));  // 0x402DF854, e^x of 1.0
    return Set_Word(strip, e.word);
}

bool Float_Plus1(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Plus1);
}
bool Float_Minus1(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Minus1);
}
bool Float_Times10(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Times10);
}
bool Float_Divide10(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Divide10);
}
bool Float_Times2(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Times2);
}
bool Float_Divide2(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Divide2);
}
bool Float_Negate(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Negate);
}
bool Float_Square_Root(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Square_Root);
}
bool Float_Square(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Square);
}
bool Float_Invert(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Invert);
}
bool Float_Exp(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Exp);
}
bool Float_Ln(Bit_Strip& strip) {
    return Run(strip, Float_Operation::Ln);
}

}  // namespace vantrel
