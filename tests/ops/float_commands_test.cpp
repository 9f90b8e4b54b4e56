/*
 * Checks what the float commands and presets do to a word, bit for bit, so that the sign of a zero
 * and the payload of a NaN count too. Apply puts a word on a fresh strip, runs one command and
 * returns the new word or kFails; Expect_All runs rows of such calls. Round_To_Single is also
 * tested directly, from double and from Extended. The remaining tests look at the floating-point
 * environment a command leaves behind, the x87 precision and the text of the error box.
 */
#include "ops/float_commands.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>

#include "core/float_settings.h"
#include "ops/command_table.h"
#include "ops/float_model.h"

namespace vantrel {
namespace {

// This is itself a possible word, so no row may use it for the result of a command that succeeds.
constexpr std::uint32_t kFails = 0xDEADBEEF;  // marks an expected failure in the tables

// Runs one command on `word`; returns the new word, or kFails when it failed
// (after checking that the word stayed bit for bit).
std::uint32_t Apply(const char* name, std::uint32_t word) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(word);
    const Command* command = Find_Command(name);
    EXPECT_NE(command, nullptr) << name;
    // EXPECT_NE lets the function go on, and the ASSERT macros cannot be used in a function that
    // returns a value, so the null pointer needs a return of its own.
    if (command == nullptr) return 0;
    // run returns whether the command succeeded; the result itself is read from the strip.
    if (command->run(strip)) return strip.Get_Integer();
    EXPECT_EQ(strip.Get_Integer(), word) << name << " changed the word while failing";
    return kFails;
}

struct Case {
    const char* command;
    std::uint32_t word;
    std::uint32_t expected;
};

void Expect_All(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(Apply(c.command, c.word), c.expected)
            << c.command << " on " << std::hex << c.word;
    }
}

// One representative word per class, and the outcome table by command.
constexpr std::uint32_t kPlus_Zero = 0x00000000, kMinus_Zero = 0x80000000, kFinite = 0x40400000,
                        kPlus_Inf = 0x7F800000, kMinus_Inf = 0xFF800000, kQuiet_NaN = 0xFFC00001,
                        kSignalling_NaN = 0x7F800001;

// Signalling NaNs have no column because the twelve operations all fail on them; that is checked
// after the inner loop. The quiet NaN passes through unchanged except in fneg, which flips its
// sign bit: FFC00001 becomes 7FC00001.
TEST(Float_Operations, OutcomeTableOverTheWordClasses) {
    // The mark has the bit pattern of a NaN that no row expects as a real result, so it cannot be
    // confused with one.
    const std::uint32_t U = 0xFFFFFFFE;  // "unchanged": written back as it was
    struct Row {
        const char* command;
        std::uint32_t plus_zero, minus_zero, finite /* 3.0 */, plus_inf, minus_inf, quiet_nan;
    };
    const Row kTable[] = {
        {"fadd1", 0x3F800000, 0x3F800000, 0x40800000, U, U, U},
        {"fsub1", 0xBF800000, 0xBF800000, 0x40000000, U, U, U},
        {"fmul10", U, U, 0x41F00000, U, U, U},
        {"fdiv10", U, U, 0x3E99999A, U, U, U},
        {"fmul2", U, U, 0x40C00000, U, U, U},
        {"fdiv2", U, U, 0x3FC00000, U, U, U},
        {"fneg", kMinus_Zero, kPlus_Zero, 0xC0400000, kMinus_Inf, kPlus_Inf, 0x7FC00001},
        {"fsqrt", U, U, 0x3FDDB3D7, U, kFails, U},
        {"fsquare", kPlus_Zero, kPlus_Zero, 0x41100000, U, kPlus_Inf, U},
        {"finv", kFails, kFails, 0x3EAAAAAB, kPlus_Zero, kMinus_Zero, U},
        {"fexp", 0x3F800000, 0x3F800000, 0x41A0AF2E, kFails, kFails, U},
        {"fln", kFails, kFails, 0x3F8C9F54, U, kFails, U},
    };
    // The order must match the outcome columns below, since both arrays are read with the same
    // index.
    const std::uint32_t kWords[] = {kPlus_Zero, kMinus_Zero, kFinite,
                                    kPlus_Inf,  kMinus_Inf,  kQuiet_NaN};
    for (const Row& row : kTable) {
        const std::uint32_t outcomes[] = {row.plus_zero, row.minus_zero, row.finite,
                                          row.plus_inf,  row.minus_inf,  row.quiet_nan};
        for (int i = 0; i < 6; ++i) {
            // For fmul2 on minus zero the row says U, so the expected word is the input 80000000
            // itself.
            const std::uint32_t expected = outcomes[i] == U ? kWords[i] : outcomes[i];
            EXPECT_EQ(Apply(row.command, kWords[i]), expected)
                << row.command << " on " << std::hex << kWords[i];
        }
        EXPECT_EQ(Apply(row.command, kSignalling_NaN), kFails) << row.command;
        // The second signalling NaN is negative and has its fraction bits set except bit 22, the
        // quiet bit; the first is positive with just the lowest bit set.
        EXPECT_EQ(Apply(row.command, 0xFFBFFFFF), kFails) << row.command;
    }
}

