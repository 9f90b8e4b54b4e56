// Integer to Float and Float to Integer: the edges of exactness and of range,
// with the flags their traces show, and a sweep against the plain C++ casts.
#include "ops/conversion_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/caption_store.h"
#include "core/float_bits.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"

namespace vantrel {
namespace {

// For a failing case, after repeats before, since a failed conversion leaves the word alone.
struct Case {
    const char* name;
    std::uint32_t before;
    bool succeeds;
    std::uint32_t after;
    unsigned flags;
};

// A single has 24 significant bits, so from 2^24 to 2^25 the singles lie 2 apart. 16777217 is
// halfway between 4B800000 and 4B800001 and goes to the even 4B800000; 16777219 is halfway between
// 4B800001 and 4B800002 and goes up to 4B800002. Toward integers the fraction is cut off, not
// rounded, and a lost fraction counts as inexact.
TEST(Conversion_Commands, EdgesOfExactnessAndRange) {
    const Case cases[] = {
        {"itof", 0x01000000, true, 0x4B800000, 0},              // 2^24
        {"itof", 0x01000001, true, 0x4B800000, kFlag_Inexact},  // 2^24 + 1, tie to even
        {"itof", 0x01000003, true, 0x4B800002, kFlag_Inexact},  // 2^24 + 3, tie up to even
        {"itof", 0x02000000, true, 0x4C000000, 0},              // 2^25
        {"itof", 0x80000000, true, 0xCF000000, 0},              // -2^31
        {"itof", 0x7FFFFFFF, true, 0x4F000000, kFlag_Inexact},  // 2^31 - 1 rounds to 2^31
        {"itof", 0xFFFFFFFF, true, 0xBF800000, 0},              // -1
        {"itof", 0x00000000, true, 0x00000000, 0},
        {"ftoi", 0xC0600000, true, 0xFFFFFFFD, kFlag_Inexact},   // -3.5 -> -3
        {"ftoi", 0x3F7FFFFF, true, 0x00000000, kFlag_Inexact},   // 0.99999994 -> 0
        {"ftoi", 0x80000001, true, 0x00000000, kFlag_Inexact},   // a negative denormal
        {"ftoi", 0x80000000, true, 0x00000000, 0},               // -0 -> 0
        {"ftoi", 0xCF000000, true, 0x80000000, 0},               // -2^31 fits
        {"ftoi", 0x4EFFFFFF, true, 0x7FFFFF80, 0},               // the largest single below 2^31
        {"ftoi", 0x4F000000, false, 0x4F000000, kFlag_Invalid},  // 2^31
        {"ftoi", 0xCF000001, false, 0xCF000001, kFlag_Invalid},  // below -2^31
        {"ftoi", 0x7F800000, false, 0x7F800000, kFlag_Invalid},
        {"ftoi", 0x7FC00000, false, 0x7FC00000, kFlag_Invalid},
    };
    for (const Case& c : cases) {
        Array_Caption_Store cells;
        Bit_Strip strip(cells);
        strip.Set_Integer(c.before);
        const Command_Trace trace = Run_Traced(*Find_Command(c.name), strip);
        EXPECT_EQ(!trace.failed, c.succeeds) << c.name << ' ' << std::hex << c.before;
        // Compared on failure too, which proves that the strip still holds the old word.
        EXPECT_EQ(strip.Get_Integer(), c.after) << c.name << ' ' << std::hex << c.before;
        EXPECT_EQ(trace.flags, c.flags) << c.name << ' ' << std::hex << c.before;
    }
}

TEST(Conversion_Commands, FailureNamesItsReasonInTheTrace) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(0x7FC00000);
    const Command_Trace trace = Run_Traced(*Find_Command("ftoi"), strip);
    // The trace shows the first line of the command's reason; the second line, after the carriage
    // return, is left out.
    EXPECT_EQ(Trace_Text(trace), "ftoi 7FC00000 failed (invalid): Cannot convert to Integer");
    // ftoi counts as a float command although its kind is not Float_Operation.
    EXPECT_TRUE(Is_Float_Command(trace.command->kind));
}

TEST(Conversion_Commands, PropertyAgreeWithTheLanguageCastsOverRandomWords) {
    // The fixed seed gives the same words on each run, so a failing word can be found again.
    std::mt19937 random(31);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t word = random();
        // The same 32 bits read as two's complement: FFFFFFFF becomes -1.
        const auto as_integer = static_cast<std::int32_t>(word);
        const Conversion_Outcome to_float = Integer_To_Float_Outcome(word);
        // int -> double is exact, double -> float rounds once: an independent nearest single.
        const float reference = static_cast<float>(static_cast<double>(as_integer));
        EXPECT_EQ(*to_float.word, Bits_Of_Single(reference)) << std::hex << word;
        // A double holds both the rounded single and the integer exactly, so they differ just when
        // the rounding lost something.
        EXPECT_EQ(to_float.inexact, static_cast<double>(reference) != as_integer);

        const float value = Single_Of_Bits(word);
        const Conversion_Outcome to_integer = Float_To_Integer_Outcome(word);
        // -2147483904 is CF000001, the next single below -2^31, so the strict comparison still
        // lets -2^31 itself through. At the top 2^31 is already too large, and the largest single
        // below it is 2147483520.
        const bool in_range =
            std::isfinite(value) && value > -2147483904.0f && value < 2147483648.0f;
        ASSERT_EQ(to_integer.word.has_value(), in_range) << std::hex << word;
        // The cast below is undefined for a value out of range or a NaN, so those words must leave
        // the loop first.
        if (!in_range) continue;
        const auto truncated = static_cast<std::int32_t>(value);
        EXPECT_EQ(*to_integer.word, static_cast<std::uint32_t>(truncated)) << std::hex << word;
        // Casting back is exact here: a single of 2^23 or more has no fraction to lose, and a
        // smaller integer fits in 24 bits. -3.5 becomes -3, and -3.0 differs from -3.5, so it is
        // inexact.
        EXPECT_EQ(to_integer.inexact, static_cast<float>(truncated) != value) << std::hex << word;
    }
}

}  // namespace
}  // namespace vantrel
