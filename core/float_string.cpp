#include "core/float_string.h"

#include <cstring>

#include "core/decimal_separator.h"
#include "core/float_bits.h"

namespace vantrel {

constexpr Extended kPowers_Of_Ten_Fine[32] = {
    {0x8000000000000000, 0, false},  {0xA000000000000000, 3, false},
    {0xC800000000000000, 6, false},  {0xFA00000000000000, 9, false},
    {0x9C40000000000000, 13, false}, {0xC350000000000000, 16, false},
    {0xF424000000000000, 19, false}, {0x9896800000000000, 23, false},
    {0xBEBC200000000000, 26, false}, {0xEE6B280000000000, 29, false},
    {0x9502F90000000000, 33, false}, {0xBA43B74000000000, 36, false},
    {0xE8D4A51000000000, 39, false}, {0x9184E72A00000000, 43, false},
    {0xB5E620F480000000, 46, false}, {0xE35FA931A0000000, 49, false},
    {0x8E1BC9BF04000000, 53, false}, {0xB1A2BC2EC5000000, 56, false},
    {0xDE0B6B3A76400000, 59, false}, {0x8AC7230489E80000, 63, false},
    {0xAD78EBC5AC620000, 66, false}, {0xD8D726B7177A8000, 69, false},
    {0x878678326EAC9000, 73, false}, {0xA968163F0A57B400, 76, false},
    {0xD3C21BCECCEDA100, 79, false}, {0x84595161401484A0, 83, false},
    {0xA56FA5B99019A5C8, 86, false}, {0xCECB8F27F4200F3A, 89, false},
    {0x813F3978F8940984, 93, false}, {0xA18F07D736B90BE5, 96, false},
    {0xC9F2C9CD04674EDF, 99, false}, {0xFC6F7C4045812296, 102, false},
};
constexpr Extended kPowers_Of_Ten_Middle[16] = {
    {0x8000000000000000, 0, false},    {0x9DC5ADA82B70B59E, 106, false},
    {0xC2781F49FFCFA6D5, 212, false},  {0xEFB3AB16C59B14A3, 318, false},
    {0x93BA47C980E98CE0, 425, false},  {0xB616A12B7FE617AA, 531, false},
    {0xE070F78D3927556B, 637, false},  {0x8A5296FFE33CC930, 744, false},
    {0xAA7EEBFB9DF9DE8E, 850, false},  {0xD226FC195C6A2F8C, 956, false},
    {0x81842F29F2CCE376, 1063, false}, {0x9FA42700DB900AD2, 1169, false},
    {0xC4C5E310AEF8AA17, 1275, false}, {0xF28A9C07E9B09C59, 1381, false},
    {0x957A4AE1EBF7F3D4, 1488, false}, {0xB83ED8DC0795A262, 1594, false},
};
constexpr Extended kPowers_Of_Ten_Coarse[10] = {
    {0x8000000000000000, 0, false},     {0xE319A0AEA60E91C7, 1700, false},
    {0xC976758681750C17, 3401, false},  {0xB2B8353B3993A7E4, 5102, false},
    {0x9E8B3B5DC53D5DE5, 6803, false},  {0x8CA554C020A1F0A6, 8504, false},
    {0xF9895D25D88B5A8B, 10204, false}, {0xDD5DC8A2BF27F3F8, 11905, false},
    {0xC46052028A20979B, 13606, false}, {0xAE3511626ED559F0, 15307, false},
};

namespace {

constexpr char kDigit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

Extended Scale(Extended x, int n) {
    if (n == 0) return x;
    const bool up = n > 0;
    unsigned k = up ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
    auto apply = [&](const Extended& factor) { x = up ? Multiply(x, factor) : Divide(x, factor); };
    apply(kPowers_Of_Ten_Fine[k % 32]);  // also when k % 32 == 0: a step by 1
    unsigned m = k / 32;
    if (m % 16 != 0) apply(kPowers_Of_Ten_Middle[m % 16]);
    for (unsigned coarse = m / 16; coarse != 0;) {
        const unsigned step = coarse > 9 ? 9 : coarse;
        apply(kPowers_Of_Ten_Coarse[step]);
        coarse -= step;
    }
    return x;
}

// Scale for the n of a single, -21 to 62, inlined: one step, or two from 32 on.
inline Extended Scale_Single(const Extended& x, int n) {
    if (n > 0 && n < 32) return Multiply(x, kPowers_Of_Ten_Fine[n]);
    if (n < 0 && n > -32) return Divide(x, kPowers_Of_Ten_Fine[-n]);
    return Scale(x, n);
}

constexpr std::uint64_t kPowers_Of_Ten_Whole[19] = {1,
                                                    10,
                                                    100,
                                                    1'000,
                                                    10'000,
                                                    100'000,
                                                    1'000'000,
                                                    10'000'000,
                                                    100'000'000,
                                                    1'000'000'000,
                                                    10'000'000'000,
                                                    100'000'000'000,
                                                    1'000'000'000'000,
                                                    10'000'000'000'000,
                                                    100'000'000'000'000,
                                                    1'000'000'000'000'000,
                                                    10'000'000'000'000'000,
                                                    100'000'000'000'000'000,
                                                    1'000'000'000'000'000'000};

void Write_Two_Digits(char* out, unsigned v) {
    std::memcpy(out, kDigit_Pairs + 2 * v, 2);
}

// v < 10^8 as exactly 8 digits.
void Write_Eight_Digits(char* out, std::uint32_t v) {
    const std::uint32_t high = v / 10000, low = v % 10000;
    Write_Two_Digits(out, high / 100);
    Write_Two_Digits(out + 2, high % 100);
    Write_Two_Digits(out + 4, low / 100);
    Write_Two_Digits(out + 6, low % 100);
}

// Decimal digits of |value| (at most 5 for any extended exponent) into out; returns the end.
char* Write_Exponent(char* out, int value) {
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *out++ = reversed[--count];
    return out;
}

// x: non-zero, its sign ignored; the result is positive.
Float_Decimal Decimal_Of(Extended x, int precision) {
    x.negative = false;
    // floor(e * log10(2)) + 1 for 2^e <= x < 2^(e+1), with 19728/65536 just below log10(2).
    int exponent = ((x.exponent * 19728) >> 16) + 1;

    std::uint64_t whole = Round_To_Whole_Magnitude(Scale_Single(x, 18 - exponent));
    if (whole >= 1'000'000'000'000'000'000) {
        // y / 10 rounded to extended, then to a whole number. whole < 2^64 leaves at
        // least 3 fraction bits below whole / 10, so the first rounding keeps a
        // remainder of 5 as exactly one half and moves no other remainder
        // across it: the two steps are whole / 10 rounded once, ties to even.
        const std::uint64_t quotient = whole / 10, remainder = whole % 10;
        whole = quotient + ((remainder > 5 || (remainder == 5 && (quotient & 1) != 0)) ? 1 : 0);
        ++exponent;
    }
    // Without the division y is already whole, and rounding it again changes nothing:
    // 10^17 <= whole < 10^18, 18 digits.

    // Round the 18 digits to `precision`, deciding on digit precision+1 alone,
    // then drop trailing zeros: all in the integer, the text is written once.
    const int dropped = 18 - precision;
    std::uint64_t digits = whole / kPowers_Of_Ten_Whole[dropped];
    const std::uint64_t decider = whole / kPowers_Of_Ten_Whole[dropped - 1] % 10;
    int count = precision;
    if (decider >= 5 && ++digits == kPowers_Of_Ten_Whole[precision]) {  // all nines
        digits = 1;
        count = 1;
        ++exponent;
    }
    while (digits % 10 == 0) {
        digits /= 10;
        --count;
    }
    // Left-aligned in 16 places: two blocks of eight.
    const std::uint64_t padded = digits * kPowers_Of_Ten_Whole[16 - count];
    Float_Decimal result;
    Write_Eight_Digits(result.digits, static_cast<std::uint32_t>(padded / 100'000'000));
    Write_Eight_Digits(result.digits + 8, static_cast<std::uint32_t>(padded % 100'000'000));
    result.count = count;
    result.exponent = exponent;
    return result;
}

}  // namespace

Extended Scale_By_Power_Of_Ten(const Extended& x, int n) {
    return Scale(x, n);
}

Float_Decimal Float_To_Decimal(const Extended& value, int precision) {
    Float_Decimal result = Decimal_Of(value, precision);
    result.negative = value.negative;
    return result;
}

void Append_Float_String(std::string& out, float value, char separator) {
    const std::uint32_t word = Bits_Of_Single(value);
    const bool negative = (word >> 31) != 0;
    if ((word & 0x7F800000) == 0x7F800000) {
        if ((word & 0x7FFFFF) == 0) {
            out += negative ? "-INF" : "INF";
        } else {
            out += "NAN";
        }
        return;
    }
    if ((word & 0x7FFFFFFF) == 0) {
        out += '0';
        return;
    }

    constexpr int kPrecision = 15;
    const Float_Decimal d = Decimal_Of(Extended_Of_Single(word), kPrecision);
    const int exponent = d.exponent;
    const int k = d.count;
    // Blocks of 16 are copied whole and the end pointer moved by the true length:
    // fixed-size copies compile to a few moves, variable ones to library calls.
    char text[64];
    char* end = text;
    if (negative) *end++ = '-';
    if (exponent > kPrecision || exponent < -3) {
        *end++ = d.digits[0];
        if (k >= 2) {
            *end++ = separator;
            std::memcpy(end, d.digits + 1, 16);
            end += k - 1;
        }
        *end++ = 'E';
        end = Write_Exponent(end, exponent - 1);
    } else if (exponent <= 0) {
        *end++ = '0';
        *end++ = separator;
        std::memset(end, '0', 4);
        end += -exponent;
        std::memcpy(end, d.digits, 16);
        end += k;
    } else if (k <= exponent) {
        std::memcpy(end, d.digits, 16);
        std::memset(end + k, '0', 16);
        end += exponent;
    } else {
        std::memcpy(end, d.digits, 16);
        end += exponent;
        *end++ = separator;
        std::memcpy(end, d.digits + exponent, 16);
        end += k - exponent;
    }
    out.append(text, end);
}

std::string Float_String(float value) {
    std::string text;
    Append_Float_String(text, value, Decimal_Separator());
    return text;
}

}  // namespace vantrel
