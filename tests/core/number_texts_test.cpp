/*
 * Checks decimal and hexadecimal integer texts at the ends of their ranges and widths.
 */
#include "core/number_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantrel {
namespace {

std::string Decimal_String(std::int64_t value) {
    std::string text;
    Append_Decimal(text, value);
    return text;
}

TEST(Decimal_String, SignedRangeEnds) {
    EXPECT_EQ(Decimal_String(0), "0");
    EXPECT_EQ(Decimal_String(4294967295), "4294967295");
    EXPECT_EQ(Decimal_String(-2147483648LL), "-2147483648");
    EXPECT_EQ(Decimal_String(-127), "-127");
    // This value has no positive counterpart in 64 bits, so negating it as a signed number before
    // taking digits would overflow.
    EXPECT_EQ(Decimal_String(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(Hex_String, PadsButNeverCuts) {
    EXPECT_EQ(Hex_String(0, 8), "00000000");
    EXPECT_EQ(Hex_String(0xA, 8), "0000000A");
    EXPECT_EQ(Hex_String(0xFFFFFFFF, 8), "FFFFFFFF");
    EXPECT_EQ(Hex_String(0xFFFFFF, 6), "FFFFFF");
    // The width is a minimum: three digits stay whole although two were asked for.
    EXPECT_EQ(Hex_String(0x123, 2), "123");
    EXPECT_EQ(Hex_String(0, 1), "0");
    EXPECT_EQ(Hex_String(0xFEDCBA9876543210ULL, 16), "FEDCBA9876543210");
}

}  // namespace
}  // namespace vantrel
