// Exact decimal values, in plain notation with no exponent: every single,
// half (binary16) and bfloat16 value is a finite decimal, written in full.
//
//   Exact_Single_Text(0x3DCCCCCD) -> "0.100000001490116119384765625"
//   Exact_Single_Text(0x80000000) -> "-0"
//   Exact_Single_Text(0x7F800000) -> "inf"      (0xFF800000 "-inf", any NaN "nan")
//   Exact_Half_Text(0x3C00)       -> "1"
#pragma once

#include <cstdint>
#include <string>

#include "core/big_unsigned.h"

namespace vantrel {

// (negative ? -1 : 1) * digits / 10^fraction_digits.
struct Scaled_Decimal {
    bool negative = false;
    Big_Unsigned digits;
    int fraction_digits = 0;
};

// The finite value (negative ? -1 : 1) * significand * 2^exponent, exactly.
Scaled_Decimal Dyadic_Decimal(bool negative, Big_Unsigned significand, int exponent);
// (negative ? -1 : 1) * significand * 10^exponent.
Scaled_Decimal Decimal_Value(bool negative, Big_Unsigned significand, int exponent);
// a - b, exactly; an exact zero is +0.
Scaled_Decimal Difference(Scaled_Decimal a, Scaled_Decimal b);
// Plain notation, no trailing fraction zeros: "0.5", "-12", "-0".
std::string Plain_Text(const Scaled_Decimal& value);

// A finite single as sign, significand and power of two: |value| = significand * 2^exponent.
struct Single_Parts {
    bool negative;
    std::uint32_t significand;
    int exponent;
};
Single_Parts Split_Single(std::uint32_t word);  // word: finite

bool Is_Nan_Word(std::uint32_t word);
bool Is_Infinity_Word(std::uint32_t word);
bool Is_Finite_Word(std::uint32_t word);

Scaled_Decimal Single_Value(std::uint32_t word);  // word: finite
std::string Exact_Single_Text(std::uint32_t word);
std::string Exact_Half_Text(std::uint16_t half);  // binary16

}  // namespace vantrel
