// The IEEE flags of every float command on words of each class, and, on
// x86-64, the flags of the rational commands against the processor's own
// single-precision arithmetic (SSE detects tininess after rounding too).
#include "ops/float_flags.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <random>

namespace vantrel {
namespace {

// Short names keep the rows of the table on one line; the flags combine with a bitwise or.
constexpr unsigned kI = kFlag_Invalid, kZ = kFlag_Divide_By_Zero, kO = kFlag_Overflow,
                   kU = kFlag_Underflow, kX = kFlag_Inexact;

struct Trace_Case {
    const char* command;
    std::uint32_t before;
    bool failed;
    std::uint32_t after;  // the word after it; the word before when it failed
    unsigned flags;
};

// Each call has cells of its own, so no word or flag carries over between cases. The name must
// exist in the table, because the pointer is dereferenced at once.
Command_Trace Trace(const char* name, std::uint32_t word) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(word);
    return Run_Traced(*Find_Command(name), strip);
}

// An exact zero operand and a negative one fail differently: ln of either zero is a division by
// zero, ln of -1 is invalid. The square root of -0 is -0 with no flag. Underflow needs a result
// that is both tiny and inexact, so 00000002 halved raises nothing while 00000001 halved raises
// underflow and inexact. Half of 00FFFFFF is 7FFFFF.8 units of 2^-149: it rounds up to 00800000,
// but at 24 bits it is exact and still below 2^-126, hence tiny.
TEST(Float_Flags, TraceOfEachCommandOnEachClassOfWord) {
    const Trace_Case cases[] = {
        // add 1.0: zero, normal, denormal, ties, infinities, NaNs
        {"fadd1", 0x00000000, false, 0x3F800000, 0},
        {"fadd1", 0x3F800000, false, 0x40000000, 0},
        {"fadd1", 0x3DCCCCCD, false, 0x3F8CCCCD, kX},
        {"fadd1", 0x00000001, false, 0x3F800000, kX},  // inexact, but the result is not tiny
        {"fadd1", 0x4B800000, false, 0x4B800000, kX},  // 16777217 ties to even
        {"fadd1", 0xBF800000, false, 0x00000000, 0},
        {"fadd1", 0x7F800000, false, 0x7F800000, 0},
        {"fadd1", 0xFF800000, false, 0xFF800000, 0},
        {"fadd1", 0x7FC00000, false, 0x7FC00000, 0},
        {"fadd1", 0x7F800001, true, 0x7F800001, kI},
        {"fsub1", 0x3F800000, false, 0x00000000, 0},
        {"fsub1", 0x80000001, false, 0xBF800000, kX},
        // multiply and divide by 10.0
        {"fmul10", 0x3DCCCCCD, false, 0x3F800000, kX},
        {"fmul10", 0x00000001, false, 0x0000000A, 0},  // tiny but exact: no underflow
        {"fmul10", 0x7DCCCCCC, false, 0x7F7FFFFF, 0},  // 0xCCCCCC * 10 = 0xFFFFFF * 8: exact
        {"fmul10", 0x7DCCCCCD, true, 0x7DCCCCCD, kO | kX},
        {"fmul10", 0xFDCCCCCD, true, 0xFDCCCCCD, kO | kX},
        {"fdiv10", 0x3F800000, false, 0x3DCCCCCD, kX},
        {"fdiv10", 0x41200000, false, 0x3F800000, 0},
        {"fdiv10", 0x00000001, false, 0x00000000, kU | kX},
        {"fdiv10", 0x0000000F, false, 0x00000002, kU | kX},
        {"fdiv10", 0xFFBFFFFF, true, 0xFFBFFFFF, kI},
        // multiply and divide by 2.0
        {"fmul2", 0x7F000000, true, 0x7F000000, kO | kX},
        {"fmul2", 0x00400000, false, 0x00800000, 0},
        {"fdiv2", 0x00000001, false, 0x00000000, kU | kX},
        {"fdiv2", 0x80000001, false, 0x80000000, kU | kX},
        {"fdiv2", 0x00000002, false, 0x00000001, 0},
        {"fdiv2", 0x00800000, false, 0x00400000, 0},
        {"fdiv2", 0x00800001, false, 0x00400000, kU | kX},
        // rounds up to the smallest normal, yet tiny once rounded to 24 bits: underflow
        {"fdiv2", 0x00FFFFFF, false, 0x00800000, kU | kX},
        // negate
        {"fneg", 0x3F800000, false, 0xBF800000, 0},
        {"fneg", 0x7FC00000, false, 0xFFC00000, 0},
        {"fneg", 0x7F800001, true, 0x7F800001, kI},
        // square root
        {"fsqrt", 0x40800000, false, 0x40000000, 0},
        {"fsqrt", 0x40000000, false, 0x3FB504F3, kX},
        {"fsqrt", 0x00000001, false, 0x1A3504F3, kX},
        {"fsqrt", 0x00000002, false, 0x1A800000, 0},  // 2^-148: an exact root
        {"fsqrt", 0x80000000, false, 0x80000000, 0},
        {"fsqrt", 0x7F800000, false, 0x7F800000, 0},
        {"fsqrt", 0xBF800000, true, 0xBF800000, kI},
        {"fsqrt", 0x80000001, true, 0x80000001, kI},
        {"fsqrt", 0xFF800000, true, 0xFF800000, kI},
        // square
        {"fsquare", 0x40400000, false, 0x41100000, 0},
        {"fsquare", 0x3FB504F3, false, 0x3FFFFFFF, kX},
        {"fsquare", 0x5F7FFFFF, false, 0x7F7FFFFE, kX},
        {"fsquare", 0x5F800000, true, 0x5F800000, kO | kX},
        {"fsquare", 0x1A000000, false, 0x00000000, kU | kX},
        {"fsquare", 0x1A000001, false, 0x00000001, kU | kX},
        {"fsquare", 0xFF800000, false, 0x7F800000, 0},
        // invert
        {"finv", 0x40000000, false, 0x3F000000, 0},
        {"finv", 0x40400000, false, 0x3EAAAAAB, kX},
        {"finv", 0x00000000, true, 0x00000000, kZ},
        {"finv", 0x80000000, true, 0x80000000, kZ},
        {"finv", 0x00200000, true, 0x00200000, kO | kX},
        {"finv", 0x00200001, false, 0x7F7FFFF8, kX},
        {"finv", 0x7F7FFFFF, false, 0x00200000, kU | kX},
        {"finv", 0x7F000000, false, 0x00400000, 0},  // 2^-127 exactly: tiny but exact
        {"finv", 0xFF800000, false, 0x80000000, 0},
        // e^x
        {"fexp", 0x00000000, false, 0x3F800000, 0},
        {"fexp", 0x80000000, false, 0x3F800000, 0},
        {"fexp", 0x3F800000, false, 0x402DF854, kX},
        {"fexp", 0xC2AE0000, false, 0x00B33687, kX},  // e^-87 is still normal
        {"fexp", 0xC2CFF1B4, false, 0x00000001, kU | kX},
        {"fexp", 0xFF7FFFFF, false, 0x00000000, kU | kX},
        {"fexp", 0x42B17218, true, 0x42B17218, kO | kX},
        {"fexp", 0x7F800000, true, 0x7F800000, kI},
        {"fexp", 0xFF800000, true, 0xFF800000, kI},
        {"fexp", 0x7FC00000, false, 0x7FC00000, 0},
        // ln
        {"fln", 0x3F800000, false, 0x00000000, 0},
        {"fln", 0x41200000, false, 0x40135D8E, kX},
        {"fln", 0x00000001, false, 0xC2CE8ED0, kX},
        {"fln", 0x00000000, true, 0x00000000, kZ},
        {"fln", 0x80000000, true, 0x80000000, kZ},
        {"fln", 0xBF800000, true, 0xBF800000, kI},
        {"fln", 0xFF800000, true, 0xFF800000, kI},
        {"fln", 0x7F800000, false, 0x7F800000, 0},
        // presets: exact or rounded
        {"f0", 0x7F800001, false, 0x00000000, 0},
        {"f1", 0x12345678, false, 0x3F800000, 0},
        {"f0.1", 0x00000000, false, 0x3DCCCCCD, kX},
        {"fpi", 0x00000000, false, 0x40490FDB, kX},
        {"fe", 0x00000000, false, 0x402DF854, kX},
        {"fphi", 0x00000000, false, 0x3FCF1BBD, kX},
        // integer commands raise nothing
        {"iadd1", 0xFFFFFFFF, false, 0x00000000, 0},
        {"not", 0x7F800001, false, 0x807FFFFE, 0},
    };
    for (const Trace_Case& c : cases) {
        // The lookup is checked here because Trace dereferences it; a misspelt name ends the test
        // instead of crashing it.
        ASSERT_NE(Find_Command(c.command), nullptr) << c.command;
        const Command_Trace trace = Trace(c.command, c.before);
        EXPECT_EQ(trace.failed, c.failed) << c.command << " " << std::hex << c.before;
        // Checked for failed rows too, where the word after must equal the word before.
        EXPECT_EQ(trace.after, c.after) << c.command << " " << std::hex << c.before;
        EXPECT_EQ(trace.flags, c.flags) << c.command << " " << std::hex << c.before;
    }
}

TEST(Float_Flags, NamesAndTraceText) {
    // The names come in a fixed order, whatever the order of the bits in the call: invalid,
    // divide_by_zero, overflow, underflow, inexact.
    EXPECT_EQ(Flag_Names(kO | kX), (std::vector<std::string_view>{"overflow", "inexact"}));
    EXPECT_EQ(Flag_Names(kI | kZ | kU),
              (std::vector<std::string_view>{"invalid", "divide_by_zero", "underflow"}));
    EXPECT_TRUE(Flag_Names(0).empty());
    // A success shows both words and its flags, with the word none when there are none. A failure
    // puts the flags in brackets and then the first line of the reason.
    EXPECT_EQ(Trace_Text(Trace("fsqrt", 0x40000000)), "fsqrt 40000000 -> 3FB504F3  flags: inexact");
    EXPECT_EQ(Trace_Text(Trace("fmul2", 0x3F800000)), "fmul2 3F800000 -> 40000000  flags: none");
    EXPECT_EQ(Trace_Text(Trace("finv", 0x00000000)),
              "finv 00000000 failed (divide_by_zero): Cannot invert in Floating Point");
}

#if defined(__x86_64__) && defined(FE_UNDERFLOW)
// Copying the bytes keeps the bits as they are; reading the integer through a float pointer would
// break the aliasing rules.
float As_Float(std::uint32_t word) {
    float value = 0;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// The command in single precision on SSE, with the flags it raised.
unsigned Hardware_Flags(const char* name, std::uint32_t word, std::uint32_t& result) {
    // volatile makes the compiler load the operand and do the arithmetic at run time, between
    // clearing and reading the flags. Otherwise it could compute the result beforehand or move it,
    // and the flags would be missing.
    volatile float x = As_Float(word);
    volatile float r = 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    // As a string_view the name is compared by its characters; comparing the plain pointers with
    // literals would compare addresses.
    const std::string_view n = name;
    if (n == "fadd1") r = x + 1.0f;
    if (n == "fsub1") r = x - 1.0f;
    if (n == "fmul10") r = x * 10.0f;
    if (n == "fdiv10") r = x / 10.0f;
    if (n == "fmul2") r = x * 2.0f;
    if (n == "fdiv2") r = x / 2.0f;
    if (n == "fsquare") r = x * x;
    if (n == "finv") r = 1.0f / x;
    // The cast reads the volatile operand as a plain float, and the float overload of sqrt keeps
    // the root in single precision.
    if (n == "fsqrt") r = std::sqrt(static_cast<float>(x));
    // The flags are read before anything else happens that could raise one.
    const int raised = std::fetestexcept(FE_ALL_EXCEPT);
    const float stored = r;
    std::memcpy(&result, &stored, sizeof result);
    unsigned flags = 0;
    // The processor's bits differ from the model's by platform header, so they are translated one
    // at a time and not compared directly.
    if (raised & FE_INVALID) flags |= kI;
    if (raised & FE_DIVBYZERO) flags |= kZ;
    if (raised & FE_OVERFLOW) flags |= kO;
    if (raised & FE_UNDERFLOW) flags |= kU;
    if (raised & FE_INEXACT) flags |= kX;
    return flags;
}

// fexp and fln are left out because the processor has no single SSE instruction to compare them
// with. fneg is left out too.
TEST(Float_Flags, RationalCommandsAgreeWithTheProcessor) {
    // The seed is fixed, so each run tests the same words.
    std::mt19937 random(3);
    for (const char* name :
         {"fadd1", "fsub1", "fmul10", "fdiv10", "fmul2", "fdiv2", "fsquare", "finv", "fsqrt"}) {
        for (int i = 0; i < 4000; ++i) {
            std::uint32_t word = random();
            // The mask keeps the sign, the fraction and the lowest exponent bit, so the exponent
            // field is 0 or 1. Plain random words would seldom land there.
            if (i % 4 == 0) word &= 0x80FFFFFFu;  // denormals and the smallest normals
            // The exponent field becomes 0xFD, a size from 2^126 up to 2^127. Multiplying by 10 or
            // squaring overflows there, and the inverse is at or below 2^-126, where underflow
            // begins.
            if (i % 4 == 1) word = (word & 0x807FFFFFu) | 0x7E800000u;  // near overflow
            // Infinities and NaNs have their exponent bits all set and are skipped; the table
            // above covers them.
            if ((word & 0x7F800000u) == 0x7F800000u) continue;
            std::uint32_t expected = 0;
            const unsigned hardware = Hardware_Flags(name, word, expected);
            const Command_Trace trace = Trace(name, word);
            // The processor has no failure: it stores an infinity or a NaN where the command keeps
            // the old word. So on failure the results are not compared, and one of the three flags
            // that go with such a result must be up.
            if (trace.failed) {
                EXPECT_NE(hardware & (kI | kZ | kO), 0u) << name << " " << std::hex << word;
            } else {
                EXPECT_EQ(trace.after, expected) << name << " " << std::hex << word;
            }
            // Flags must match exactly, on failure as well. The first difference ends the test, so
            // one wrong rule does not print thousands of words.
            ASSERT_EQ(trace.flags, hardware) << name << " " << std::hex << word;
        }
    }
    // Hardware_Flags leaves the flags of its last operation raised; clearing them gives later
    // tests in the same process a fresh start.
    std::feclearexcept(FE_ALL_EXCEPT);
}
#endif

}  // namespace
}  // namespace vantrel