// Neighbouring words stand on the two sides of a limit. 5F800000 is 2^64, whose square 2^128 is
// too large, while the word before it squares to 7F7FFFFE. 00200000 is 2^-128, whose inverse is
// 2^128 again, and 00200001 is the first word above it that can be inverted. Downward there is no
// failure: fexp goes from the smallest denormal to zero.
TEST(Float_Operations, SizeLimitsOnBothSides) {
    Expect_All({
        {"fmul10", 0x7DCCCCCC, 0x7F7FFFFF},  {"fmul10", 0x7DCCCCCD, kFails},
        {"fmul10", 0xFDCCCCCD, kFails},      {"fmul2", 0x7EFFFFFF, 0x7F7FFFFF},
        {"fmul2", 0x7F000000, kFails},       {"fmul2", 0xFF000000, kFails},
        {"fsquare", 0x5F7FFFFF, 0x7F7FFFFE}, {"fsquare", 0x5F800000, kFails},
        {"fsquare", 0xDF800000, kFails},     {"finv", 0x00200001, 0x7F7FFFF8},
        {"finv", 0x00200000, kFails},        {"finv", 0x80000001, kFails},
        {"finv", 0x7F7FFFFF, 0x00200000},    {"fexp", 0x42B17217, 0x7F7FFF84},
        {"fexp", 0x42B17218, kFails},        {"fexp", 0x7F7FFFFF, kFails},
        {"fexp", 0xC2CFF1B4, 0x00000001},    {"fexp", 0xC2CFF1B5, 0x00000000},
        {"fexp", 0xFF7FFFFF, 0x00000000},    {"fadd1", 0x7F7FFFFF, 0x7F7FFFFF},
    });
}

// The midpoint between FLT_MAX and 2^128 rounds up to infinity: an overflow.
TEST(Float_Operations, RoundingToSingleOverflowsAtTheMidpoint) {
    // Just below 2^128 - 2^103 rounds down to FLT_MAX; the midpoint itself rounds up.
    constexpr Float_Outcome kMax = {false, 0x7F7FFFFF};
    // This is the largest double below the midpoint 0x1.FFFFFFp127.
    EXPECT_EQ(Round_To_Single(0x1.FFFFFEFFFFFFFp127), kMax);
    EXPECT_EQ(Round_To_Single(-0x1.FFFFFFp127), kFloat_Failure);
    EXPECT_EQ(Round_To_Single(0x1.FFFFFFp127), kFloat_Failure);
    // The top 24 bits of the significand are kept and 40 are dropped. 7FFFFFFFFF is just under
    // half a unit and rounds down; 8000000000 in the next line is exactly half and carries up to
    // 2^128.
    EXPECT_EQ(Round_To_Single(Extended{0xFFFFFF7FFFFFFFFF, 127, false}), kMax);
    EXPECT_EQ(Round_To_Single(Extended{0xFFFFFF8000000000, 127, false}), kFloat_Failure);
    EXPECT_EQ(Round_To_Single(Extended{0x8000000000000000, 128, true}), kFloat_Failure);
    // An infinity from an infinite operand is no overflow.
    EXPECT_EQ(Round_To_Single(-std::numeric_limits<double>::infinity()),
              (Float_Outcome{false, 0xFF800000}));
}

