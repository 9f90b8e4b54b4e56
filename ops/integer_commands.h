// The integer commands: presets, bitwise and arithmetic operations modulo
// 2^32, digit entry and the colour presets. None of them can fail.
//
//   0x19999999, Times10_Plus_Digit(6)  -> 0x00000000  (4294967296 wraps)
//   0x80000000, Integer_Shift_Right_Arithmetic -> 0xC0000000
#pragma once

#include <cstdint>

#include "core/bit_strip.h"

namespace vantrel {

bool Integer_Set_Zero(Bit_Strip& strip);
bool Integer_Set_One(Bit_Strip& strip);
bool Integer_Not(Bit_Strip& strip);
bool Integer_Shift_Right_Arithmetic(Bit_Strip& strip);
bool Integer_Rotate_Left(Bit_Strip& strip);
bool Integer_Rotate_Right(Bit_Strip& strip);
bool Integer_Plus1(Bit_Strip& strip);
bool Integer_Minus1(Bit_Strip& strip);
bool Integer_Times10(Bit_Strip& strip);
bool Integer_Divide10(Bit_Strip& strip);
bool Integer_Times2(Bit_Strip& strip);
bool Integer_Divide2(Bit_Strip& strip);
bool Integer_Negate(Bit_Strip& strip);
bool Integer_Square_Root(Bit_Strip& strip);
bool Integer_Square(Bit_Strip& strip);

// w * 10 + digit, modulo 2^32.
bool Times10_Plus_Digit(Bit_Strip& strip, int digit);

// The largest r with r * r <= w: the double square root of w, truncated.
std::uint32_t Integer_Square_Root_Of(std::uint32_t w);

// Writes a fixed word: the integer and colour presets.
bool Set_Word(Bit_Strip& strip, std::uint32_t colour_word);

}  // namespace vantrel
