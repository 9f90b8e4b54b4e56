/*
 * Checks how typed text is read as a bit number: a reading holds either a bit from 0 to 31 or the
 * sentence that tells the user why the text was refused. Each row gives a text and the one or the
 * other.
 */
#include "ops/bit_number.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(Bit_Number, ReadsZeroToThirtyOneAndRefusesTheRestWithAReason) {
    struct Row {
        const char* text;
        int bit;  // -1: refused
        const char* reason;
    };
    // Three kinds of refusal are kept apart: blank text, a number out of range, and text that is
    // no number. The twenty-digit row must count as out of range, so a value too large for an int
    // may neither wrap nor pass for bad text.
    constexpr Row kRows[] = {
        {"0", 0, ""},
        {"31", 31, ""},
        {" 7\t", 7, ""},
        {"\r\n12\f\v", 12, ""},  // the blanks every reader of typed text trims
        {"007", 7, ""},
        {"+5", 5, ""},
        {"-0", 0, ""},
        {"", -1, "Type a bit number from 0 to 31."},
        {"   ", -1, "Type a bit number from 0 to 31."},
        {"32", -1, "32 is out of range: a bit number is 0 to 31."},
        {"-1", -1, "-1 is out of range: a bit number is 0 to 31."},
        {"99999999999999999999", -1,
         "99999999999999999999 is out of range: a bit number is 0 to 31."},
        {"3 1", -1, "3 1 is not a number: type 0 to 31."},
        {"0x1F", -1, "0x1F is not a number: type 0 to 31."},
        {"-", -1, "- is not a number: type 0 to 31."},
        {"\xD9\xA3", -1, "\xD9\xA3 is not a number: type 0 to 31."},  // Arabic-Indic three
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.text);
        const Bit_Number_Reading reading = Read_Bit_Number(row.text);
        if (row.bit >= 0) {
            // The check has to stop the test here, because the next line dereferences the
            // optional.
            ASSERT_TRUE(reading.bit.has_value()) << reading.reason;
            EXPECT_EQ(*reading.bit, row.bit);
        } else {
            EXPECT_FALSE(reading.bit.has_value());
            EXPECT_EQ(reading.reason, row.reason);
        }
    }
}

}  // namespace
}  // namespace vantrel
