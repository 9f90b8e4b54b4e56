/*
 * Turns binary floating-point words into exact decimals and does exact arithmetic on them. Bit
 * fields are first split into sign, integer significand and power of two. From there a value
 * either becomes a Scaled_Decimal on big integers, which Difference can subtract and Plain_Text
 * can print, or goes straight to Dyadic_Text for its text. Nothing is rounded on either path.
 */
#include "core/exact_decimal.h"

#include <utility>

#include "core/dyadic_digits.h"

namespace vantrel {

Scaled_Decimal Dyadic_Decimal(bool negative, Big_Unsigned significand, int exponent) {
    Scaled_Decimal value{negative, std::move(significand), 0};
    if (exponent >= 0) {
        value.digits.Shift_Left(exponent);
    } else {
        // m * 2^-k = m * 5^k / 10^k
        value.digits.Multiply_Power_Of_Five(-exponent);
        // 5 * 2^-2 becomes 5 * 25 = 125 with two fraction digits, 1.25.
        value.fraction_digits = -exponent;
    }
    return value;
}

Scaled_Decimal Decimal_Value(bool negative, Big_Unsigned significand, int exponent) {
    Scaled_Decimal value{negative, std::move(significand), 0};
    if (exponent >= 0) {
        value.digits.Multiply_Power_Of_Ten(exponent);
    } else {
        value.fraction_digits = -exponent;
    }
    return value;
}

Scaled_Decimal Difference(Scaled_Decimal a, Scaled_Decimal b) {
    // Both operands need the same power of ten before their digits can be added or compared, so
    // the one with fewer fraction digits is scaled up.
    if (a.fraction_digits < b.fraction_digits) {
        a.digits.Multiply_Power_Of_Ten(b.fraction_digits - a.fraction_digits);
        a.fraction_digits = b.fraction_digits;
    } else {
        b.digits.Multiply_Power_Of_Ten(a.fraction_digits - b.fraction_digits);
    }
    Scaled_Decimal result{false, {}, a.fraction_digits};
    b.negative = !b.negative;  // a + (-b)
    if (a.negative == b.negative) {
        result.negative = a.negative;
        result.digits = a.digits.Add(b.digits);
    } else if (a.digits >= b.digits) {
        // Subtract the smaller magnitude from the larger, so the difference is not negative; the
        // larger operand gives the sign.
        result.negative = a.negative;
        result.digits = a.digits.Subtract(b.digits);
    } else {
        result.negative = b.negative;
        result.digits = b.digits.Subtract(a.digits);
    }
    if (result.digits.Is_Zero()) result.negative = false;
    return result;
}

std::string Plain_Text(const Scaled_Decimal& value) {
    std::string digits = value.digits.Decimal();
    int fraction = value.fraction_digits;
    // Stops at one digit, so a zero keeps its "0".
    while (fraction > 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        --fraction;
    }
    if (digits == "0") fraction = 0;
    std::string text = value.negative ? "-" : "";
    if (fraction == 0) return text + digits;
    // No digit lies left of the point: "5" with three fraction digits gets two zeros of padding,
    // "0.005".
    if (static_cast<int>(digits.size()) <= fraction) {
        text += "0.";
        text.append(static_cast<std::size_t>(fraction) - digits.size(), '0');
        return text + digits;
    }
    const std::size_t point = digits.size() - static_cast<std::size_t>(fraction);
    return text + digits.substr(0, point) + "." + digits.substr(point);
}

Single_Parts Split_Single(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFF;
    // Subnormals and zero have no implicit leading bit and share the exponent of field 1, 1 - 150
    // = -149.
    if (field == 0) return {(word >> 31) != 0, fraction, -149};
    // 150 is the bias 127 plus 23 fraction bits: 0x3F800000 has field 127, giving 2^23 * 2^-23 =
    // 1.
    return {(word >> 31) != 0, fraction | 0x800000u, static_cast<int>(field) - 150};
}

bool Is_Nan_Word(std::uint32_t word) {
    // With the sign masked off, infinity is the largest pattern that is not a NaN, so one integer
    // comparison sorts the classes.
    return (word & 0x7FFFFFFFu) > 0x7F800000u;
}
bool Is_Infinity_Word(std::uint32_t word) {
    return (word & 0x7FFFFFFFu) == 0x7F800000u;
}
bool Is_Finite_Word(std::uint32_t word) {
    return (word & 0x7FFFFFFFu) < 0x7F800000u;
}

Scaled_Decimal Single_Value(std::uint32_t word) {
    const Single_Parts parts = Split_Single(word);
    return Dyadic_Decimal(parts.negative, Big_Unsigned(parts.significand), parts.exponent);
}

std::string Exact_Single_Text(std::uint32_t word) {
    if (Is_Nan_Word(word)) return "nan";
    if (Is_Infinity_Word(word)) return (word >> 31) != 0 ? "-inf" : "inf";
    const Single_Parts parts = Split_Single(word);
    return Dyadic_Text(parts.negative, parts.significand, parts.exponent);
}

std::string Exact_Half_Text(std::uint16_t half) {
    const bool negative = (half >> 15) != 0;
    const unsigned field = (half >> 10) & 0x1F;
    const unsigned fraction = half & 0x3FF;
    if (field == 0x1F) {
        if (fraction != 0) return "nan";
        return negative ? "-inf" : "inf";
    }
    if (field == 0) return Dyadic_Text(negative, fraction, -24);
    // 25 is the bias 15 plus 10 fraction bits: 0x3C00 gives 0x400 * 2^-10 = 1.
    return Dyadic_Text(negative, fraction | 0x400u, static_cast<int>(field) - 25);
}

}  // namespace vantrel
