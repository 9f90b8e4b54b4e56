/*
 * Turns significand * 2^exponent into exact decimal digits with integer arithmetic in a fixed
 * number of limbs. Dyadic_Digits shifts left for a non-negative exponent; for a negative one it
 * multiplies by powers of five and records how many digits follow the point. It then divides by
 * 10^9 repeatedly to get the digits, and Append_Dyadic_Text trims them and places the sign and the
 * point.
 */
#include "core/dyadic_digits.h"

#include <cassert>

namespace vantrel {

namespace {

constexpr int kLimbs = 14;                         // 32 + 160 * log2(5) < 405 bits < 14 * 32
constexpr std::uint32_t kFive_To_13 = 1220703125;  // the largest power of five in a limb
constexpr std::uint32_t kBillion = 1000000000;

// A fixed-size unsigned number, least significant limb first.
struct Limbs {
    std::uint32_t limb[kLimbs] = {};
    int used = 0;  // no zero limb at the top

    // The factor must not be 0, as zero limbs are not dropped here; the callers pass only powers
    // of five.
    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < used; ++i) {
            const std::uint64_t product = std::uint64_t{limb[i]} * factor + carry;
            limb[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            assert(used < kLimbs);
            limb[used++] = static_cast<std::uint32_t>(carry);
        }
    }

    void Shift_Left(int bits) {
        const int whole = bits / 32, part = bits % 32;
        assert(used + whole + 1 <= kLimbs);
        // Moves from the top down, so no limb is overwritten before it has been copied.
        for (int i = used - 1; i >= 0; --i) limb[i + whole] = limb[i];
        for (int i = 0; i < whole; ++i) limb[i] = 0;
        used += whole;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (int i = whole; i < used; ++i) {
                const std::uint32_t next = limb[i] >> (32 - part);
                limb[i] = (limb[i] << part) | carry;
                carry = next;
            }
            if (carry != 0) limb[used++] = carry;
        }
    }

    // Divides in place by 10^9 (a constant: the compiler multiplies by its
    // reciprocal); returns the remainder.
    std::uint32_t Divide_By_Billion() {
        std::uint64_t remainder = 0;
        for (int i = used - 1; i >= 0; --i) {
            // The remainder is below 10^9, so the quotient fits in one limb.
            const std::uint64_t current = (remainder << 32) | limb[i];
            const std::uint64_t quotient = current / kBillion;
            limb[i] = static_cast<std::uint32_t>(quotient);
            remainder = current - quotient * kBillion;
        }
        while (used > 0 && limb[used - 1] == 0) --used;
        return static_cast<std::uint32_t>(remainder);
    }
};

}  // namespace

Dyadic_Digits_Result Dyadic_Digits(std::uint32_t significand, int exponent) {
    assert(exponent >= -kDyadic_Exponent_Limit && exponent <= kDyadic_Exponent_Limit);
    Dyadic_Digits_Result result;
    Limbs value;
    value.limb[0] = significand;
    value.used = significand != 0 ? 1 : 0;
    if (exponent >= 0) {
        value.Shift_Left(exponent);
    } else {
        // m * 2^-k = m * 5^k / 10^k
        result.fraction_digits = -exponent;
        // For 3 * 2^-2 this gives 3 * 25 = 75 with two fraction digits, which is 0.75.
        int fives = -exponent;
        for (; fives >= 13; fives -= 13) value.Multiply(kFive_To_13);
        std::uint32_t rest = 1;
        for (; fives > 0; --fives) rest *= 5;
        value.Multiply(rest);
    }
    // Nine digits at a time from the least significant end, into the back of the buffer.
    char* end = result.digits + Dyadic_Digits_Result::kCapacity;
    char* start = end;
    while (value.used > 0) {
        std::uint32_t chunk = value.Divide_By_Billion();
        // The last chunk stops at its highest non-zero digit, while earlier ones keep all nine:
        // 5000000007 yields 000000007 and then 5.
        const bool last = value.used == 0;
        for (int i = 0; i < 9 && (!last || chunk != 0); ++i) {
            assert(start > result.digits);
            *--start = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    // Zero produces no digits in the loop.
    if (start == end) *--start = '0';
    result.count = static_cast<int>(end - start);
    // Start is never before the buffer's beginning, so copying forwards does not overwrite a digit
    // still to be read.
    for (int i = 0; i < result.count; ++i) result.digits[i] = start[i];
    return result;
}

void Append_Dyadic_Text(std::string& out, bool negative, std::uint32_t significand, int exponent) {
    const Dyadic_Digits_Result value = Dyadic_Digits(significand, exponent);
    int count = value.count;
    int fraction = value.fraction_digits;
    // Only zeros after the point may go: 4 * 2^-2 arrives as 100 with two fraction digits and
    // becomes 1, while the zeros of a whole number stay.
    while (fraction > 0 && count > 1 && value.digits[count - 1] == '0') {
        --count;
        --fraction;
    }
    // Zero with a negative exponent would otherwise print as 0.000 or the like; a negative zero
    // still gets its sign.
    if (count == 1 && value.digits[0] == '0') fraction = 0;
    if (negative) out += '-';
    const std::string_view digits(value.digits, static_cast<std::size_t>(count));
    if (fraction == 0) {
        out += digits;
    } else if (count <= fraction) {
        // For 2^-4 the digits are 625 with four fraction digits, so one zero is filled in: 0.0625.
        out += "0.";
        out.append(static_cast<std::size_t>(fraction - count), '0');
        out += digits;
    } else {
        // For 5 * 2^-1 the digits 25 have one fraction digit, so the point falls after the first:
        // 2.5.
        const auto point = static_cast<std::size_t>(count - fraction);
        out += digits.substr(0, point);
        out += '.';
        out += digits.substr(point);
    }
}

std::string Dyadic_Text(bool negative, std::uint32_t significand, int exponent) {
    std::string text;
    Append_Dyadic_Text(text, negative, significand, exponent);
    return text;
}

}  // namespace vantrel
