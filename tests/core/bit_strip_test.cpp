/*
 * Checks a strip of 32 one-character captions as a 32-bit word: what is written through the strip
 * must show in the caption store, and what stands in the store must read back through the strip.
 * Each test starts from a fresh store of zeros. Floats enter and leave only as bit patterns, so
 * the comparisons are made on words wherever == on floats would hide a difference.
 */
#include "core/bit_strip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/float_bits.h"

namespace vantrel {
namespace {

// cells stands before strip because members are built in that order and strip is constructed on
// cells.
struct Bit_Strip_Cells : ::testing::Test {
    Array_Caption_Store cells;
    Bit_Strip strip{cells};
};

TEST_F(Bit_Strip_Cells, StartsAsZeroWord) {
    EXPECT_EQ(strip.Get_Integer(), 0u);
    const float x = Single_Of_Bits(strip.Get_Integer());
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(std::signbit(x));
}

TEST_F(Bit_Strip_Cells, SetIntegerWritesEveryCaptionLowBitFirst) {
    strip.Set_Integer(0x80000001);
    for (int n = 0; n < 32; ++n) EXPECT_EQ(cells.Caption(n), (n == 0 || n == 31) ? "1" : "0") << n;
    EXPECT_EQ(strip.Get_Integer(), 0x80000001u);
    EXPECT_TRUE(strip.Bit_Is_One(31));
    EXPECT_TRUE(strip.Bit_Is_One(0));
    EXPECT_FALSE(strip.Bit_Is_One(1));
}

// With every bit set, an index that wrapped around, such as 32 taken as 0, would read true.
TEST_F(Bit_Strip_Cells, BitIsOneOutsideStripIsFalse) {
    strip.Set_Integer(0xFFFFFFFF);
    EXPECT_FALSE(strip.Bit_Is_One(-1));
    EXPECT_FALSE(strip.Bit_Is_One(32));
    EXPECT_FALSE(strip.Bit_Is_One(std::numeric_limits<std::int32_t>::min()));
}

// Compared as words because -0.0f == 0.0f, and a NaN is unequal even to itself.
TEST_F(Bit_Strip_Cells, SinglesGoInBitForBit) {
    strip.Set_Integer(Bits_Of_Single(-0.0f));
    EXPECT_EQ(strip.Get_Integer(), 0x80000000u);
    strip.Set_Integer(Bits_Of_Single(Single_Of_Bits(0x7FC00001u)));
    EXPECT_EQ(strip.Get_Integer(), 0x7FC00001u);
    strip.Set_Integer(Bits_Of_Single(Single_Of_Bits(0x7F800001u)));  // signalling NaN, untouched
    EXPECT_EQ(strip.Get_Integer(), 0x7F800001u);
}

TEST_F(Bit_Strip_Cells, TheWordReadsBackAsItsSingle) {
    strip.Set_Integer(0x00000001);
    EXPECT_EQ(double{Single_Of_Bits(strip.Get_Integer())}, std::ldexp(1.0, -149));
    // The largest finite single; a double holds every single exactly, so == is exact here.
    strip.Set_Integer(0x7F7FFFFF);
    EXPECT_EQ(double{Single_Of_Bits(strip.Get_Integer())},
              340282346638528859811704183484516925440.0);
    for (const std::uint32_t nan : {0x7FC00001u, 0xFFBFFFFFu}) {  // quiet and signalling
        strip.Set_Integer(nan);
        EXPECT_EQ(Bits_Of_Single(Single_Of_Bits(strip.Get_Integer())), nan);
    }
}

TEST_F(Bit_Strip_Cells, ToggleFlipsAndStrangeCaptionReadsZeroThenBecomesZero) {
    strip.Toggle_Bit(31);
    EXPECT_EQ(strip.Get_Integer(), 0x80000000u);
    strip.Toggle_Bit(31);
    EXPECT_EQ(strip.Get_Integer(), 0u);

    // Only the exact caption "1" counts as one, so "1 " reads as zero. Toggling is not the
    // negation of that reading: "x" reads 0, yet becomes "0", not "1".
    cells.Set_Caption(5, "x");
    cells.Set_Caption(6, "1 ");
    EXPECT_EQ(strip.Get_Integer(), 0u);
    EXPECT_FALSE(strip.Bit_Is_One(5));
    strip.Toggle_Bit(5);
    EXPECT_EQ(cells.Caption(5), "0");
}

TEST(Choose_Text, PicksByFlag) {
    EXPECT_EQ(Choose_Text(true, "1", "0"), "1");
    EXPECT_EQ(Choose_Text(false, "1", "0"), "0");
}

}  // namespace
}  // namespace vantrel
