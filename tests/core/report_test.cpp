/*
 * Checks the report built from a 32-bit word: its captioned lines, its colour swatch and the
 * pieces they are made of. The helpers put the word into a Bit_Strip, run Build_Report and hand
 * back the lines or the swatch, and Value then picks one line by its caption. Whole reports are
 * compared for ten and zero; other words are checked by line count and selected values. The last
 * test fills one Report twice, which requires a rebuild to leave nothing of the longer report
 * within the counted lines.
 */
#include "core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/worked_reports.h"

namespace vantrel {
namespace {

std::vector<std::string> Lines_Of(std::uint32_t word, char separator = '.') {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(word);
    Report report;
    Build_Report(strip, report, separator);
    // Only the first line_count entries belong to the report. They are copied, so the result
    // outlives the local Report.
    return {report.lines.begin(), report.lines.begin() + report.line_count};
}

Swatch Swatch_Of(std::uint32_t word) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(word);
    Report report;
    Build_Report(strip, report, '.');
    return report.swatch;
}

// The value of the line with this caption, or "<none>".
std::string Value(const std::vector<std::string>& lines, std::string_view caption) {
    for (const std::string& line : lines) {
        // The blank after the caption rules out a longer word that merely begins with it. Values
        // start at column 25: 23 columns of caption and dashes with a blank between them, then a
        // blank on either side of nothing more than the value's edge.
        if (line.starts_with(caption) && line[caption.size()] == ' ') return line.substr(25);
    }
    return "<none>";
}

TEST(Report, WorkedExampleTen) {
    const std::vector<std::string>& expected = test_support::kTen_Report_Lines;
    EXPECT_EQ(Lines_Of(0x41200000), expected);
    const Swatch swatch = Swatch_Of(0x41200000);
    // Red is bits 16 to 23 of the word, here 0x20 = 32; the top byte 0x41 plays no part in the
    // colour.
    EXPECT_EQ(swatch.red, 32);
    EXPECT_EQ(swatch.green, 0);
    EXPECT_EQ(swatch.blue, 0);
    EXPECT_TRUE(swatch.white_text);
}

TEST(Report, WorkedExampleZeroAndItsFileBytes) {
    const std::vector<std::string>& expected = test_support::kZero_Report_Lines;
    EXPECT_EQ(Lines_Of(0), expected);

    Array_Caption_Store cells;
    // No integer is set on this strip, so the test also requires a new strip to read as zero.
    const Report report = Build_Report(Bit_Strip(cells));
    EXPECT_EQ(Report_Text(report), test_support::Report_File_Bytes(expected));
}

TEST(Report, SingleLinesPerClass) {
    // The count follows the class of the word: 11 lines for normal numbers, 10 for denormals and
    // negative zero, which have no exponent line, and 9 for infinities and NaNs, which also lack
    // the scientific line.
    struct Case {
        std::uint32_t word;
        std::size_t line_count;
        const char* single;
        const char* scientific;
        const char* exponent;
    };
    // The literals are split after \xD7 because a hex escape takes in every hex digit that
    // follows, and the 2 of "2^" would become part of it. Denormals are written with 2^(-127) and
    // their top fraction bit before the point: word 1 has its 1 in the 22nd place, and 2^-22 *
    // 2^-127 = 2^-149.
    const Case kCases[] = {
        {0x80000000, 10, "-Zero", "-0.0", "<none>"},
        {0x7F800000, 9, "+Infinite", "<none>", "<none>"},
        {0xFF800000, 9, "-Infinite", "<none>", "<none>"},
        {0x7FC00000, 9, "+NaN (Not-A-Number)", "<none>", "<none>"},
        {0xFFFFFFFF, 9, "-NaN (Not-A-Number)", "<none>", "<none>"},
        {0x7F800001, 9, "+NaN (Not-A-Number)", "<none>", "<none>"},
        {0x3F800000, 11, "+1",
         "+1.0\xD7"
         "2^(0)",
         "127(biased) - 127(bias) = 0(true exponent)"},
        {0x00800000, 11, "+1.17549435082229E-38",
         "+1.0\xD7"
         "2^(-126)",
         "1(biased) - 127(bias) = -126(true exponent)"},
        {0x7F7FFFFF, 11, "+3.40282346638529E38",
         "+1.11111111111111111111111\xD7"
         "2^(127)",
         "254(biased) - 127(bias) = 127(true exponent)"},
        {0x00000001, 10, "+1.40129846432482E-45 (DeNormal)",
         "+0.0000000000000000000001\xD7"
         "2^(-127)",
         "<none>"},
        {0x00400000, 10, "+5.87747175411144E-39 (DeNormal)",
         "+1.0\xD7"
         "2^(-127)",
         "<none>"},
        {0x80000001, 10, "-1.40129846432482E-45 (DeNormal)",
         "-0.0000000000000000000001\xD7"
         "2^(-127)",
         "<none>"},
        {0xC0490FDB, 11, "-3.14159274101257",
         "-1.10010010000111111011011\xD7"
         "2^(1)",
         "128(biased) - 127(bias) = 1(true exponent)"},
        {0x3FA00000, 11, "+1.25",
         "+1.01\xD7"
         "2^(0)",
         "127(biased) - 127(bias) = 0(true exponent)"},
    };
    for (const Case& c : kCases) {
        const auto lines = Lines_Of(c.word);
        // The failing word is added to each message of this pass, since the expectations below do
        // not name it.
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        EXPECT_EQ(lines.size(), c.line_count);
        EXPECT_EQ(Value(lines, "Single Precision"), c.single);
        EXPECT_EQ(Value(lines, "Binary Scientific"), c.scientific);
        EXPECT_EQ(Value(lines, "Exponent (of 2)"), c.exponent);
    }
    const auto negative_zero = Lines_Of(0x80000000);
    EXPECT_EQ(Value(negative_zero, "Unsigned Integer"), "2147483648");
    EXPECT_EQ(Value(negative_zero, "Signed Integer"), "-2147483648");
    // All 32 bits set read as -1 in two's complement.
    EXPECT_EQ(Value(Lines_Of(0xFFFFFFFF), "Signed Integer"), "-1");
}

TEST(Report, SeparatorReachesOnlyTheSingleValue) {
    const auto lines = Lines_Of(0x3FA00000, ',');
    EXPECT_EQ(Value(lines, "Single Precision"), "+1,25");
    EXPECT_EQ(Value(lines, "Binary Scientific"),
              "+1.01\xD7"
              "2^(0)");
}

// White text is used at brightness 128 and no longer at 129. Raising red alone from 0x80 to 0x81
// leaves the brightness at 128, so that colour still gets white text.
TEST(Report, BrightnessThresholdAndIgnoredTopByte) {
    EXPECT_EQ(RGB_Brightness(0x00808080), 128u);
    EXPECT_EQ(RGB_Brightness(0x00818080), 128u);
    EXPECT_EQ(RGB_Brightness(0x00818181), 129u);
    EXPECT_EQ(RGB_Brightness(0xFF000000), 0u);
    EXPECT_TRUE(Swatch_Of(0x00818080).white_text);
    EXPECT_FALSE(Swatch_Of(0x00818181).white_text);
    // The top byte is 0xFF here, yet the answer matches that for 0x00818181.
    EXPECT_FALSE(Swatch_Of(0xFF818181).white_text);
    EXPECT_EQ(Value(Lines_Of(0xFF123456), "HTML Color"), "\"#123456\"");
    EXPECT_EQ(Value(Lines_Of(0x00123456), "HTML Color"), "\"#123456\"");
}

std::string ASCII_Char(std::uint8_t c) {
    std::string text;
    Append_ASCII_Char(text, c);
    return text;
}

std::string Mantissa_Normal(std::uint32_t m, int digits) {
    std::string text;
    Append_Mantissa_Normal(text, m, digits);
    return text;
}

std::string Mantissa_DeNormal(std::uint32_t m, int digits) {
    std::string text;
    Append_Mantissa_DeNormal(text, m, digits);
    return text;
}

TEST(Report, AsciiItemsAreSevenCharactersForEveryByte) {
    // Control characters show their name and others stand in quotes, and blanks fill both up to
    // seven: "HT" takes five, a quoted character four.
    EXPECT_EQ(ASCII_Char(9), "HT     ");
    EXPECT_EQ(ASCII_Char(32), "\" \"    ");
    EXPECT_EQ(ASCII_Char(34), "\"\"\"    ");
    EXPECT_EQ(ASCII_Char(0xD7), "\"\xD7\"    ");
    for (int c = 0; c < 256; ++c) ASSERT_EQ(ASCII_Char(static_cast<std::uint8_t>(c)).size(), 7u);
    for (const std::uint32_t w : {0u, 0x09202200u, 0x7F80FFFFu, 0xFFFFFFFFu}) {
        // Four items of 7 characters and three characters between them make 31. With the 25
        // columns before the value the line is 56 long, so the blanks that pad the last item must
        // be kept.
        EXPECT_EQ(Value(Lines_Of(w), "ASCII Characters").size(), 31u);
        EXPECT_EQ(Lines_Of(w)[7].size(), 56u);
    }
}

// A normal mantissa puts an implied 1 before the point and all 23 bits after it, so 0x200000 gives
// 1.01. A denormal one puts bit 22 before the point, so the same bits give 0.1. Trailing zeros go,
// but one digit stays after the point.
TEST(Report, MantissaTrimKeepsOneDigitAfterThePoint) {
    EXPECT_EQ(Mantissa_Normal(0, 23), "1.0");
    EXPECT_EQ(Mantissa_Normal(0x200000, 23), "1.01");
    EXPECT_EQ(Mantissa_Normal(0x7FFFFF, 23), "1.11111111111111111111111");
    EXPECT_EQ(Mantissa_DeNormal(0x400000, 23), "1.0");
    EXPECT_EQ(Mantissa_DeNormal(0x000001, 23), "0.0000000000000000000001");
    EXPECT_EQ(Mantissa_DeNormal(0x200000, 23), "0.1");
}

TEST(Report, AddLinePadsShortCaptionsAndLeavesLongOnesBare) {
    std::string line;
    Add_Line(line, "Binary Scientific", "x");
    EXPECT_EQ(line, "Binary Scientific ------ x");
    // The line still holds the first result, so this call must replace the text and not append to
    // it. At 23 characters no dash fits, and the value still starts at column 25.
    Add_Line(line, "A caption of 23 chars..", "x");
    EXPECT_EQ(line, "A caption of 23 chars..  x");
}

TEST(Report, RebuildReusesTheSameReportWhole) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    Report report;
    strip.Set_Integer(0x41200000);
    Build_Report(strip, report, '.');
    strip.Set_Integer(0x7F800000);
    Build_Report(strip, report, '.');
    // The first word is a normal number with 11 lines and infinity has 9, so the count has to
    // shrink on reuse.
    EXPECT_EQ(report.line_count, 9);
    EXPECT_EQ(report.Line(8), "Single Precision ------- +Infinite");
}

}  // namespace
}  // namespace vantrel
