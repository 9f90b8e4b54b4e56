// The eighteen float commands. Presets always succeed; the twelve modifiers
// and functions return false when they fail, leaving the word bit for bit.
//
//   0x3DCCCCCD (0.1f), Float_Times10     -> 0x3F800000
//   0x00000000,        Float_Invert      -> false (division by zero)
#pragma once

#include <cstdint>

#include "core/bit_strip.h"
#include "ops/float_model.h"

namespace vantrel {

bool Float_Set_Zero(Bit_Strip& strip);
bool Float_Set_One(Bit_Strip& strip);
bool Float_Set_Tenth(Bit_Strip& strip);
bool Float_Set_Phi(Bit_Strip& strip);
bool Float_Set_E(Bit_Strip& strip);
bool Float_Set_Pi(Bit_Strip& strip);

bool Float_Plus1(Bit_Strip& strip);
bool Float_Minus1(Bit_Strip& strip);
bool Float_Times10(Bit_Strip& strip);
bool Float_Divide10(Bit_Strip& strip);
bool Float_Times2(Bit_Strip& strip);
bool Float_Divide2(Bit_Strip& strip);
bool Float_Negate(Bit_Strip& strip);
bool Float_Square_Root(Bit_Strip& strip);
bool Float_Square(Bit_Strip& strip);
bool Float_Invert(Bit_Strip& strip);
bool Float_Exp(Bit_Strip& strip);
bool Float_Ln(Bit_Strip& strip);

// The twelve modifiers and functions, in the order of the command table.
enum class Float_Operation {
    Plus1,
    Minus1,
    Times10,
    Divide10,
    Times2,
    Divide2,
    Negate,
    Square_Root,
    Square,
    Invert,
    Exp,
    Ln,
};
constexpr int kFloat_Operation_Count = 12;

// What an operation makes of a word, without the bit strip: the word to
// store, or a failure. Leaves exception flags as the arithmetic raised them.
Float_Outcome Float_Operation_Outcome(Float_Operation operation, std::uint32_t word);

}  // namespace vantrel
