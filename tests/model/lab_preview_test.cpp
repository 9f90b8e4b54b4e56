// The lab's preview: what a student sees for the classic examples, and a
// refused operand naming itself.
#include "model/lab_preview.h"

#include <gtest/gtest.h>

namespace vantrel::model {
namespace {

using Op = Lab_Operation;

// Each row gives an operation, x as bits and y and z as text, and the preview must return exactly
// these lines in this order. A "typed" line follows y when it is written in decimal, and none
// follows a hex word. For 1/3 the rounded word is 11184811/2^25. Three times 11184811 is 33554433,
// one more than 2^25, so the error is 1/(3 * 2^25) = 1/100663296, a third of an ULP. Near 2^24 one
// ULP is 2, so an error of -1 reads as -0.5 ULPs.
TEST(Lab_Preview, ClassicExamplesShowOperandsExactResultRoundingAndFlags) {
    const struct {
        Op operation;
        std::uint32_t x;
        const char* y;
        const char* z;
        std::vector<std::string> lines;
    } cases[] = {
        {Op::Add,
         0x3E99999A,
         "0.6",
         "",
         {"x = 3E99999A = 0.300000011920928955078125", "y = 3F19999A = 0.60000002384185791015625",
          "    typed 0.6: rounding error +0.00000002384185791015625 (rounded up)",
          "Exact result: 0.900000035762786865234375",
          "Rounded: 3F666667 = 0.900000035762787 = 0.900000035762786865234375",
          "Rounding: exact, error 0 (0 ULPs)", "Flags: none", "Cancelled bits: 0"}},
        {Op::Divide,
         0x3F800000,
         "3",
         "",
         {"x = 3F800000 = 1", "y = 40400000 = 3", "    typed 3: rounding error 0 (stored exactly)",
          "Exact result: 1/3 = 0.3333333333333333333333333333333333333333...",
          "Rounded: 3EAAAAAB = 0.333333343267441 = 0.3333333432674407958984375",
          "Rounding: up (toward +inf), error +1/100663296 = "
          "0.000000009934107462565104166666666666666666666666... (0.333333 ULPs)",
          "Flags: inexact"}},
        {Op::Add,
         0x4B800000,
         "1",
         "",  // 2^24 + 1: a tie, to even
         {"x = 4B800000 = 16777216", "y = 3F800000 = 1",
          "    typed 1: rounding error 0 (stored exactly)", "Exact result: 16777217",
          "Rounded: 4B800000 = 16777216 = 16777216",
          "Rounding: down (toward -inf), error -1 (-0.5 ULPs)", "Flags: inexact",
          "Cancelled bits: 0"}},
        {Op::Subtract,
         0x3F800001,
         "0x3F800000",
         "",  // 1.0000001 - 1: cancellation
         {"x = 3F800001 = 1.00000011920928955078125", "y = 3F800000 = 1",
          "Exact result: 0.00000011920928955078125",
          "Rounded: 34000000 = 1.19209289550781E-7 = 0.00000011920928955078125",
          "Rounding: exact, error 0 (0 ULPs)", "Flags: none", "Cancelled bits: 23"}},
        {Op::Divide,
         0x3F800000,
         "0",
         "",
         {"x = 3F800000 = 1", "y = 00000000 = 0", "    typed 0: rounding error 0 (stored exactly)",
          "Exact result: none: an infinity or a NaN by rule", "Rounded: 7F800000 = inf",
          "Rounding: exact", "Flags: divide_by_zero"}},
        {Op::Fused_Multiply_Add,
         0x3F800000,
         "0x40000000",
         "0xC0000000",
         {"x = 3F800000 = 1", "y = 40000000 = 2", "z = C0000000 = -2", "Exact result: 0",
          "Rounded: 00000000 = 0 = 0", "Rounding: exact, error 0 (0 ULPs)", "Flags: none"}},
    };
    for (const auto& c : cases) {
        // Several rows share an operation or an x, so a failure is labelled with the text of y.
        SCOPED_TRACE(c.y);
        const Lab_Preview preview = Preview_Lab(c.operation, c.x, c.y, c.z);
        // Stops at a refused operand and prints its error, since the comparisons below mean
        // nothing without a result.
        ASSERT_TRUE(preview.ok) << preview.error;
        EXPECT_EQ(preview.lines, c.lines);
        // Runs the lab again on the words the preview read from y and z, so the result shown
        // cannot drift from what the lab itself computes.
        EXPECT_EQ(preview.result.word, Run_Lab(c.operation, c.x, preview.y, preview.z).word);
    }
}

// Errors start with the operand's name. In the fma call y reads well, so the empty z is the one
// refused. 2,5 is 1.25 * 2^1, which gives 0x40200000 once the comma is passed as the separator.
TEST(Lab_Preview, ARefusedOperandNamesItselfAndTheOperandsFollowTheLabsRules) {
    EXPECT_EQ(Preview_Lab(Op::Add, 0, "0x", "").error, "y: hex word: no hex digits after 0x");
    EXPECT_EQ(Preview_Lab(Op::Fused_Multiply_Add, 0, "1", "").error.substr(0, 3), "z: ");
    EXPECT_TRUE(Preview_Lab(Op::Add, 0, "1", "never read").ok);    // z only for x * y + z
    EXPECT_EQ(Preview_Lab(Op::Add, 0, "2", "").y, 0x40000000u);    // a plain integer is a single
    EXPECT_EQ(Preview_Lab(Op::Add, 0, "0x2", "").y, 0x00000002u);  // a word its bit pattern
    EXPECT_EQ(Preview_Lab(Op::Add, 0, "2,5", "", ',').y, 0x40200000u);  // the report's separator
}

}  // namespace
}  // namespace vantrel::model
