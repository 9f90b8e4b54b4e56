#include "core/single_rounding.h"

namespace vantrel {

namespace {

constexpr std::uint64_t kHidden_Bit = std::uint64_t{1} << 23;
constexpr int kMin_Scale = -149;  // q * 2^-149: the denormals and the smallest normals
constexpr int kMax_Scale = 104;   // q * 2^104 with q < 2^24: the largest normals

struct Scaled_Quotient {
    std::uint64_t quotient;
    Big_Unsigned remainder;
    Big_Unsigned divisor;
};

// floor(n / d * 2^(shift - scale)) with its remainder over the common divisor.
Scaled_Quotient Quotient_At(const Big_Unsigned& n, const Big_Unsigned& d, int shift, int scale) {
    Scaled_Quotient q{0, n, d};
    if (shift >= scale) {
        q.remainder.Shift_Left(shift - scale);
    } else {
        q.divisor.Shift_Left(scale - shift);
    }
    q.quotient = Divide_Into(q.remainder, q.divisor);
    return q;
}

// Ties to even: whether the quotient goes up by one.
bool Rounds_Up(const Scaled_Quotient& q) {
    Big_Unsigned twice = q.remainder;
    twice.Shift_Left(1);
    const auto order = twice <=> q.divisor;
    return order > 0 || (order == 0 && (q.quotient & 1) != 0);
}

}  // namespace

Rounded_Single Round_To_Single(bool negative, const Big_Unsigned& numerator,
                               const Big_Unsigned& denominator, int shift) {
    Rounded_Single result;
    const std::uint32_t sign = negative ? 0x80000000u : 0u;
    if (numerator.Is_Zero()) {
        result.word = sign;
        return result;
    }
    // n/d lies in (2^(nb-db-1), 2^(nb-db+1)): this scale puts the quotient in [2^23, 2^25).
    int scale = numerator.Bit_Length() - denominator.Bit_Length() - 24 + shift;
    Scaled_Quotient q = Quotient_At(numerator, denominator, shift, scale);
    if (q.quotient >= 2 * kHidden_Bit) q = Quotient_At(numerator, denominator, shift, ++scale);

    if (scale < kMin_Scale) {
        // Rounded to 24 bits it stays below 2^-126 unless it reaches 2^24 * 2^-150.
        const bool reaches_normal =
            scale == kMin_Scale - 1 && q.quotient + (Rounds_Up(q) ? 1 : 0) == 2 * kHidden_Bit;
        result.tiny = !reaches_normal;
        scale = kMin_Scale;
        q = Quotient_At(numerator, denominator, shift, scale);
    }
    result.inexact = !q.remainder.Is_Zero();
    std::uint64_t significand = q.quotient + (Rounds_Up(q) ? 1 : 0);
    if (significand == 2 * kHidden_Bit) {
        significand = kHidden_Bit;
        ++scale;
    }
    if (scale > kMax_Scale) {
        result.overflow = true;
        result.inexact = true;
        result.word = sign | 0x7F800000u;
        return result;
    }
    if (significand < kHidden_Bit) {
        result.word = sign | static_cast<std::uint32_t>(significand);  // a denormal or zero
    } else {
        const auto exponent_field = static_cast<std::uint32_t>(scale - kMin_Scale + 1);
        result.word =
            sign | (exponent_field << 23) | static_cast<std::uint32_t>(significand - kHidden_Bit);
    }
    return result;
}

Rounded_Single Round_Decimal_To_Single(bool negative, const Big_Unsigned& significand,
                                       int exponent) {
    if (exponent >= 0) {
        Big_Unsigned scaled = significand;
        scaled.Multiply_Power_Of_Five(exponent);
        return Round_To_Single(negative, scaled, Big_Unsigned(1), exponent);
    }
    Big_Unsigned denominator(1);
    denominator.Multiply_Power_Of_Five(-exponent);
    return Round_To_Single(negative, significand, denominator, exponent);
}

}  // namespace vantrel
