#include "core/float_string.h"

#include <cmath>
#include <cstring>

#include "core/decimal_separator.h"
#include "core/number_texts.h"

namespace vantrel {

namespace {

// Nearest extended values to 10^k, k = 0..31 (exact up to 10^27).
constexpr long double kFine[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,
                                   1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
                                   1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
                                   1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
// Entry j holds 10^(32j), j = 1..15.
constexpr long double kMiddle[16] = {1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                     1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                     1e384L, 1e416L, 1e448L, 1e480L};
// Entry j holds 10^(512j), j = 1..9.
constexpr long double kCoarse[10] = {1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                     1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

struct Extended_Bits {
    std::uint64_t significand;
    std::uint16_t sign_exponent;
};

Extended_Bits Bits_Of(long double value) {
    Extended_Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Writes the decimal digits of v (v > 0) into out, most significant first; returns the count.
int Write_Digits(std::uint64_t v, char* out) {
    char reversed[20];
    int count = 0;
    while (v != 0) {
        reversed[count++] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
    return count;
}

}  // namespace

long double Scale_By_Power_Of_Ten(long double x, int n) {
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

Float_Decimal Float_To_Decimal(long double value, int precision) {
    Float_Decimal result;
    result.negative = std::signbit(value);
    const long double x = std::fabs(value);

    // Every widened single is a normal extended number: 2^e <= x < 2^(e+1).
    const int e = (Bits_Of(x).sign_exponent & 0x7FFF) - 16383;
    // floor(e * log10(2)) + 1, with 19728/65536 just below log10(2).
    int E = ((e * 19728) >> 16) + 1;

    long double y = Scale_By_Power_Of_Ten(x, 18 - E);
    y = rintl(y);
    if (y >= 1e18L) {
        y = y / 10.0L;
        ++E;
    }
    const auto N = static_cast<std::uint64_t>(static_cast<std::int64_t>(rintl(y)));

    // Round N's 18 digits to `precision`, deciding on digit precision+1 alone.
    std::uint64_t drop = 1;
    for (int i = 0; i < 18 - precision; ++i) drop *= 10;
    std::uint64_t kept = N / drop;
    const unsigned next_digit = static_cast<unsigned>((N / (drop / 10)) % 10);
    if (next_digit >= 5) ++kept;
    std::uint64_t limit = 1;
    for (int i = 0; i < precision; ++i) limit *= 10;
    if (kept >= limit) {
        kept /= 10;
        ++E;
    }
    while (kept != 0 && kept % 10 == 0) kept /= 10;

    result.count = Write_Digits(kept, result.digits);
    result.exponent = static_cast<std::int16_t>(E);
    return result;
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
    const Float_Decimal d = Float_To_Decimal(value, kPrecision);
    const int E = d.exponent;
    const int k = d.count;
    if (d.negative) out += '-';
    if (E > kPrecision || E < -3) {
        out += d.digits[0];
        if (k >= 2) {
            out += separator;
            out.append(d.digits + 1, k - 1);
        }
        out += 'E';
        Append_Decimal(out, E - 1);
    } else if (E <= 0) {
        out += '0';
        out += separator;
        out.append(-E, '0');
        out.append(d.digits, k);
    } else if (k <= E) {
        out.append(d.digits, k);
        out.append(E - k, '0');
    } else {
        out.append(d.digits, E);
        out += separator;
        out.append(d.digits + E, k - E);
    }
}

std::string Float_String(long double value) {
    std::string text;
    Append_Float_String(text, value, Decimal_Separator());
    return text;
}

}  // namespace vantrel
