#include "core/bit_strip.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

namespace vantrel {
namespace {

struct BitStripTest : ::testing::Test {
    Array_Caption_Store cells;
    Bit_Strip strip{cells};
};

TEST_F(BitStripTest, StartsAsZeroWord) {
    EXPECT_EQ(strip.Get_Integer(), 0u);
    const long double x = strip.Get_Float();
    EXPECT_EQ(x, 0.0L);
    EXPECT_FALSE(std::signbit(x));
}

TEST_F(BitStripTest, SetIntegerWritesEveryCaptionLowBitFirst) {
    strip.Set_Integer(0x80000001);
    for (int n = 0; n < 32; ++n) EXPECT_EQ(cells.Caption(n), (n == 0 || n == 31) ? "1" : "0") << n;
    EXPECT_EQ(strip.Get_Integer(), 0x80000001u);
    EXPECT_TRUE(strip.Bit_Is_One(31));
    EXPECT_TRUE(strip.Bit_Is_One(0));
    EXPECT_FALSE(strip.Bit_Is_One(1));
}

TEST_F(BitStripTest, BitIsOneOutsideStripIsFalse) {
    strip.Set_Integer(0xFFFFFFFF);
    EXPECT_FALSE(strip.Bit_Is_One(-1));
    EXPECT_FALSE(strip.Bit_Is_One(32));
    EXPECT_FALSE(strip.Bit_Is_One(std::numeric_limits<std::int32_t>::min()));
}

TEST_F(BitStripTest, SetFloatKeepsEveryPatternBitForBit) {
    strip.Set_Float(-0.0f);
    EXPECT_EQ(strip.Get_Integer(), 0x80000000u);
    strip.Set_Float(std::bit_cast<float>(0x7FC00001u));
    EXPECT_EQ(strip.Get_Integer(), 0x7FC00001u);
    strip.Set_Float(std::bit_cast<float>(0x7F800001u));  // signalling NaN, stored untouched
    EXPECT_EQ(strip.Get_Integer(), 0x7F800001u);
}

TEST_F(BitStripTest, GetFloatWidensExactly) {
    strip.Set_Integer(0x00000001);
    EXPECT_EQ(strip.Get_Float(), std::ldexp(1.0L, -149));
    strip.Set_Integer(0x7F7FFFFF);
    EXPECT_EQ(strip.Get_Float(), 340282346638528859811704183484516925440.0L);
}

TEST_F(BitStripTest, WideningSignallingNaNRaisesInvalidQuietNaNDoesNot) {
    std::feclearexcept(FE_ALL_EXCEPT);
    strip.Set_Integer(0x7FC00000);
    (void)strip.Get_Float();
    EXPECT_FALSE(std::fetestexcept(FE_INVALID));
    strip.Set_Integer(0xFFBFFFFF);
    (void)strip.Get_Float();
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST_F(BitStripTest, ToggleFlipsAndStrangeCaptionReadsZeroThenBecomesZero) {
    strip.Toggle_Bit(31);
    EXPECT_EQ(strip.Get_Integer(), 0x80000000u);
    strip.Toggle_Bit(31);
    EXPECT_EQ(strip.Get_Integer(), 0u);

    cells.Set_Caption(5, "x");
    cells.Set_Caption(6, "1 ");
    EXPECT_EQ(strip.Get_Integer(), 0u);
    EXPECT_FALSE(strip.Bit_Is_One(5));
    strip.Toggle_Bit(5);
    EXPECT_EQ(cells.Caption(5), "0");
}

TEST(ChooseText, PicksByFlag) {
    EXPECT_EQ(Choose_Text(true, "1", "0"), "1");
    EXPECT_EQ(Choose_Text(false, "1", "0"), "0");
}

}  // namespace
}  // namespace vantrel
