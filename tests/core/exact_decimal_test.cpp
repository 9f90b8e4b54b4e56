// Exact decimals, the shortest decimal and the details of a word. The exact
// expansions are checked against a second, independent computation: decimal
// digit strings halved or doubled one step at a time.
#include "core/exact_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/shortest_decimal.h"
#include "core/word_details.h"
#include "tests/decimal_reference/big_number_decimal.h"

namespace vantrel {
namespace {

// |value| = significand * 2^exponent in plain decimal, by schoolbook steps on
// base-10 digits: doubling for a positive exponent, halving for a negative one.
std::string Reference_Decimal(std::uint64_t significand, int exponent) {
    // Both digit lists run from the most significant digit to the least, with the decimal point
    // between them.
    std::vector<int> integer;  // most significant first
    for (const char c : std::to_string(significand)) integer.push_back(c - '0');
    std::vector<int> fraction;
    // Doubling works from the last digit to the first. 75: 5 * 2 = 10 leaves 0 and carries 1, 7 *
    // 2 + 1 = 15 leaves 5 and carries 1, and the final carry goes in front, giving 150. A carry is
    // at most 1, since 9 * 2 + 1 = 19, so one new digit is enough.
    for (; exponent > 0; --exponent) {
        int carry = 0;
        for (auto it = integer.rbegin(); it != integer.rend(); ++it) {
            const int d = *it * 2 + carry;
            *it = d % 10;
            carry = d / 10;
        }
        if (carry != 0) integer.insert(integer.begin(), carry);
    }
    // Halving works from the first digit to the last, and the remainder passes from the integer
    // digits into the fraction, so it must not be reset between the two loops. 5 becomes 2
    // remainder 1, and then 2.5; the next step gives 1.25.
    for (; exponent < 0; ++exponent) {
        int remainder = 0;
        for (int& d : integer) {
            const int current = remainder * 10 + d;
            d = current / 2;
            remainder = current % 2;
        }
        for (int& d : fraction) {
            const int current = remainder * 10 + d;
            d = current / 2;
            remainder = current % 2;
        }
        // A remainder of 1 is worth 10 in the next place, and 10 / 2 = 5 leaves nothing over. One
        // appended digit therefore keeps each step exact.
        if (remainder != 0) fraction.push_back(5);
    }
    std::string text;
    // Halving leaves zeros at the front of the integer digits, as the list never gets shorter;
    // they are skipped here, and a value below 1 gets its single "0" afterwards.
    for (const int d : integer) {
        if (!text.empty() || d != 0) text += static_cast<char>('0' + d);
    }
    if (text.empty()) text = "0";
    while (!fraction.empty() && fraction.back() == 0) fraction.pop_back();
    if (!fraction.empty()) {
        text += '.';
        for (const int d : fraction) text += static_cast<char>('0' + d);
    }
    return text;
}

// For finite words only: field 255 would be computed as an ordinary number. Field 0 has no
// implicit bit and shares the exponent -149 with field 1 (1 - 150). For 0x3F800000 the field is
// 127, so 2^23 * 2^-23 gives "1". The sign comes from the bit, not the value, so 0x80000000 gives
// "-0".
std::string Reference_Single(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFF;
    const std::string sign = (word >> 31) != 0 ? "-" : "";
    if (field == 0) return sign + Reference_Decimal(fraction, -149);
    return sign + Reference_Decimal(fraction | 0x800000u, static_cast<int>(field) - 150);
}

// Twelve chosen edge words, then random finite ones up to 3000 in all. The fixed seed yields the
// same words on each run, so a failure can be repeated. Infinities and NaNs are left out because
// Reference_Single cannot express them.
std::vector<std::uint32_t> Sample_Words() {
    std::vector<std::uint32_t> words = {0x00000000, 0x80000000, 0x00000001, 0x007FFFFF,
                                        0x00800000, 0x3DCCCCCD, 0x3F800000, 0x4B800001,
                                        0x7F7FFFFF, 0xFF7FFFFF, 0x42C80000, 0x7149F2CA};
    std::mt19937 random(7);
    while (words.size() < 3000) {
        const std::uint32_t word = random();
        if (Is_Finite_Word(word)) words.push_back(word);
    }
    return words;
}

TEST(Exact_Decimal, SinglesAgreeWithDigitByDigitHalving) {
    for (const std::uint32_t word : Sample_Words()) {
        ASSERT_EQ(Exact_Single_Text(word), Reference_Single(word)) << std::hex << word;
    }
}

// Zero and infinity keep their sign in the text, a NaN loses it: 0xFF800001 is plain "nan".
TEST(Exact_Decimal, NamesTheSpecialClassesAndKnownValues) {
    EXPECT_EQ(Exact_Single_Text(0x3DCCCCCD), "0.100000001490116119384765625");
    EXPECT_EQ(Exact_Single_Text(0x80000000), "-0");
    EXPECT_EQ(Exact_Single_Text(0x7F800000), "inf");
    EXPECT_EQ(Exact_Single_Text(0xFF800000), "-inf");
    EXPECT_EQ(Exact_Single_Text(0x7FC00000), "nan");
    EXPECT_EQ(Exact_Single_Text(0xFF800001), "nan");
    EXPECT_EQ(Exact_Single_Text(0x7F7FFFFF), "340282346638528859811704183484516925440");
}

TEST(Exact_Decimal, HalvesAsBinary16) {
    EXPECT_EQ(Exact_Half_Text(0x3C00), "1");
    EXPECT_EQ(Exact_Half_Text(0x7BFF), "65504");
    EXPECT_EQ(Exact_Half_Text(0x0001), "0.000000059604644775390625");
    EXPECT_EQ(Exact_Half_Text(0x0400), "0.00006103515625");
    EXPECT_EQ(Exact_Half_Text(0x8000), "-0");
    EXPECT_EQ(Exact_Half_Text(0x7C00), "inf");
    EXPECT_EQ(Exact_Half_Text(0xFC00), "-inf");
    EXPECT_EQ(Exact_Half_Text(0x7E00), "nan");
    // Positive finite halves end below 0x7C00, the infinity. A half has 10 fraction bits, so field
    // 1 and the subnormals share the exponent -24: 0x0400 is 1024 * 2^-24 = 2^-14, the
    // 0.00006103515625 above.
    for (std::uint32_t half = 0; half < 0x7C00; half += 37) {
        const std::uint32_t field = half >> 10, fraction = half & 0x3FF;
        const std::string reference = field == 0
                                          ? Reference_Decimal(fraction, -24)
                                          : Reference_Decimal(fraction | 0x400, int(field) - 25);
        ASSERT_EQ(Exact_Half_Text(static_cast<std::uint16_t>(half)), reference) << half;
    }
}

TEST(Shortest_Decimal, KnownValues) {
    EXPECT_EQ(Shortest_Decimal(0x3DCCCCCD), "0.1");
    EXPECT_EQ(Shortest_Decimal(0x7F7FFFFF), "3.4028235e+38");
    // The value is 2^-149, about 1.4e-45, but one digit is enough to read back to this word.
    EXPECT_EQ(Shortest_Decimal(0x00000001), "1e-45");
    EXPECT_EQ(Shortest_Decimal(0x80000000), "-0");
    EXPECT_EQ(Shortest_Decimal(0x42C80000), "100");
    EXPECT_EQ(Shortest_Decimal(0x7149F2CA), "1e+30");
    EXPECT_EQ(Shortest_Decimal(0x507AFC7C), "16843403264");  // a whole number shows all its digits
    EXPECT_EQ(Shortest_Decimal(0xFF800000), "-inf");
    EXPECT_EQ(Shortest_Decimal(0x7FC00001), "nan");
}

// Spread words (i times the golden ratio of 2^32 reach every class in
// proportion) and, in every binade, the words beside its power of two, where
// the gap below narrows and the read-back interval is lopsided.
std::vector<std::uint32_t> Spread_And_Binade_Edges() {
    // The 64-bit product is cut to its low 32 bits. The multiplier is odd, so no two of these
    // 100000 words are equal.
    std::vector<std::uint32_t> words;
    for (std::uint64_t i = 0; i < 100000; ++i)
        words.push_back(static_cast<std::uint32_t>(i * 0x9E3779B9u));
    // Fields 0 and 255 are included, so zeros, subnormals, infinities and NaNs are among the
    // words, and a reference used with them has to handle those too. Fraction 0x7FFFFF of one
    // field is the direct neighbour of fraction 0 of the next.
    for (std::uint32_t field = 0; field < 256; ++field) {
        for (const std::uint32_t fraction :
             {0x000000u, 0x000001u, 0x000002u, 0x7FFFFEu, 0x7FFFFFu}) {
            for (const std::uint32_t sign : {0x00000000u, 0x80000000u}) {
                words.push_back(sign | field << 23 | fraction);
            }
        }
    }
    return words;
}

TEST(Shortest_Decimal, AgreesWithTheBigNumberReadBackOnEveryWord) {
    for (const std::uint32_t word : Spread_And_Binade_Edges()) {
        ASSERT_EQ(Shortest_Decimal(word), reference::Big_Number_Shortest_Decimal(word))
            << std::hex << word;
    }
}

TEST(Exact_Decimal, AgreesWithTheBigNumberPathOnEveryWord) {
    for (const std::uint32_t word : Spread_And_Binade_Edges()) {
        ASSERT_EQ(Exact_Single_Text(word), reference::Big_Number_Exact_Single_Text(word))
            << std::hex << word;
    }
    // All 31744 non-negative finite halves, unlike the digit-by-digit test, which takes every
    // 37th.
    for (std::uint32_t half = 0; half < 0x7C00; ++half) {
        const std::uint32_t field = half >> 10, fraction = half & 0x3FF;
        const Scaled_Decimal value =
            field == 0 ? Dyadic_Decimal(false, Big_Unsigned(fraction), -24)
                       : Dyadic_Decimal(false, Big_Unsigned(fraction | 0x400), int(field) - 25);
        ASSERT_EQ(Exact_Half_Text(static_cast<std::uint16_t>(half)), Plain_Text(value)) << half;
    }
}

#if defined(__cpp_lib_to_chars)
// to_chars without a format or precision writes the shortest text that reads back to the same
// float. It is compiled only where the library announces full to_chars support.
TEST(Shortest_Decimal, AgreesWithTheLibraryFormatter) {
    for (const std::uint32_t word : Sample_Words()) {
        float value = 0;
        std::memcpy(&value, &word, sizeof value);
        char text[64];
        const auto result = std::to_chars(text, text + sizeof text, value);
        // to_chars writes no closing null, so result.ptr marks the end of the text.
        ASSERT_EQ(Shortest_Decimal(word), std::string(text, result.ptr)) << std::hex << word;
    }
}
#endif

TEST(Word_Details, OfOneTenth) {
    const Word_Details details = Details_Of(0x3DCCCCCD);
    EXPECT_EQ(details.exact, "0.100000001490116119384765625");
    EXPECT_EQ(details.shortest, "0.1");
    EXPECT_EQ(details.next_up, 0x3DCCCCCEu);
    EXPECT_EQ(details.next_down, 0x3DCCCCCCu);
    // The exponent field is 123, so the spacing is 2^(123 - 150) = 2^-27.
    EXPECT_EQ(details.ulp, "0.000000007450580596923828125");
    // Field 15 and fraction 0x1CC = 460 give 1 + 460 / 1024. The low half has its sign bit set,
    // field 19 and fraction 205: -16 * (1 + 205 / 1024).
    EXPECT_EQ(details.half_high, "1.44921875");  // 0x3DCC
    EXPECT_EQ(details.half_low, "-19.203125");   // 0xCCCD
    EXPECT_EQ(details.bfloat16, "0.099609375");  // 0x3DCC0000
    EXPECT_EQ(details.bytes_in_memory, "CD CC CC 3D");
    EXPECT_EQ(details.c_unsigned, "0x3DCCCCCDu");
    // The 23 fraction bits 0x4CCCCD, shifted left by one to fill six hex digits, read 99999a.
    EXPECT_EQ(details.c_hex_float, "0x1.99999ap-4f");
    EXPECT_EQ(details.c_decimal, "0.1f");
}

TEST(Word_Details, NeighboursAndUlpAtTheEdgesOfEachClass) {
    struct Edge {
        std::uint32_t word;
        std::optional<std::uint32_t> up, down;
        std::optional<std::string> ulp;
    };
    const std::string tiny = Reference_Decimal(1, -149);
    // The neighbours follow the order of values, not of words: for negative words, up means a
    // smaller word. Both zeros step to the smallest subnormal of either sign, so neither is the
    // other's neighbour, while 0x80000001 steps up to -0. The largest finite single steps up to
    // infinity, and an infinity stays where it is in its outward direction. A NaN has no
    // neighbours, and neither it nor an infinity has a ULP.
    const Edge edges[] = {
        {0x00000000, 0x00000001, 0x80000001, tiny},
        {0x80000000, 0x00000001, 0x80000001, tiny},
        {0x00000001, 0x00000002, 0x00000000, tiny},
        {0x80000001, 0x80000000, 0x80000002, tiny},
        {0x007FFFFF, 0x00800000, 0x007FFFFE, tiny},
        {0x00800000, 0x00800001, 0x007FFFFF, tiny},
        {0x3F800000, 0x3F800001, 0x3F7FFFFF, Reference_Decimal(1, -23)},  // gap above 1.0
        {0x7F7FFFFF, 0x7F800000, 0x7F7FFFFE, Reference_Decimal(1, 104)},
        {0x7F800000, 0x7F800000, 0x7F7FFFFF, std::nullopt},
        {0xFF800000, 0xFF7FFFFF, 0xFF800000, std::nullopt},
        {0x7FC00000, std::nullopt, std::nullopt, std::nullopt},
        {0xFF800001, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Edge& e : edges) {
        const Word_Details details = Details_Of(e.word);
        EXPECT_EQ(details.next_up, e.up) << std::hex << e.word;
        EXPECT_EQ(details.next_down, e.down) << std::hex << e.word;
        EXPECT_EQ(details.ulp, e.ulp) << std::hex << e.word;
    }
}

TEST(Word_Details, CLiteralsReadBackInC) {
    EXPECT_EQ(Hex_Float_Literal(0x3F800000), "0x1p+0f");
    EXPECT_EQ(Hex_Float_Literal(0x80000000), "-0x0p+0f");
    EXPECT_EQ(Hex_Float_Literal(0x00000001), "0x1p-149f");
    EXPECT_EQ(Hex_Float_Literal(0xFF800000), "-INFINITY");
    EXPECT_EQ(Details_Of(0x42C80000).c_decimal, "100.0f");  // "100f" would not be a float
    EXPECT_EQ(Details_Of(0x7149F2CA).c_decimal, "1e+30f");
    EXPECT_EQ(Details_Of(0x7FC00000).c_decimal, "NAN");
    // printf's %a of the same value as a double, plus the suffix.
    for (const std::uint32_t word : Sample_Words()) {
        float value = 0;
        std::memcpy(&value, &word, sizeof value);
        char text[64];
        // Widening to double is exact, so the digits stay the same. A subnormal single is a normal
        // double, which is why its literal is normalised as well: 0x1p-149 rather than a form with
        // a leading 0.
        std::snprintf(text, sizeof text, "%af", static_cast<double>(value));
        ASSERT_EQ(Hex_Float_Literal(word), text) << std::hex << word;
    }
}

TEST(Word_Details, LinesStartTheirValuesInColumn26) {
    const std::vector<std::string> lines = Details_Lines(Details_Of(0x3DCCCCCD));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Exact Value ------------ 0.100000001490116119384765625");
    EXPECT_EQ(lines[2], "Next Up ---------------- 3DCCCCCE  0.10000001");
    EXPECT_EQ(lines[9], "C Literals ------------- 0x3DCCCCCDu  0x1.99999ap-4f  0.1f");
    // Indexes 23 and 24 hold the last dash and the space, so the value begins at index 25, which
    // is column 26 counted from 1.
    for (const std::string& line : lines) EXPECT_EQ(line.substr(23, 2), "- ") << line;
}

}  // namespace
}  // namespace vantrel
