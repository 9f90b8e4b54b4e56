/*
 * Computes add, subtract, multiply, divide and fused multiply-add on single words, exactly and
 * then rounded once, and reports what the rounding did. Run_Lab answers NaN operands itself, so
 * the functions it dispatches to rely on having none. Those settle infinities and zero divisors by
 * rule and pass finite results as a Scaled_Rational to Rounded, which derives the word, flags,
 * exact fraction, direction and error in ULPs. Magnitudes are unsigned, so signs travel
 * separately.
 */
#include "ops/lab_operation.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <utility>

#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/single_rounding.h"
#include "ops/float_flags.h"

namespace vantrel {

namespace {

constexpr std::uint32_t kSign_Bit = 0x80000000u;
constexpr std::uint32_t kQuiet_Bit = 0x00400000u;
constexpr std::uint32_t kPositive_Infinity = 0x7F800000u;
// The result of an invalid operation whose operands hold no NaN to pass on: positive, with the
// quiet bit alone set in its fraction.
constexpr std::uint32_t kDefault_Nan = 0x7FC00000u;

constexpr std::array<std::pair<Lab_Operation, std::string_view>, 5> kNames = {{
    {Lab_Operation::Add, "add"},
    {Lab_Operation::Subtract, "sub"},
    {Lab_Operation::Multiply, "mul"},
    {Lab_Operation::Divide, "div"},
    {Lab_Operation::Fused_Multiply_Add, "fma"},
}};

bool Is_Signalling_Nan(std::uint32_t word) {
    return Is_Nan_Word(word) && (word & kQuiet_Bit) == 0;
}
bool Is_Zero(std::uint32_t word) {
    return (word & ~kSign_Bit) == 0;
}
bool Is_Negative(std::uint32_t word) {
    return (word & kSign_Bit) != 0;
}
std::uint32_t Infinity(bool negative) {
    return negative ? kPositive_Infinity | kSign_Bit : kPositive_Infinity;
}

// A finite value as (negative ? -1 : 1) * numerator / denominator * 2^shift,
// before reduction: the form single rounding takes.
struct Scaled_Rational {
    bool negative = false;
    Big_Unsigned numerator;
    // 1 for sums and products; for a quotient, the odd part of the divisor's significand. It must
    // be odd, because Lowest_Terms cancels twos only against the shift.
    std::uint32_t denominator = 1;
    int shift = 0;
};

Scaled_Rational Rational_Of(std::uint32_t word) {
    const Single_Parts parts = Split_Single(word);
    return {parts.negative, Big_Unsigned(parts.significand), 1, parts.exponent};
}

// floor(log2 |value|) of a non-zero dyadic value (denominator 1).
int Binary_Exponent(const Scaled_Rational& value) {
    return value.shift + value.numerator.Bit_Length() - 1;
}

// a + b of two dyadic values, exactly; an exact zero of opposite signs is +0.
Scaled_Rational Sum(Scaled_Rational a, Scaled_Rational b) {
    if (a.numerator.Is_Zero() && b.numerator.Is_Zero()) {
        return {a.negative && b.negative, Big_Unsigned(), 1, 0};
    }
    if (a.numerator.Is_Zero()) return b;
    if (b.numerator.Is_Zero()) return a;
    // On the lower of the two shifts both numerators are whole: 3 * 2^2 + 1 * 2^-1 becomes (24 +
    // 1) * 2^-1 = 12.5.
    const int grid = std::min(a.shift, b.shift);
    a.numerator.Shift_Left(a.shift - grid);
    b.numerator.Shift_Left(b.shift - grid);
    Scaled_Rational sum{a.negative, std::move(a.numerator), 1, grid};
    if (a.negative == b.negative) {
        sum.numerator.Add(b.numerator);
    } else if (sum.numerator >= b.numerator) {
        sum.numerator.Subtract(b.numerator);
        if (sum.numerator.Is_Zero()) sum.negative = false;
    } else {
        // b is the larger: 5 + -8 takes 5 from 8 and keeps b's sign, giving -3.
        b.numerator.Subtract(sum.numerator);
        sum.numerator = std::move(b.numerator);
        sum.negative = b.negative;
    }
    return sum;
}

// Significands stay below 2^24, so their product is below 2^48 and fits 64 bits. Nothing is
// rounded here, which lets Fused_Multiply_Add round only once. A zero product keeps its sign: -0 *
// 3 is -0.
Scaled_Rational Product(std::uint32_t x, std::uint32_t y) {
    const Single_Parts a = Split_Single(x);
    const Single_Parts b = Split_Single(y);
    return {a.negative != b.negative, Big_Unsigned(std::uint64_t{a.significand} * b.significand), 1,
            a.exponent + b.exponent};
}

// Divides out the largest power of two, up to `limit` factors; returns how many.
int Strip_Twos(Big_Unsigned& value, int limit) {
    int stripped = 0;
    while (stripped < limit && !value.Is_Zero() && (value.Low_Bits() & 1) == 0) {
        const std::uint64_t low = value.Low_Bits();
        // __builtin_ctzll is undefined for 0; with all low bits zero, at least 31 twos can go and
        // the loop looks again. A step stops at 31 so that the divisor fits 32 bits. With 40 and a
        // limit of 2, the step is cut from 3 to 2 and leaves 10.
        int step = low == 0 ? 31 : __builtin_ctzll(low);
        step = std::min({step, 31, limit - stripped});
        value.Divide_Small(std::uint32_t{1} << step);
        stripped += step;
    }
    return stripped;
}

Exact_Fraction Lowest_Terms(const Scaled_Rational& value) {
    Exact_Fraction fraction;
    fraction.negative = value.negative;
    fraction.numerator = value.numerator;
    if (fraction.numerator.Is_Zero()) {
        fraction.negative = false;  // the real number zero; the word keeps its sign
        return fraction;
    }
    std::uint32_t denominator = value.denominator;
    if (denominator > 1) {
        // Divide_Small divides in place and returns the remainder, hence the copy. gcd(d, n mod d)
        // equals gcd(d, n): for 12 / 9 the remainder is 3, the common factor is 3, and 4 / 3 is
        // left.
        Big_Unsigned copy = fraction.numerator;
        const std::uint32_t common = std::gcd(denominator, copy.Divide_Small(denominator));
        fraction.numerator.Divide_Small(common);
        denominator /= common;
    }
    fraction.denominator = Big_Unsigned(denominator);
    if (value.shift >= 0) {
        fraction.numerator.Shift_Left(value.shift);
    } else {
        // Twos of the numerator cancel against the negative shift and the rest go below: 12 * 2^-3
        // loses two twos, leaving 3 over 2^1.
        const int twos = Strip_Twos(fraction.numerator, -value.shift);
        fraction.denominator.Shift_Left(-value.shift - twos);
    }
    return fraction;
}

// The ULP of a finite single: 2^(field - 150), 2^-149 for zeros and denormals.
int Ulp_Exponent(std::uint32_t word) {
    const int field = static_cast<int>((word >> 23) & 0xFF);
    return (field == 0 ? 1 : field) - 150;
}

// |error| / 2^ulp_exponent to 6 decimal places, ties to even, as plain text.
std::string Ulps_Text(const Exact_Fraction& error, int ulp_exponent) {
    Big_Unsigned numerator = error.numerator;
    Big_Unsigned denominator = error.denominator;
    numerator.Multiply_Power_Of_Ten(6);
    if (ulp_exponent >= 0) {
        denominator.Shift_Left(ulp_exponent);
    } else {
        numerator.Shift_Left(-ulp_exponent);
    }
    // Within half an ULP (an overflow has no ULPs): the quotient is at most 500000.
    std::uint64_t millionths = Divide_Into(numerator, denominator);
    // Divide_Into leaves the remainder in the numerator; twice that against the denominator
    // decides the rounding. An error of 1/3 ULP gives 1000000 / 3 = 333333 remainder 1, and 2 < 3
    // keeps 333333.
    numerator.Shift_Left(1);
    const auto half = numerator <=> denominator;
    if (half > 0 || (half == 0 && (millionths & 1) != 0)) ++millionths;
    Scaled_Decimal text;
    text.negative = error.negative && millionths != 0;
    text.digits = Big_Unsigned(millionths);
    text.fraction_digits = 6;
    return Plain_Text(text);
}

// The exact result rounded once, with its error and flags.
Lab_Result Rounded(const Scaled_Rational& exact) {
    const Rounded_Single rounded = Round_To_Single(exact.negative, exact.numerator,
                                                   Big_Unsigned(exact.denominator), exact.shift);
    Lab_Result result;
    result.word = rounded.word;
    if (rounded.inexact) result.flags |= kFlag_Inexact;
    if (rounded.inexact && rounded.tiny) result.flags |= kFlag_Underflow;
    if (rounded.overflow) result.flags |= kFlag_Overflow;
    result.exact = Lowest_Terms(exact);
    // An infinity has no finite distance from the exact result, so error and error_ulps are not
    // filled in; the direction follows from the sign alone.
    if (rounded.overflow) {
        result.direction = exact.negative ? Rounding_Direction::Down : Rounding_Direction::Up;
        return result;
    }
    // rounded - exact = (r * d * 2^(rs - g) - n * 2^(s - g)) / d * 2^g, g the lower shift.
    const Scaled_Rational stored = Rational_Of(rounded.word);
    // For 1 / 3 the stored single is 11184811 * 2^-25, so g is -25: 11184811 * 3 = 33554433
    // against 2^25 = 33554432 leaves 1, an error of 1/3 * 2^-25 upwards, or 0.333333 ULP.
    const int grid = std::min(stored.shift, exact.shift);
    Big_Unsigned stored_scaled = stored.numerator;
    stored_scaled.Multiply_Small(exact.denominator);
    stored_scaled.Shift_Left(stored.shift - grid);
    Big_Unsigned exact_scaled = exact.numerator;
    exact_scaled.Shift_Left(exact.shift - grid);
    // Both have the sign of the exact result (a rounding never crosses zero).
    Scaled_Rational difference{exact.negative, std::move(stored_scaled), exact.denominator, grid};
    if (difference.numerator >= exact_scaled) {
        difference.numerator.Subtract(exact_scaled);
    } else {
        exact_scaled.Subtract(difference.numerator);
        difference.numerator = std::move(exact_scaled);
        // The stored magnitude is too small, so the error points against the result's sign: a
        // positive result went down, a negative one up.
        difference.negative = !exact.negative;
    }
    if (difference.numerator.Is_Zero()) difference.negative = false;
    result.error = Lowest_Terms(difference);
    result.direction = result.error->Is_Zero()  ? Rounding_Direction::Exact
                       : result.error->negative ? Rounding_Direction::Down
                                                : Rounding_Direction::Up;
    result.error_ulps = Ulps_Text(*result.error, Ulp_Exponent(rounded.word));
    return result;
}

// For infinities that come from an infinite operand or a zero divisor rather than from rounding:
// the direction is Exact, and neither error nor exact fraction is filled in.
Lab_Result Infinity_By_Rule(bool negative, unsigned flags) {
    Lab_Result result;
    result.word = Infinity(negative);
    result.flags = flags;
    result.direction = Rounding_Direction::Exact;
    return result;
}

Lab_Result Nan_Result(std::uint32_t word, unsigned flags) {
    Lab_Result result;
    result.word = word;
    result.flags = flags;
    return result;
}

// x + y (y already negated for a subtraction), both not NaN.
Lab_Result Add(std::uint32_t x, std::uint32_t y) {
    const bool x_infinite = Is_Infinity_Word(x);
    const bool y_infinite = Is_Infinity_Word(y);
    if (x_infinite && y_infinite && Is_Negative(x) != Is_Negative(y)) {
        return Nan_Result(kDefault_Nan, kFlag_Invalid);
    }
    if (x_infinite) return Infinity_By_Rule(Is_Negative(x), 0);
    if (y_infinite) return Infinity_By_Rule(Is_Negative(y), 0);
    const Scaled_Rational a = Rational_Of(x);
    const Scaled_Rational b = Rational_Of(y);
    const Scaled_Rational sum = Sum(a, b);
    Lab_Result result = Rounded(sum);
    if (!Is_Zero(x) && !Is_Zero(y)) {
        if (sum.numerator.Is_Zero()) {
            result.all_cancelled = true;
        } else {
            // How far the leading bit fell, taken from the exact sum before rounding: 1.0 minus
            // 0x3F7FFFFF (1 - 2^-24) leaves 2^-24, so 24 bits. A carry raises the exponent
            // instead, as in 1.5 + 1.5 = 3, and max turns that -1 into 0.
            const int larger = std::max(Binary_Exponent(a), Binary_Exponent(b));
            result.cancelled_bits = std::max(0, larger - Binary_Exponent(sum));
        }
    }
    return result;
}

Lab_Result Multiply(std::uint32_t x, std::uint32_t y) {
    const bool negative = Is_Negative(x) != Is_Negative(y);
    if (Is_Infinity_Word(x) || Is_Infinity_Word(y)) {
        if (Is_Zero(x) || Is_Zero(y)) return Nan_Result(kDefault_Nan, kFlag_Invalid);
        return Infinity_By_Rule(negative, 0);
    }
    return Rounded(Product(x, y));
}

Lab_Result Divide(std::uint32_t x, std::uint32_t y) {
    const bool negative = Is_Negative(x) != Is_Negative(y);
    const bool x_infinite = Is_Infinity_Word(x);
    const bool y_infinite = Is_Infinity_Word(y);
    if (x_infinite && y_infinite) return Nan_Result(kDefault_Nan, kFlag_Invalid);
    // Tested before the zero divisor, because infinity / 0 is an exact infinity and raises no
    // divide-by-zero.
    if (x_infinite) return Infinity_By_Rule(negative, 0);
    if (Is_Zero(y)) {
        if (Is_Zero(x)) return Nan_Result(kDefault_Nan, kFlag_Invalid);
        return Infinity_By_Rule(negative, kFlag_Divide_By_Zero);
    }
    if (y_infinite || Is_Zero(x)) return Rounded({negative, Big_Unsigned(), 1, 0});
    const Single_Parts a = Split_Single(x);
    const Single_Parts b = Split_Single(y);
    // The odd part of the divisor stays below; its twos go into the shift.
    std::uint32_t divisor = b.significand;
    int shift = a.exponent - b.exponent;
    // y is not zero here, as __builtin_ctz requires. A divisor significand of 12 becomes 3 and the
    // shift drops by 2, since 1/12 = 1/3 * 2^-2.
    const int twos = __builtin_ctz(divisor);
    divisor >>= twos;
    shift -= twos;
    return Rounded({negative, Big_Unsigned(a.significand), divisor, shift});
}

Lab_Result Fused_Multiply_Add(std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    const bool product_negative = Is_Negative(x) != Is_Negative(y);
    const bool product_infinite = Is_Infinity_Word(x) || Is_Infinity_Word(y);
    // Checked before z is looked at, since infinity times zero is invalid whatever number is
    // added.
    if (product_infinite && (Is_Zero(x) || Is_Zero(y))) {
        return Nan_Result(kDefault_Nan, kFlag_Invalid);
    }
    if (product_infinite) {
        if (Is_Infinity_Word(z) && Is_Negative(z) != product_negative) {
            return Nan_Result(kDefault_Nan, kFlag_Invalid);
        }
        return Infinity_By_Rule(product_negative, 0);
    }
    // The product is finite however large, since it is not rounded to single first, so z alone
    // decides.
    if (Is_Infinity_Word(z)) return Infinity_By_Rule(Is_Negative(z), 0);
    Scaled_Rational product = Product(x, y);
    if (product.numerator.Is_Zero()) product.shift = 0;
    return Rounded(Sum(std::move(product), Rational_Of(z)));
}

}  // namespace

std::string_view Lab_Operation_Name(Lab_Operation operation) {
    for (const auto& [known, name] : kNames) {
        if (known == operation) return name;
    }
    return "";
}

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Lab_Operation> Find_Lab_Operation(std::string_view name) {
    for (const auto& [operation, known] : kNames) {
        if (known == name) return operation;
    }
    return std::nullopt;
}

Lab_Result Run_Lab(Lab_Operation operation, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    // Lab_Operand_Count leaves x out, hence the 1. An operation of two operands ignores z, so a
    // NaN left there has no effect.
    const int operands = 1 + Lab_Operand_Count(operation);
    const std::array<std::uint32_t, 3> words = {x, y, z};
    unsigned invalid = 0;
    std::optional<std::uint32_t> first_nan;
    for (int i = 0; i < operands; ++i) {
        // The scan goes on after the first NaN, because a later signalling one still raises
        // invalid: 0x7FC00001 with 0x7F800001 gives 0x7FC00001 and invalid. The first NaN supplies
        // the payload and is made quiet.
        if (Is_Signalling_Nan(words[i])) invalid = kFlag_Invalid;
        if (Is_Nan_Word(words[i]) && !first_nan) first_nan = words[i] | kQuiet_Bit;
    }
    if (first_nan) return Nan_Result(*first_nan, invalid);
    switch (operation) {
        case Lab_Operation::Add:
            return Add(x, y);
        case Lab_Operation::Subtract:
            // The sign is flipped only after the NaN check, so a NaN in y is returned with its own
            // sign.
            return Add(x, y ^ kSign_Bit);
        case Lab_Operation::Multiply:
            return Multiply(x, y);
        case Lab_Operation::Divide:
            return Divide(x, y);
        case Lab_Operation::Fused_Multiply_Add:
            return Fused_Multiply_Add(x, y, z);
    }
    assert(false);
    return {};
}

Lab_Trace Run_Lab_Traced(Lab_Operation operation, std::uint32_t x, std::uint32_t y,
                         std::uint32_t z) {
    return {operation, x, y, z, Run_Lab(operation, x, y, z)};
}

// Unlike Trace_Text this has no failure form: an invalid operation shows its NaN as the result and
// invalid among the flags.
std::string Lab_Trace_Text(const Lab_Trace& trace) {
    const Lab_Result& result = trace.result;
    std::string text(Lab_Operation_Name(trace.operation));
    const std::array<std::uint32_t, 3> words = {trace.x, trace.y, trace.z};
    for (int i = 0; i <= Lab_Operand_Count(trace.operation); ++i) {
        text += ' ';
        text += Hex_String(words[i], 8);
    }
    text += " -> ";
    text += Hex_String(result.word, 8);
    text += "  flags: ";
    std::string flags;
    for (const std::string_view name : Flag_Names(result.flags)) {
        if (!flags.empty()) flags += ", ";
        flags += name;
    }
    text += flags.empty() ? "none" : flags;
    return text;
}

}  // namespace vantrel
