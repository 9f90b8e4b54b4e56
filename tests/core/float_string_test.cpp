/*
 * Checks the text of single-precision values, from the extended-precision digit steps to the
 * finished string. Text_Of turns a bit pattern into text with an explicit separator, while
 * Float_String takes the separator shared by the whole program, which the last test changes and
 * puts back. Fixed texts pin the digits and the switch to E notation. A sweep over the finite
 * exponents then parses the text back and compares it with Float_To_Decimal, so the direct path
 * and the general steps must agree digit for digit.
 */
#include "core/float_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "core/decimal_separator.h"
#include "core/float_bits.h"
#include "tests/decimal_reference/extended_decimal.h"

namespace vantrel {
namespace {

// Starting from a bit pattern lets the tests name denormals and neighbouring values exactly,
// without a decimal literal being rounded first.
std::string Text_Of(std::uint32_t word, char separator = '.') {
    std::string text;
    Append_Float_String(text, Single_Of_Bits(word), separator);
    return text;
}

// The rows bracket both layout limits: 999999986991104 is still plain while its next neighbour
// turns to E15, and 0.000100000004749745 is plain while the word just below it turns to E-5.
struct Float_Case {
    std::uint32_t word;
    const char* text;
};

// The definition: the roundings of the extended steps decide the last digit.
constexpr Float_Case kCases[] = {
    {0x3DCCCCCD, "0.100000001490116"},
    {0xBDCCCCCD, "-0.100000001490116"},
    {0x3F800000, "1"},
    {0x41200000, "10"},
    {0x3F000000, "0.5"},
    {0x40490FDB, "3.14159274101257"},
    {0xC0490FDB, "-3.14159274101257"},
    {0x402DF854, "2.71828174591064"},
    {0x3FCF1BBD, "1.6180340051651"},
    {0x3F8CCCCD, "1.10000002384186"},
    {0x3F7FFFFF, "0.999999940395355"},
    {0x3F800129, "1.000035405159"},
    {0x4B800000, "16777216"},
    {0x501502F9, "10000000000"},
    {0x58635FA9, "999999986991104"},
    {0x58635FAA, "1.00000005409997E15"},
    {0x5A0E1BCA, "1.00000002725642E16"},
    {0x7F7FFFFF, "3.40282346638529E38"},
    {0xFF7FFFFF, "-3.40282346638529E38"},
    {0x3A800000, "0.0009765625"},
    {0x38D1B718, "0.000100000004749745"},
    {0x38D1B717, "9.99999974737875E-5"},
    {0x38800000, "6.103515625E-5"},
    {0x3727C5AC, "9.99999974737875E-6"},
    {0x00800000, "1.17549435082229E-38"},
    {0x00000001, "1.40129846432482E-45"},
    {0x80000001, "-1.40129846432482E-45"},
    {0x399B58EE, "0.000296301615890116"},  // step 3 rounds ...499.4 to ...499.5, then to even 500
    {0x6AC220CD, "1.17343253157613E26"},   // step 5's division lands on ...499.5
};

TEST(Float_String, MatchesTheStepwiseDefinition) {
    for (const Float_Case& c : kCases) {
        EXPECT_EQ(Text_Of(c.word), c.text) << std::hex << c.word;
    }
}

TEST(Float_String, DoubleRoundingWordsDifferFromOneCorrectRounding) {
    // A formatter that rounds the exact value once ends one unit lower.
    char once[64];
    // Widening a single to double is exact, so printf rounds the true value once. Its last digits
    // are 115 where the stepwise result has 116; replacing the steps with printf would change such
    // texts.
    std::snprintf(once, sizeof once, "%.15g", double{Single_Of_Bits(0x399B58EE)});
    EXPECT_STREQ(once, "0.000296301615890115");
    EXPECT_EQ(Text_Of(0x399B58EE), "0.000296301615890116");
}

TEST(Float_String, IntermediateDigitsOfTheTable) {
    // The exponent places the point before the first digit: the value is 0.digits * 10^exponent.
    // So 1 has exponent 1, 10 has exponent 2 with the same digit, and 9.99999974737875E-5 has
    // exponent -4.
    struct Digits_Case {
        std::uint32_t word;
        int exponent;
        const char* digits;
    };
    constexpr Digits_Case kDigits[] = {
        {0x3F800000, 1, "1"},
        {0x41200000, 2, "1"},
        {0x7F7FFFFF, 39, "340282346638529"},
        {0x00000001, -44, "140129846432482"},
        {0x38D1B717, -4, "999999974737875"},
    };
    for (const Digits_Case& c : kDigits) {
        const Float_Decimal d = Float_To_Decimal(Extended_Of_Single(c.word), 15);
        EXPECT_EQ(d.exponent, c.exponent) << std::hex << c.word;
        // The length comes from count, which leaves out trailing zeros: 15 digits are asked for,
        // yet 1 yields just "1".
        EXPECT_EQ(std::string(d.digits, d.count), c.digits) << std::hex << c.word;
    }
}

// The digits and the decimal exponent a text shows: "0.00012" -> "12", -3;
// "1.5E-7" -> "15", -6; "-16777216" -> "16777216", 8.
std::pair<std::string, int> Digits_Of_Text(const std::string& text) {
    // Without an E this is npos, and the length computed from it still reaches the end of the
    // text. The text must show a nonzero number, or the zero stripping below would run out of
    // digits.
    const std::size_t e = text.find('E');
    const std::string number = text.substr(text[0] == '-' ? 1 : 0, e - (text[0] == '-' ? 1 : 0));
    // A text without a point counts as having it after the last digit, so point is the number of
    // digits before it.
    const std::size_t point = std::min(number.find('.'), number.size());
    std::string digits =
        number.substr(0, point) + number.substr(std::min(point + 1, number.size()));
    int exponent =
        static_cast<int>(point) + (e == std::string::npos ? 0 : std::stoi(text.substr(e + 1)));
    // Each leading zero dropped moves the first digit one place down. "0.00012" starts as "000012"
    // with exponent 1 and loses four zeros, which gives -3.
    while (digits.front() == '0') {
        digits.erase(0, 1);
        --exponent;
    }
    while (digits.back() == '0') digits.pop_back();
    return {digits, exponent};
}

// The fast single path against the general steps, one rounding at a time,
// over every exponent and a spread of significands of both signs.
TEST(Float_String, FastPathMatchesTheGeneralSteps) {
    // The fixed seed makes a failing word come up again on the next run.
    std::mt19937 random(20261216);
    // Exponent field 255 is left out, since infinities and NaNs have no digits to compare.
    for (std::uint32_t e = 0; e < 255; ++e) {
        for (int i = 0; i < 64; ++i) {
            // The first four fractions are runs of low ones, 0x7FFFFF, 0xFFFF, 0x1FF and 0x3; the
            // rest are random.
            const std::uint32_t m = i < 4 ? (0x7FFFFFu >> (7 * i)) : random() & 0x7FFFFFu;
            const std::uint32_t word = (static_cast<std::uint32_t>(i % 2) << 31) | (e << 23) | m;
            // Both zeros are skipped because Digits_Of_Text needs a nonzero digit.
            if ((word & 0x7FFFFFFF) == 0) continue;
            const Float_Decimal d = Float_To_Decimal(Extended_Of_Single(word), 15);
            const auto [digits, exponent] = Digits_Of_Text(Text_Of(word));
            ASSERT_EQ(digits, std::string(d.digits, d.count)) << std::hex << word;
            ASSERT_EQ(exponent, d.exponent) << std::hex << word;
            ASSERT_EQ(d.negative, i % 2 == 1) << std::hex << word;
        }
    }
}

TEST(Float_String, SeparatorIsOnlyInTheNumber) {
    EXPECT_EQ(Text_Of(0x3DCCCCCD, ','), "0,100000001490116");
    EXPECT_EQ(Text_Of(0x7F7FFFFF, ','), "3,40282346638529E38");
    EXPECT_EQ(Text_Of(0x4B800000, ','), "16777216");
}

// Negative zero and NaN lose their sign here, while infinity keeps it.
TEST(Float_String, SpecialClasses) {
    EXPECT_EQ(Float_String(0.0f), "0");
    EXPECT_EQ(Float_String(-0.0f), "0");
    EXPECT_EQ(Float_String(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(Float_String(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(Float_String(Single_Of_Bits(0xFFC00001)), "NAN");
    EXPECT_EQ(Float_String(Single_Of_Bits(0x7F800001)), "NAN");
}

TEST(Float_String, ScaleTakesTheMiddleTableForSmallDenormals) {
    // 10^62 = (10^30 rounded) * (10^32 rounded), two roundings.
    const Extended x = Extended_Of_Single(0x00000001);
    // 62 splits into 62 % 32 = 30 for the fine table and 62 / 32 = 1 for the middle one. The fine
    // factor comes first; since both products round, the order can matter to the last bit.
    EXPECT_EQ(Scale_By_Power_Of_Ten(x, 62),
              Multiply(Multiply(x, kPowers_Of_Ten_Fine[30]), kPowers_Of_Ten_Middle[1]));
    EXPECT_EQ(Scale_By_Power_Of_Ten(x, 0), x);
    const Extended big = kPowers_Of_Ten_Fine[20];
    // A negative power divides by the table entry. 10^21 is exact in the table, so the quotient is
    // rounded just once, which a multiplication by a rounded 10^-21 could not promise.
    EXPECT_EQ(Scale_By_Power_Of_Ten(big, -21), Divide(big, kPowers_Of_Ten_Fine[21]));
}

// Every word, both signs of every exponent: no FP failure ever escapes, and
// the text keeps the general-format invariants.
TEST(Float_String, EveryExponentRaisesNothingAndKeepsTheLayoutRules) {
#if defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
    // Floating-point flags stay set until cleared, so ones left by earlier code would otherwise be
    // blamed on this loop.
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
    for (std::uint32_t e = 0; e < 255; ++e) {
        for (const std::uint32_t m : {0x000001u, 0x2AAAAAu, 0x400000u, 0x7FFFFFu}) {
            const std::uint32_t word = (e << 23) | m;
            const std::string text = Text_Of(word);
            ASSERT_FALSE(text.empty());
            EXPECT_NE(text.back(), '.') << text;
            EXPECT_NE(text.front(), '+') << text;
            const auto point = text.find('.');
            const auto exp = text.find('E');
            if (point != std::string::npos) {
                // The last fraction digit stands before the E or at the end of the text. It is
                // checked only when there is a point, because whole numbers such as 10000000000
                // may end in zeros.
                const auto end = exp == std::string::npos ? text.size() : exp;
                EXPECT_NE(text[end - 1], '0') << text;
            }
        }
    }
#if defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
    // FE_INEXACT is not in the mask, so ordinary rounding is allowed.
    EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW));
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

TEST(Decimal_Separator, ReadFromLocaleFallsBackToPoint) {
    Read_Decimal_Separator();
    EXPECT_EQ(Decimal_Separator(), '.');  // tests run in the C locale
    Set_Decimal_Separator(',');
    EXPECT_EQ(Float_String(1.5f), "1,5");
    // The separator outlives this test, and Float_String would write commas in whatever runs later
    // in the same process.
    Set_Decimal_Separator('.');
}

}  // namespace
}  // namespace vantrel
