#include "core/float_string.h"

#include <array>
#include <bit>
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
constexpr Extended kTen_To_The_32 = {0x9DC5ADA82B70B59E, 106, false};

namespace {

constexpr char kDigit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

__extension__ typedef unsigned __int128 U128;

// A factor of the first scaling step of a single: significand * 2^(exponent - 127),
// bit 127 of the significand set.
struct Wide_Factor {
    U128 significand = 0;
    std::int32_t exponent = 0;
};

// 10^-k, k = 1 to 27, with its significand rounded up. Long division of
// 2^(127 + b) by 5^k, one bit at a time, where 2^(b-1) < 5^k < 2^b.
constexpr Wide_Factor Reciprocal_Of_Power_Of_Ten(int k) {
    std::uint64_t five = 1;
    for (int i = 0; i < k; ++i) five *= 5;
    const int b = 64 - std::countl_zero(five);
    U128 quotient = 0;
    std::uint64_t remainder = 1;
    for (int i = 0; i < 127 + b; ++i) {
        remainder <<= 1;
        quotient <<= 1;
        if (remainder >= five) {
            remainder -= five;
            quotient |= 1;
        }
    }
    return {quotient + 1, -b - k};  // 5^k never divides a power of two: always rounded up
}

// The first step for n = -21 to 62: 10^n, and 10^(n - 32) from 32 on.
constexpr int kFirst_Scale = -21;
constexpr auto kSingle_Scale_Steps = [] {
    std::array<Wide_Factor, 84> steps{};
    for (int n = kFirst_Scale; n < 63; ++n) {
        Wide_Factor& step = steps[static_cast<std::size_t>(n - kFirst_Scale)];
        if (n < 0) {
            step = Reciprocal_Of_Power_Of_Ten(-n);
        } else {
            const Extended& fine = kPowers_Of_Ten_Fine[n % 32];
            step = {static_cast<U128>(fine.significand) << 64, fine.exponent};
        }
    }
    return steps;
}();

// x * 10^n, rounded to extended as the steps by the nearest extended powers
// of ten round it, for a single's x and n (-21 to 62): a product with a
// 128-bit factor, and a second step, by 10^32, from n = 32 on.
//
// A product by 10^n is exact before its rounding, as in Multiply. A quotient
// x / 10^k (k <= 21) is x times 10^-k rounded up, which is as exact as a
// division: x = m * 2^e with m < 2^24, and the quotient m * 2^j / 5^k can
// neither be a tie (m * 2^(j+1) is even, 5^k times an odd number is odd) nor
// lie within 1/5^k of a 65-bit boundary unless it sits on one. The product
// exceeds the quotient by less than m < 2^24 units of bit 0 of a product of
// at least 2^150, that is below 2^-62 of the last of the 65 bits, far under
// 1/5^21 > 2^-49: the leading 65 bits agree, and so does the rounding.
inline Extended Scale_Single(const Extended& x, int n) {
    const Wide_Factor& f = kSingle_Scale_Steps[static_cast<std::size_t>(n - kFirst_Scale)];
    const std::uint64_t m = x.significand >> 40;  // the single's 24 bits, in [2^23, 2^24)
    const U128 low = static_cast<U128>(m) * static_cast<std::uint64_t>(f.significand);
    const U128 high = static_cast<U128>(m) * static_cast<std::uint64_t>(f.significand >> 64);
    const U128 top = high + (low >> 64);  // the product >> 64, in [2^86, 2^88)
    const auto up = static_cast<int>(top >> 87);
    const int shift = 23 + up;
    const std::uint64_t tail = (static_cast<std::uint64_t>(top) << (64 - shift)) |
                               static_cast<std::uint64_t>(static_cast<std::uint64_t>(low) != 0);
    Extended y = extended_detail::Round(static_cast<std::uint64_t>(top >> shift), tail,
                                        x.exponent + f.exponent + up, false);
    if (n >= 32) y = Multiply(y, kTen_To_The_32);
    return y;
}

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

// The decimal exponent of a single's text, |value| < 100, with its sign: no branch,
// as the signs and lengths come in no order the processor could learn.
char* Write_Exponent(char* out, int value) {
    *out = '-';
    out += value < 0 ? 1 : 0;
    const unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
    const unsigned one_digit = magnitude < 10 ? 1 : 0;
    std::memcpy(out, kDigit_Pairs + 2 * magnitude + one_digit, 2);
    return out + 2 - one_digit;
}

// Eight chars as an integer, the first in the low byte, on either byte order.
std::uint64_t Eight_Chars(const char* p) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// |x| * 10^(18 - exponent) as a whole number of 18 digits, the steps rounded as
// the extended format rounds them: |x| = 0.d1 d2 ... d18 x 10^exponent.
struct Eighteen_Digits {
    std::uint64_t whole;  // 10^17 <= whole < 10^18
    int exponent;
};

// x: a single widened exactly.
[[gnu::always_inline]] inline Eighteen_Digits Digits_Of(Extended x) {
    x.negative = false;
    // floor(e * log10(2)) + 1 for 2^e <= x < 2^(e+1), with 19728/65536 just below log10(2).
    int exponent = ((x.exponent * 19728) >> 16) + 1;

    const std::uint64_t whole = Round_To_Whole_Magnitude(Scale_Single(x, 18 - exponent));
    // At 10^18 and up: y / 10 rounded to extended, then to a whole number.
    // whole < 2^64 leaves at least 3 fraction bits below whole / 10, so the
    // first rounding keeps a remainder of 5 as exactly one half and moves no
    // other remainder across it: the two steps are whole / 10 rounded once,
    // ties to even. Below 10^18 y is already whole, and rounding it again
    // changes nothing. Both are computed and one is picked, without a branch.
    const std::uint64_t quotient = whole / 10, remainder = whole % 10;
    // (Bitwise operators and a mask, which compilers keep free of jumps.)
    const std::uint64_t tenth =
        quotient + (static_cast<std::uint64_t>(remainder > 5) |
                    (static_cast<std::uint64_t>(remainder == 5) & quotient));
    const auto above = static_cast<std::uint64_t>(whole >= 1'000'000'000'000'000'000);
    exponent += static_cast<int>(above);
    const std::uint64_t mask = 0 - above;
    return {(tenth & mask) | (whole & ~mask), exponent};
}

// The report's 15 digits, for the text: the 18 digits rounded on digit 16
// alone, with every divisor a constant (multiplications, no division instruction).
// digits + 1 holds the digits, digits[0] is a spare '0'.
Float_Decimal Fifteen_Digits_Of(const Extended& x) {
    const Eighteen_Digits eighteen = Digits_Of(x);
    int exponent = eighteen.exponent;
    // Digit 16 decides alone: 500 and up in the last three rounds up.
    std::uint64_t digits =
        eighteen.whole / 1000 + static_cast<std::uint64_t>(eighteen.whole % 1000 >= 500);
    if (digits == 1'000'000'000'000'000) [[unlikely]] {  // all nines
        digits = 100'000'000'000'000;
        ++exponent;
    }
    Float_Decimal result;
    Write_Eight_Digits(result.digits, static_cast<std::uint32_t>(digits / 100'000'000));
    Write_Eight_Digits(result.digits + 8, static_cast<std::uint32_t>(digits % 100'000'000));
    // Trailing zeros dropped: the last char that is not '0', found in two
    // words of eight chars (digit 1 is never '0').
    constexpr std::uint64_t kZeros = 0x3030303030303030;
    const std::uint64_t head = Eight_Chars(result.digits) ^ kZeros;
    const std::uint64_t tail = Eight_Chars(result.digits + 8) ^ kZeros;
    result.count = tail != 0 ? 15 - std::countl_zero(tail) / 8 : 7 - std::countl_zero(head) / 8;
    result.exponent = exponent;
    return result;
}

}  // namespace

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
    const Float_Decimal d = Fifteen_Digits_Of(Extended_Of_Single(word));
    const char* digits = d.digits + 1;
    const int exponent = d.exponent;
    const int k = d.count;
    // Blocks of 16 are copied whole and the end pointer moved by the true length:
    // fixed-size copies compile to a few moves, variable ones to library calls.
    char text[64];
    text[0] = '-';
    char* end = text + (negative ? 1 : 0);
    if (exponent > kPrecision || exponent < -3) {
        *end++ = digits[0];
        if (k >= 2) {
            *end++ = separator;
            std::memcpy(end, digits + 1, 16);
            end += k - 1;
        }
        *end++ = 'E';
        end = Write_Exponent(end, exponent - 1);
    } else if (exponent <= 0) {
        *end++ = '0';
        *end++ = separator;
        std::memset(end, '0', 4);
        end += -exponent;
        std::memcpy(end, digits, 16);
        end += k;
    } else if (k <= exponent) {
        std::memcpy(end, digits, 16);
        std::memset(end + k, '0', 16);
        end += exponent;
    } else {
        std::memcpy(end, digits, 16);
        end += exponent;
        *end++ = separator;
        std::memcpy(end, digits + exponent, 16);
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