// The significand has its unit bit at bit 63, so kOne with exponent 0 is 1.0. Rounding to a normal
// single drops 40 bits, which makes 1 << 39 half a unit and 3 << 39 one and a half, a tie that
// goes up to the even 2. Below 2^-126 the unit stays at 2^-149 and more bits are dropped: kOne at
// exponent -150 is half a unit and goes to 0, and one more bit in the significand takes it to 1.
TEST(Float_Operations, ExtendedRoundsToSingleDenormalsIncluded) {
    struct Case {
        Extended value;
        std::uint32_t word;
    };
    constexpr std::uint64_t kOne = std::uint64_t{1} << 63;
    const Case kCases[] = {
        {{kOne, 0, false}, 0x3F800000},
        {{kOne | (std::uint64_t{1} << 39), 0, false}, 0x3F800000},     // tie: to even
        {{kOne | (std::uint64_t{3} << 39), 0, false}, 0x3F800002},     // tie: to even, up
        {{kOne | (std::uint64_t{1} << 39) | 1, 0, true}, 0xBF800001},  // above the tie
        {{~std::uint64_t{0}, -127, false}, 0x00800000},                // rounds up to normal
        {{kOne, -149, false}, 0x00000001},
        {{kOne, -150, false}, 0x00000000},  // 2^-150: tie to 0
        {{kOne | 1, -150, false}, 0x00000001},
        {{~std::uint64_t{0}, -151, true}, 0x80000000},
        {{kOne | (std::uint64_t{1} << 62), -149, false}, 0x00000002},  // 1.5 units: to even
        {{kOne, -1000, false}, 0x00000000},
        {{0, 0, true}, 0x80000000},
    };
    for (const Case& c : kCases) {
        // Rounding to zero is a result and not a failure, so the outcome starts with false even
        // for 2^-1000, and a zero keeps its sign.
        EXPECT_EQ(Round_To_Single(c.value), (Float_Outcome{false, c.word}))
            << std::hex << c.value.significand << " " << std::dec << c.value.exponent;
    }
}

// Denormal words count units of 2^-149, so 0000000F divided by 10 is 1.5 units and goes to the
// even 2, while 1 divided by 2 is half a unit and goes to 0. 1A000000 is 2^-75, whose square is
// the same tie at 2^-150; the next word lies above it and gives 1. ln of the stored e gives
// 3F7FFFFF, not 1.0, because that single is a little smaller than e.
TEST(Float_Operations, RoundsToEvenAndUnderflowsGradually) {
    Expect_All({
        {"fadd1", 0x3F800000, 0x40000000},   {"fadd1", 0xBF800000, 0x00000000},
        {"fadd1", 0x80000000, 0x3F800000},   {"fadd1", 0x4B800000, 0x4B800000},
        {"fadd1", 0x4B800001, 0x4B800002},   {"fadd1", 0x00000001, 0x3F800000},
        {"fsub1", 0x3F800000, 0x00000000},   {"fsub1", 0x00000000, 0xBF800000},
        {"fmul10", 0x3DCCCCCD, 0x3F800000},  {"fmul10", 0x00000001, 0x0000000A},
        {"fdiv10", 0x3F800000, 0x3DCCCCCD},  {"fdiv10", 0x00000001, 0x00000000},
        {"fdiv10", 0x0000000F, 0x00000002},  {"fdiv2", 0x00000001, 0x00000000},
        {"fdiv2", 0x80000001, 0x80000000},   {"fdiv2", 0x00000003, 0x00000002},
        {"fdiv2", 0x00800000, 0x00400000},   {"fmul2", 0x00400000, 0x00800000},
        {"fneg", 0x7FC00000, 0xFFC00000},    {"fsqrt", 0x40000000, 0x3FB504F3},
        {"fsqrt", 0x40800000, 0x40000000},   {"fsqrt", 0x80000000, 0x80000000},
        {"fsqrt", 0x80000001, kFails},       {"fsqrt", 0xBF800000, kFails},
        {"fsqrt", 0x00000001, 0x1A3504F3},   {"fsquare", 0x3FB504F3, 0x3FFFFFFF},
        {"fsquare", 0x1A000000, 0x00000000}, {"fsquare", 0x1A000001, 0x00000001},
        {"finv", 0xC0000000, 0xBF000000},    {"fexp", 0xBF800000, 0x3EBC5AB2},
        {"fexp", 0x41200000, 0x46AC14EE},    {"fln", 0x3F800000, 0x00000000},
        {"fln", 0x402DF854, 0x3F7FFFFF},     {"fln", 0x41200000, 0x40135D8E},
        {"fln", 0x00000001, 0xC2CE8ED0},     {"fln", 0x7F7FFFFF, 0x42B17218},
        {"fln", 0xBF800000, kFails},
    });
}

