/*
 * Looks integer commands up by name, runs them on a strip of caption cells and compares the word
 * read back with worked values. Apply carries most of the tests and builds a fresh store and strip
 * on each call, so no state passes from one expectation to the next. The digit test and the
 * re-entering bit test hold a strip of their own, because they need several commands, or an odd
 * caption, on the same cells. The square root is checked as a plain function without a strip.
 */
#include "ops/integer_commands.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ops/command_table.h"

namespace vantrel {
namespace {

// Every run starts from the word the run before it left, so "rol" with times = 8 is a rotation by
// eight places. Each run must also report success.
std::uint32_t Apply(std::string_view name, std::uint32_t word, int times = 1) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(word);
    const Command* command = Find_Command(name);
    EXPECT_NE(command, nullptr) << name;
    for (int i = 0; i < times; ++i) EXPECT_TRUE(command->run(strip)) << name;
    return strip.Get_Integer();
}

TEST(Integer_Operations, EdgeWordTable) {
    struct Row {
        const char* command;
        std::uint32_t results[5];
    };
    constexpr std::uint32_t kWords[5] = {0x00000000, 0x00000001, 0x7FFFFFFF, 0x80000000,
                                         0xFFFFFFFF};
    // Results stand in the order of kWords. Products keep the low 32 bits: 10 * 0x7FFFFFFF is 5 *
    // 2^32 - 10, which leaves 0xFFFFFFF6. "asr" and "idiv2" differ only where bit 31 is set:
    // 0x80000000 gives 0xC0000000 with the sign copied in, but 0x40000000 as an unsigned half.
    constexpr Row kTable[] = {
        {"not", {0xFFFFFFFF, 0xFFFFFFFE, 0x80000000, 0x7FFFFFFF, 0x00000000}},
        {"asr", {0x00000000, 0x00000000, 0x3FFFFFFF, 0xC0000000, 0xFFFFFFFF}},
        {"rol", {0x00000000, 0x00000002, 0xFFFFFFFE, 0x00000001, 0xFFFFFFFF}},
        {"ror", {0x00000000, 0x80000000, 0xBFFFFFFF, 0x40000000, 0xFFFFFFFF}},
        {"iadd1", {0x00000001, 0x00000002, 0x80000000, 0x80000001, 0x00000000}},
        {"isub1", {0xFFFFFFFF, 0x00000000, 0x7FFFFFFE, 0x7FFFFFFF, 0xFFFFFFFE}},
        {"imul10", {0x00000000, 0x0000000A, 0xFFFFFFF6, 0x00000000, 0xFFFFFFF6}},
        {"idiv10", {0x00000000, 0x00000000, 0x0CCCCCCC, 0x0CCCCCCC, 0x19999999}},
        {"imul2", {0x00000000, 0x00000002, 0xFFFFFFFE, 0x00000000, 0xFFFFFFFE}},
        {"idiv2", {0x00000000, 0x00000000, 0x3FFFFFFF, 0x40000000, 0x7FFFFFFF}},
        {"ineg", {0x00000000, 0xFFFFFFFF, 0x80000001, 0x80000000, 0x00000001}},
        {"isqrt", {0x00000000, 0x00000001, 0x0000B504, 0x0000B504, 0x0000FFFF}},
        {"isquare", {0x00000000, 0x00000001, 0x00000001, 0x00000000, 0x00000001}},
        {"d7", {0x00000007, 0x00000011, 0xFFFFFFFD, 0x00000007, 0xFFFFFFFD}},
    };
    for (const Row& row : kTable) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Apply(row.command, kWords[i]), row.results[i])
                << row.command << " on " << std::hex << kWords[i];
        }
    }
}

TEST(Integer_Operations, RepeatedShiftsAndRotations) {
    EXPECT_EQ(Apply("rol", 0x12345678, 8), 0x34567812u);
    EXPECT_EQ(Apply("rol", 0x12345678, 32), 0x12345678u);
    EXPECT_EQ(Apply("ror", 0x12345678, 32), 0x12345678u);
    EXPECT_EQ(Apply("asr", 0x80000000, 31), 0xFFFFFFFFu);
    EXPECT_EQ(Apply("idiv2", 0x80000000, 31), 0x00000001u);
}

TEST(Integer_Operations, ShiftsTakeTheReenteringBitFromItsCell) {
    // A cell that is neither "0" nor "1" counts as 0 both in the word and as
    // the bit that re-enters.
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(0x80000001);
    cells.Set_Caption(31, "?");
    // With "1" in that cell the result would be 0x00000003; bit 0 stays clear because the bit that
    // re-enters was read as 0.
    EXPECT_TRUE(Find_Command("rol")->run(strip));
    EXPECT_EQ(strip.Get_Integer(), 0x00000002u);
}

TEST(Integer_Square_Root, LargestRootNotAbove) {
    struct Case {
        std::uint32_t w, root;
    };
    // 0xFFFE0001 is 65535 squared, the largest square that fits in 32 bits, so every word from
    // there up has the root 65535.
    constexpr Case kCases[] = {{15, 3},
                               {16, 4},
                               {0xFFFE0001, 65535},
                               {0xFFFE0000, 65534},
                               {0xFFFFFFFF, 65535},
                               {2147395600, 46340},
                               {2147395599, 46339}};
    for (const Case& c : kCases) EXPECT_EQ(Integer_Square_Root_Of(c.w), c.root) << c.w;
    // Every perfect square and its predecessor, across the whole range.
    for (std::uint64_t k = 1; k <= 65535; ++k) {
        const auto square = static_cast<std::uint32_t>(k * k);
        ASSERT_EQ(Integer_Square_Root_Of(square), k);
        ASSERT_EQ(Integer_Square_Root_Of(square - 1), k - 1);
    }
}

TEST(Digit_Entry, BuildsTheTypedNumberAndWraps) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    for (int d : {1, 2, 3}) Command_Of(Digit_Id(d)).run(strip);
    EXPECT_EQ(strip.Get_Integer(), 123u);
    // 0x19999999 * 10 is 0xFFFFFFFA: adding 5 just fits, adding 6 wraps to 0.
    EXPECT_EQ(Apply("d5", 0x19999999), 0xFFFFFFFFu);
    EXPECT_EQ(Apply("d6", 0x19999999), 0x00000000u);
    EXPECT_EQ(Apply("d7", 5), 57u);
    EXPECT_EQ(Apply("imul10", 0x1999999A), 4u);
}

TEST(Presets, IntegerAndColourWordsIgnoreTheOldWord) {
    struct Case {
        const char* command;
        std::uint32_t word;
    };
    constexpr Case kCases[] = {{"i0", 0},
                               {"i1", 1},
                               {"black", 0},
                               {"blue", 0x000000FF},
                               {"green", 0x0000FF00},
                               {"cyan", 0x0000FFFF},
                               {"red", 0x00FF0000},
                               {"magenta", 0x00FF00FF},
                               {"yellow", 0x00FFFF00},
                               {"white", 0x00FFFFFF}};
    // The old word has bits only in the top byte, which is zero in every expected word, so a
    // preset that kept old bits would show.
    for (const Case& c : kCases) EXPECT_EQ(Apply(c.command, 0xFF000000), c.word) << c.command;
}

}  // namespace
}  // namespace vantrel
