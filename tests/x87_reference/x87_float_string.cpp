#include "tests/x87_reference/x87_float_string.h"

#include <cmath>
#include <cstring>

namespace vantrel::x87 {

// Nearest extended values to 10^k, k = 0..31 (exact up to 10^27).
const long double kFine[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                               1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                               1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                               1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// Entry j holds 10^(32j), j = 1..15.
const long double kMiddle[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
                                 1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
// Entry j holds 10^(512j), j = 1..9.
const long double kCoarse[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

namespace {

constexpr char kDigit_Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

struct Extended_Bits {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
};

Extended_Bits Bits_Of(long double value) {
    Extended_Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Inlined into Float_To_Decimal: for a single this is one or two rounded steps.
inline long double Scale(long double x, int n) {
    if (n == 0) return x;
    const bool up = n > 0;
    unsigned k = up ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
    auto apply = [&](long double factor) { x = up ? x * factor : x / factor; };
    apply(kFine[k % 32]);  // also when k % 32 == 0: a step by 1
    unsigned m = k / 32;
    if (m % 16 != 0) apply(kMiddle[m % 16]);
    for (unsigned coarse = m / 16; coarse != 0;) {
        const unsigned step = coarse > 9 ? 9 : coarse;
        apply(kCoarse[step]);
        coarse -= step;
    }
    return x;
}

// The integer held by an extended value that is a whole number in [2^63 / 2^7, 2^63),
// read from its bits: a conversion instruction would switch the x87 rounding mode twice.
std::uint64_t Whole_Number_Of(long double whole) {
    const Extended_Bits bits = Bits_Of(whole);
    const int exponent = (bits.sign_exponent & 0x7FFF) - 16383;
    return bits.significand >> (63 - exponent);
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

// Float_To_Decimal's steps with the digit text in a buffer with room to
// spare, so that the layout can copy it in fixed-size blocks.
struct Decimal_Digits {
    int exponent = 0;
    int count = 0;
    char digits[32] = {};
};

// x: the magnitude, finite and non-zero; e: its binary exponent, 2^e <= x < 2^(e+1).
// The caller has e from the bits it already read: every trip from the x87
// registers to the integer ones costs a store and a reload.
Decimal_Digits Decimal_Of(long double x, int e, int precision) {
    // floor(e * log10(2)) + 1, with 19728/65536 just below log10(2).
    int exponent = ((e * 19728) >> 16) + 1;

    long double y = Scale(x, 18 - exponent);
    y = rintl(y);
    if (y >= 1e18L) {
        y = rintl(y / 10.0L);
        ++exponent;
    }
    // Without the division y is already whole, and rounding it again changes nothing.
    const std::uint64_t N = Whole_Number_Of(y);  // 10^17 <= N < 10^18: 18 digits

    Decimal_Digits result;
    char* c = result.digits;
    Write_Two_Digits(c, static_cast<unsigned>(N / 10'000'000'000'000'000));
    Write_Eight_Digits(c + 2, static_cast<std::uint32_t>(N / 100'000'000 % 100'000'000));
    Write_Eight_Digits(c + 10, static_cast<std::uint32_t>(N % 100'000'000));

    // Round the 18 digits to `precision`, deciding on digit precision+1 alone.
    int count = precision;
    if (c[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && c[i] == '9') c[i--] = '0';
        if (i >= 0) {
            ++c[i];
        } else {  // all nines: 10^precision
            c[0] = '1';
            count = 1;
            ++exponent;
        }
    }
    while (count > 0 && c[count - 1] == '0') --count;
    result.count = count;
    result.exponent = exponent;
    return result;
}

int Binary_Exponent(const Extended_Bits& bits) {
    return (bits.sign_exponent & 0x7FFF) - 16383;
}

}  // namespace

long double Scale_By_Power_Of_Ten(long double x, int n) {
    return Scale(x, n);
}

void Append_Float_String(std::string& out, long double value, char separator) {
    const Extended_Bits bits = Bits_Of(value);
    const bool negative = (bits.sign_exponent & 0x8000) != 0;
    const int biased = bits.sign_exponent & 0x7FFF;
    if (biased == 0x7FFF) {
        if ((bits.significand << 1) == 0) {
            out += negative ? "-INF" : "INF";
        } else {
            out += "NAN";
        }
        return;
    }
    if (bits.significand == 0) {
        out += '0';
        return;
    }

    constexpr int kPrecision = 15;
    const Decimal_Digits d = Decimal_Of(std::fabs(value), Binary_Exponent(bits), kPrecision);
    const int E = d.exponent;
    const int k = d.count;
    // Blocks of 16 are copied whole and the end pointer moved by the true length:
    // fixed-size copies compile to a few moves, variable ones to library calls.
    char text[64];
    char* end = text;
    if (negative) *end++ = '-';
    if (E > kPrecision || E < -3) {
        *end++ = d.digits[0];
        if (k >= 2) {
            *end++ = separator;
            std::memcpy(end, d.digits + 1, 16);
            end += k - 1;
        }
        *end++ = 'E';
        end = Write_Exponent(end, E - 1);
    } else if (E <= 0) {
        *end++ = '0';
        *end++ = separator;
        std::memset(end, '0', 4);
        end += -E;
        std::memcpy(end, d.digits, 16);
        end += k;
    } else if (k <= E) {
        std::memcpy(end, d.digits, 16);
        std::memset(end + k, '0', 16);
        end += E;
    } else {
        std::memcpy(end, d.digits, 16);
        end += E;
        *end++ = separator;
        std::memcpy(end, d.digits + E, 16);
        end += k - E;
    }
    out.append(text, end);
}

}  // namespace vantrel::x87