// Presets succeed even over a signalling NaN, on which the operations fail, because the old word
// does not matter to them.
TEST(Float_Presets, WriteTheirWordsOverAnything) {
    Expect_All({
        {"f0", kSignalling_NaN, 0x00000000},
        {"f1", kSignalling_NaN, 0x3F800000},
        {"f0.1", 0x12345678, 0x3DCCCCCD},
        {"fphi", 0xFFFFFFFF, 0x3FCF1BBD},
        {"fe", 0x00000000, 0x402DF854},
        {"fpi", 0x00000000, 0x40490FDB},
    });
    EXPECT_EQ(Apply("fexp", 0x3F800000), Apply("fe", 0));  // e is e^1
}

TEST(Float_Model, EnvironmentIsCleanAfterEveryCommandAndFailureDoesNotLinger) {
    // The whole table is walked, integer commands included, with words that make some commands
    // overflow, divide by zero or meet a signalling NaN.
    for (const Command& command : Commands()) {
        for (const std::uint32_t word :
             {kPlus_Zero, kFinite, kPlus_Inf, kSignalling_NaN, 0x7F7FFFFFu}) {
            Array_Caption_Store cells;
            Bit_Strip strip(cells);
            strip.Set_Integer(word);
#if defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
            // Cleared first, so that a flag found afterwards was raised by this command. Where the
            // platform has no such flags, the commands are run without these checks.
            std::feclearexcept(FE_ALL_EXCEPT);
            (void)command.run(strip);
            EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << command.cli_name;
            // Later commands count on rounding to nearest, so no command may leave another mode
            // set.
            EXPECT_EQ(std::fegetround(), FE_TONEAREST) << command.cli_name;
#else
            (void)command.run(strip);
#endif
        }
    }
    // A failure followed by a success: the second command must not report the failure of the
    // first.
    EXPECT_EQ(Apply("finv", 0), kFails);
    EXPECT_EQ(Apply("fadd1", 0), 0x3F800000u);
}

#if defined(__x86_64__)
// Bits 8 and 9 of the x87 control word set the precision: 0x200 is 53 bits, 0x300 is 64.
TEST(Float_Model, SettingsRestoreTheFull64BitSignificand) {
    // The x87 cross-check of the tests needs precision control at 64 bits; a
    // lower setting left by anyone is undone by the start-up settings.
    unsigned short control = 0;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    // Both bits are cleared before 0x200 is set, so the other settings of the control word stay as
    // they were.
    const unsigned short lowered = static_cast<unsigned short>((control & ~0x300) | 0x200);
    __asm__ volatile("fldcw %0" : : "m"(lowered));
    Establish_Float_Settings();
    __asm__ volatile("fnstcw %0" : "=m"(control));
    // Other bits are masked out, since this test is about precision alone.
    EXPECT_EQ(control & 0x300, 0x300);
}
#endif

TEST(Error_Box, SixLinesWithCarriageReturns) {
    // Five carriage returns part six lines, of which the second and fifth are empty. The command's
    // own reason supplies the third and fourth, so its single carriage return is part of the
    // count.
    EXPECT_EQ(Error_Box_Text(Find_Command("finv")->reason),
              "ERROR\r\rCannot invert in Floating Point\r"
              "Number was probably zero, Infinite or NaN\r\rCurrent value not changed.");
}

}  // namespace
}  // namespace vantrel
