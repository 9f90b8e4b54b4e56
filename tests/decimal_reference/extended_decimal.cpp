/*
 * Turns an extended value into decimal digits by scaling it to an 18-digit whole number, printing
 * that and rounding the text to the precision asked for. Float_To_Decimal picks the power from the
 * binary exponent and Scale_By_Power_Of_Ten applies it in up to three kinds of table step. Each
 * step rounds, so their order is part of the result.
 */
#include "tests/decimal_reference/extended_decimal.h"

#include <cstdint>
#include <cstdio>

namespace vantrel {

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

// For n = 600, k % 32 gives 10^24, m = 18 gives middle entry 2 (10^64), and one coarse step gives
// 10^512. A negative n divides by the same factors.
Extended Scale_By_Power_Of_Ten(const Extended& x, int n) {
    if (n == 0) return x;
    const bool up = n > 0;
    const unsigned k = up ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
    Extended y = x;
    auto apply = [&](const Extended& factor) { y = up ? Multiply(y, factor) : Divide(y, factor); };
    apply(kPowers_Of_Ten_Fine[k % 32]);  // also when k % 32 == 0: a step by 1
    const unsigned m = k / 32;
    if (m % 16 != 0) apply(kPowers_Of_Ten_Middle[m % 16]);
    // The coarse table ends at entry 9, so larger powers take several steps.
    for (unsigned coarse = m / 16; coarse != 0;) {
        const unsigned step = coarse > 9 ? 9 : coarse;
        apply(kPowers_Of_Ten_Coarse[step]);
        coarse -= step;
    }
    return y;
}

Float_Decimal Float_To_Decimal(const Extended& value, int precision) {
    Extended x = value;
    x.negative = false;
    // floor(e * log10(2)) + 1 for 2^e <= x < 2^(e+1), with 19728/65536 just below log10(2).
    int exponent = ((x.exponent * 19728) >> 16) + 1;

    // Scaled to 18 digits and rounded to a whole number; at 10^18 and up
    // divided by 10, rounded to extended, and rounded to a whole number again.
    std::uint64_t whole = Round_To_Whole_Magnitude(Scale_By_Power_Of_Ten(x, 18 - exponent));
    // The exponent estimate can be one too low: 10 gives 1, scales to 10^18, and is brought back
    // to 10^17 with exponent 2.
    if (whole >= 1'000'000'000'000'000'000) {
        whole =
            Round_To_Whole_Magnitude(Divide(Extended_Of_Integer(whole), kPowers_Of_Ten_Fine[1]));
        ++exponent;
    }

    // The 18 digits rounded to `precision` on digit precision+1 alone, then
    // the trailing zeros dropped.
    char text[20];
    std::snprintf(text, sizeof text, "%018llu", static_cast<unsigned long long>(whole));
    int count = precision;
    // With precision at most 16, this index stays within the 18 digits.
    if (text[precision] >= '5') {
        int i = precision - 1;
        while (i >= 0 && text[i] == '9') text[i--] = '0';
        if (i >= 0) {
            ++text[i];
        } else {  // all nines: 10^precision
            // The loop has left only zeros: 9996 at precision 3 becomes "1" with the exponent one
            // higher.
            text[0] = '1';
            count = 1;
            ++exponent;
        }
    }
    while (count > 1 && text[count - 1] == '0') --count;

    Float_Decimal result;
    for (int i = 0; i < count; ++i) result.digits[i] = text[i];
    result.count = count;
    result.exponent = exponent;
    // The sign comes from value, since x had its own cleared.
    result.negative = value.negative;
    return result;
}

}  // namespace vantrel
