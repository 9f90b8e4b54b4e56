// The preview of Enter Value, line by line: what the text gives, how it was
// read where a reader may not expect it, and the rounding it cost.
#include "core/value_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

// Each text is parsed under the default rules and the parse result goes straight to Value_Preview,
// so a change in either can fail here. The lists are compared whole, so a missing, extra or
// reordered line fails too.
TEST(Value_Preview, SaysWhatTheTextGivesAndHowItWasRead) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* text;
        // Expected lines in order: the word with its form, then a note if there is one, then the
        // stored value and rounding. An exact value stops at "stored exactly"; plain integers and
        // the infinity have no stored value line.
        Lines lines;
    } cases[] = {
        {"0.1",
         {"Word: 3DCCCCCD (decimal real)", "Stored value: 0.100000001490116119384765625",
          "Rounding error: +0.000000001490116119384765625 (rounded up)", "Relative error: 1.49e-8",
          "Error in ULPs: +0.2"}},
        {"100",
         {"Word: 00000064 (integer)",
          "integer 100; as a single this word is a denormal (1.4e-43); type 100.0 for the float"}},
        {"100.0",
         {"Word: 42C80000 (decimal real)", "Stored value: 100",
          "Rounding error: 0 (stored exactly)"}},
        {"-0",
         {"Word: 80000000 (decimal real)", "-0 is negative zero, the single -0.0 (0 is +0)",
          "Stored value: -0", "Rounding error: 0 (stored exactly)"}},
        {"0", {"Word: 00000000 (integer)"}},
        {"10000000000",
         {"Word: 501502F9 (decimal real)",
          "past the integers (-2147483648 to 4294967295): read as a decimal real",
          "Stored value: 10000000000", "Rounding error: 0 (stored exactly)"}},
        {"0x1p+128f",
         {"Word: 7F800000 (hex float)",
          "past the largest single: C reads this literal as infinity"}},
        {"0x", {"hex word: no hex digits after 0x"}},
    };
    for (const auto& c : cases) {
        // A refused text is not skipped: for "0x" the error is the only line.
        EXPECT_EQ(Value_Preview(Parse_Typed_Value(c.text)), c.lines) << c.text;
    }
}

}  // namespace
}  // namespace vantrel
