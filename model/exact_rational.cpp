/*
 * Does exact arithmetic on a sign, two big integers and a power of two, so nothing is rounded
 * until a caller asks for a floor. Singles and decimals are converted in, combined by Sum, Product
 * and Quotient, and read out through Floor_Log2, which finds the leading bit, and Floor_At, which
 * cuts at a chosen bit. Results are not reduced to lowest terms. The helpers that count and remove
 * prime factors work on plain Big_Unsigned values.
 */
#include "model/exact_rational.h"

#include <algorithm>
#include <cassert>

namespace vantrel::model {

namespace {

bool Is_Even(const Big_Unsigned& n) {
    return (n.Low_Bits() & 1) == 0;
}

}  // namespace

Big_Unsigned Multiply(const Big_Unsigned& a, const Big_Unsigned& b) {
    // Sum of a * (16-bit pieces of b), each shifted into place.
    Big_Unsigned result;
    Big_Unsigned rest = b;
    int position = 0;
    // Divide_Small leaves the quotient in rest and returns the remainder, so pieces come lowest
    // first: 0x20003 gives 3 at position 0, then 2 at position 16. A zero b skips the loop.
    while (!rest.Is_Zero()) {
        const std::uint32_t piece = rest.Divide_Small(1u << 16);
        if (piece != 0) {
            Big_Unsigned part = a;
            part.Multiply_Small(piece).Shift_Left(position);
            result.Add(part);
        }
        position += 16;
    }
    return result;
}

std::string Binary_Digits(const Big_Unsigned& n) {
    if (n.Is_Zero()) return "0";
    std::string digits;
    Big_Unsigned rest = n;
    while (!rest.Is_Zero()) {
        std::uint32_t piece = rest.Divide_Small(1u << 16);
        // Digits are collected lowest first, 16 per piece, so the padding of the top piece ends up
        // at the back, where it can be popped before the reversal: 6 gives "011000...", then
        // "011", then "110".
        for (int i = 0; i < 16; ++i, piece >>= 1) digits += static_cast<char>('0' + (piece & 1));
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::reverse(digits.begin(), digits.end());
    return digits;
}

namespace {

// The largest power of p below 2^32 and its exponent: 2^31, 5^13.
std::pair<std::uint32_t, int> Word_Power(std::uint32_t p) {
    // Held in 64 bits so that the product tested against 2^32 cannot wrap. p must be at least 2,
    // since 1 would never leave the loop.
    std::uint64_t power = p;
    int exponent = 1;
    while (power * p < (std::uint64_t{1} << 32)) {
        power *= p;
        ++exponent;
    }
    return {static_cast<std::uint32_t>(power), exponent};
}

}  // namespace

int Multiplicity(const Big_Unsigned& n, std::uint32_t p, int limit) {
    assert(!n.Is_Zero());
    const auto [power, exponent] = Word_Power(p);
    Big_Unsigned rest = n;
    int count = 0;
    // Whole words of factors first: a long run costs one division per 13 fives, not per five.
    for (std::uint32_t divisor = power; divisor > 1; divisor = p) {
        const int step = divisor == power ? exponent : 1;
        while (count + step <= limit) {
            // Divide_Small changes its object even when a remainder is left, so the division is
            // tried on a copy. For 5^15 with limit 20, one division by 5^13 gives 13, then two by
            // 5 give 15.
            Big_Unsigned trial = rest;
            if (trial.Divide_Small(divisor) != 0) break;
            rest = std::move(trial);
            count += step;
        }
        if (divisor == p) break;
    }
    return count;
}

void Divide_Power(Big_Unsigned& n, std::uint32_t p, int count) {
    const auto [power, exponent] = Word_Power(p);
    // Remainders are dropped, so a count larger than the true multiplicity would silently change
    // the value.
    for (; count >= exponent; count -= exponent) n.Divide_Small(power);
    for (; count > 0; --count) n.Divide_Small(p);
}

int Strip_Twos(Big_Unsigned& n) {
    assert(!n.Is_Zero());
    if (!Is_Even(n)) return 0;
    // The bit length is a limit that cannot cut the count short: a number of L bits has at most L
    // - 1 factors of two. 12 gives 2 and leaves 3.
    const int count = Multiplicity(n, 2, n.Bit_Length());
    Divide_Power(n, 2, count);
    return count;
}

Big_Unsigned Divide_Whole(Big_Unsigned& n, const Big_Unsigned& d) {
    assert(!d.Is_Zero());
    Big_Unsigned quotient;
    const int spread = n.Bit_Length() - d.Bit_Length();
    // Before each step n is below twice the shifted d, so one subtraction settles each quotient
    // bit. 13 / 3 tries 12, 6 and 3, giving binary 100 = 4 and leaving 1. A negative spread means
    // n < d: quotient 0, n untouched.
    for (int shift = spread; shift >= 0; --shift) {
        Big_Unsigned step = d;
        step.Shift_Left(shift);
        quotient.Shift_Left(1);
        if (n >= step) {
            n.Subtract(step);
            quotient.Add_Small(1);
        }
    }
    return quotient;
}

Exact_Rational Rational_Of_Single(std::uint32_t word) {
    const Single_Parts parts = Split_Single(word);
    Exact_Rational x;
    x.negative = parts.negative;
    x.numerator = Big_Unsigned(parts.significand);
    x.shift = parts.exponent;
    return x;
}

Exact_Rational Rational_Of_Decimal(const Scaled_Decimal& value) {
    Exact_Rational x;
    x.negative = value.negative;
    x.numerator = value.digits;
    // 10^-f is split into 5^-f and 2^-f, and only the fives go into the denominator: 0.1 becomes
    // 1/5 * 2^-1.
    x.denominator.Multiply_Power_Of_Five(value.fraction_digits);
    x.shift = -value.fraction_digits;
    return x;
}

Exact_Rational Sum(const Exact_Rational& a, const Exact_Rational& b) {
    if (a.numerator.Is_Zero()) return b;
    if (b.numerator.Is_Zero()) return a;
    // a.n/a.d 2^sa + b.n/b.d 2^sb over a.d b.d on the grid 2^min(sa, sb).
    const int low = std::min(a.shift, b.shift);
    // Neither shift below is negative, because low is the smaller one. 1/5 * 2^-1 plus 1 gives 1
    // and 10 over 5 on the grid 2^-1, so 11/5 * 2^-1 = 1.1.
    Big_Unsigned left = Multiply(a.numerator, b.denominator);
    left.Shift_Left(a.shift - low);
    Big_Unsigned right = Multiply(b.numerator, a.denominator);
    right.Shift_Left(b.shift - low);
    Exact_Rational sum;
    sum.denominator = Multiply(a.denominator, b.denominator);
    sum.shift = low;
    if (a.negative == b.negative) {
        sum.negative = a.negative;
        sum.numerator = left.Add(right);
    } else if (left >= right) {
        sum.negative = a.negative;
        sum.numerator = left.Subtract(right);
    } else {
        sum.negative = b.negative;
        sum.numerator = right.Subtract(left);
    }
    if (sum.numerator.Is_Zero()) sum.negative = false;  // x - x is +0 to nearest
    return sum;
}

Exact_Rational Negated(Exact_Rational a) {
    a.negative = !a.negative;
    return a;
}

Exact_Rational Product(const Exact_Rational& a, const Exact_Rational& b) {
    Exact_Rational product;
    product.negative = a.negative != b.negative;
    product.numerator = Multiply(a.numerator, b.numerator);
    product.denominator = Multiply(a.denominator, b.denominator);
    product.shift = a.shift + b.shift;
    return product;
}

Exact_Rational Quotient(const Exact_Rational& a, const Exact_Rational& b) {
    assert(!b.numerator.Is_Zero());
    Exact_Rational quotient;
    quotient.negative = a.negative != b.negative;
    // Multiplies by the reciprocal of b; a zero numerator in b would become a zero denominator
    // here. 3 divided by 1/5 * 2^-1 gives 15/1 * 2^1 = 30.
    quotient.numerator = Multiply(a.numerator, b.denominator);
    quotient.denominator = Multiply(a.denominator, b.numerator);
    quotient.shift = a.shift - b.shift;
    return quotient;
}

int Floor_Log2(const Exact_Rational& x) {
    assert(!x.numerator.Is_Zero());
    const int k = x.numerator.Bit_Length() - x.denominator.Bit_Length();
    // n/d lies in [2^(k-1), 2^(k+1)): it is at least 2^k when n >= d * 2^k.
    Big_Unsigned n = x.numerator;
    Big_Unsigned d = x.denominator;
    if (k >= 0) {
        d.Shift_Left(k);
    } else {
        n.Shift_Left(-k);
    }
    // For 1/5 * 2^-1, k is 1 - 3 = -2; n becomes 4, below d = 5, so the result is -3 - 1 = -4, and
    // 0.1 does lie between 2^-4 and 2^-3.
    return (n >= d ? k : k - 1) + x.shift;
}

Scaled_Floor Floor_At(const Exact_Rational& x, int low) {
    // |x| / 2^low = n / d * 2^(shift - low).
    Big_Unsigned n = x.numerator;
    Big_Unsigned d = x.denominator;
    const int scale = x.shift - low;
    if (scale >= 0) {
        n.Shift_Left(scale);
    } else {
        d.Shift_Left(-scale);
    }
    Scaled_Floor result;
    // Divide_Into leaves the remainder in n, which the next line tests. The caller must choose low
    // so that the quotient fits 64 bits. 1/5 * 2^-1 at low -4 is 8/5: whole 1, rest true.
    result.whole = Divide_Into(n, d);
    result.rest = !n.Is_Zero();
    return result;
}

}  // namespace vantrel::model
