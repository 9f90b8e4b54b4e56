// Exact rational numbers of the form +-numerator / denominator * 2^shift,
// enough for the exact values of singles, typed decimals and the exact
// results of + - * / and fused multiply-add on singles.
//
//   Rational_Of_Single(0x3F800000)              -> 1/1 * 2^0
//   Rational_Of_Decimal({false, 1, 1})          -> 1/10 * 2^0   (0.1)
//   Sum(Rational_Of_Single(0x4B800000) /*2^24*/, one) -> 16777217/1 * 2^0
#pragma once

#include <cstdint>
#include <string>

#include "core/big_unsigned.h"
#include "core/exact_decimal.h"

namespace vantrel::model {

struct Exact_Rational {
    bool negative = false;
    Big_Unsigned numerator;  // zero: the value is a zero of the sign
    Big_Unsigned denominator{1};
    int shift = 0;
};

// word: finite.
Exact_Rational Rational_Of_Single(std::uint32_t word);
Exact_Rational Rational_Of_Decimal(const Scaled_Decimal& value);

Exact_Rational Sum(const Exact_Rational& a, const Exact_Rational& b);
Exact_Rational Negated(Exact_Rational a);
Exact_Rational Product(const Exact_Rational& a, const Exact_Rational& b);
// b not zero.
Exact_Rational Quotient(const Exact_Rational& a, const Exact_Rational& b);

// floor(log2 |x|) for x not zero.
int Floor_Log2(const Exact_Rational& x);

// floor(|x| * 2^-low) (below 2^64) and whether anything remains below it.
struct Scaled_Floor {
    std::uint64_t whole = 0;
    bool rest = false;
};
Scaled_Floor Floor_At(const Exact_Rational& x, int low);

// Big x Big, schoolbook (the operands here have a few limbs).
Big_Unsigned Multiply(const Big_Unsigned& a, const Big_Unsigned& b);
// The binary digits of n, most significant first; "0" for zero.
std::string Binary_Digits(const Big_Unsigned& n);
// How many times 2 divides n (n not zero); n is divided by that power.
int Strip_Twos(Big_Unsigned& n);
// How many times the prime p divides n, at most `limit` (n not zero); n unchanged.
int Multiplicity(const Big_Unsigned& n, std::uint32_t p, int limit);
// n / p^count, exactly (p^count must divide n).
void Divide_Power(Big_Unsigned& n, std::uint32_t p, int count);
// floor(n / d) of any size, d not zero; n keeps the remainder.
Big_Unsigned Divide_Whole(Big_Unsigned& n, const Big_Unsigned& d);

}  // namespace vantrel::model
