/*
 * Checks the arithmetic of Extended against results worked out by hand, and its power-of-ten
 * tables against exact big-integer arithmetic. An Extended stands for significand / 2^63 *
 * 2^exponent with a separate sign, so expected values are spelled as bit patterns and compared for
 * equality, with no tolerance. The table test relies on Nearest_Power_Of_Ten, which calls neither
 * Multiply nor Divide and so cannot repeat a rounding error of theirs.
 */
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/float_string.h"
#include "tests/decimal_reference/extended_decimal.h"

namespace vantrel {
namespace {

// 1 + k * 2^-63 for small k: bit 63 and the low bits of the significand.
constexpr Extended One_Plus_Ulps(std::uint64_t k) {
    // k must stay below 2^63, since a larger k would merge into bit 63, the leading 1.
    return {(std::uint64_t{1} << 63) | k, 0, false};
}

TEST(Extended, ProductsRoundToNearestWithTiesToEven) {
    constexpr Extended kTen = Extended_Of_Integer(10);
    constexpr Extended kTenth = {0xCCCCCCCCCCCCCCCD, -4, false};  // 0.1 rounded up
    EXPECT_EQ(Multiply(kTen, kTenth), Extended_Of_Integer(1));    // 1 + 2^-66, below half an ulp
    // (1 + 3 * 2^-32)^2 = 1 + 6 * 2^-32 + 4.5 ulps: a tie, to the even 4.
    EXPECT_EQ(Multiply(One_Plus_Ulps(3ull << 31), One_Plus_Ulps(3ull << 31)),
              One_Plus_Ulps((6ull << 31) + 4));
    // (1 + 2^-63)(1 + 2^-62) = 1 + 3 ulps + 2^-125: 3 ulps.
    EXPECT_EQ(Multiply(One_Plus_Ulps(1), One_Plus_Ulps(2)), One_Plus_Ulps(3));
    // All ones times all ones carries into the next binade only by rounding.
    const Extended most = {~std::uint64_t{0}, 0, true};
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1, so the high word is 0xFF...FE and the low word is 1, far
    // below half. The two minus signs cancel.
    EXPECT_EQ(Multiply(most, most), (Extended{0xFFFFFFFFFFFFFFFE, 1, false}));
    // A zero product keeps exponent 0 but still takes the combined sign.
    EXPECT_EQ(Multiply(Extended{}, most), (Extended{0, 0, true}));
}

TEST(Extended, QuotientsRoundToNearestWithTiesToEven) {
    const Extended one = Extended_Of_Integer(1), three = Extended_Of_Integer(3);
    EXPECT_EQ(Divide(one, three), (Extended{0xAAAAAAAAAAAAAAAB, -2, false}));  // 2/3 ulp: up
    EXPECT_EQ(Divide(Extended_Of_Integer(2), three), (Extended{0xAAAAAAAAAAAAAAAB, -1, false}));
    EXPECT_EQ(Divide(Extended_Of_Integer(4), three), (Extended{0xAAAAAAAAAAAAAAAB, 0, false}));
    EXPECT_EQ(Divide(Extended_Of_Integer(5), three),
              (Extended{0xD555555555555555, 0, false}));  // 1/3: down
    // Exact quotients stay exact, also when the dividend's significand is the larger.
    EXPECT_EQ(Divide(Extended_Of_Integer(~std::uint64_t{0}), Extended_Of_Integer(2)),
              (Extended{~std::uint64_t{0}, 62, false}));
    // -10 is -1.25 * 2^3 and 4 is 1.0 * 2^2, so the quotient keeps the significand and gets
    // exponent 3 - 2 = 1.
    const Extended minus_ten = {0xA000000000000000, 3, true};
    EXPECT_EQ(Divide(minus_ten, Extended_Of_Integer(4)), (Extended{0xA000000000000000, 1, true}));
}

TEST(Extended, RoundToIntegerTiesToEven) {
    struct Case {
        Extended x;
        std::uint64_t whole;
    };
    // Lowering the exponent halves without rounding: 5 is 1.25 * 2^2, so half_of(5) is 1.25 * 2^1
    // = 2.5.
    auto half_of = [](std::uint64_t odd) {  // odd / 2
        Extended x = Extended_Of_Integer(odd);
        --x.exponent;
        return x;
    };
    // The case built from 2^63 - 1 is 2^62 - 0.5, a tie whose even neighbour is 2^62, so rounding
    // up must carry through all the ones into a higher exponent.
    const Case kCases[] = {
        {half_of(1), 0},
        {half_of(3), 2},
        {half_of(5), 2},
        {half_of(7), 4},
        {{0xC000000000000000, -2, false}, 0},  // 0.375
        {{0xC000000000000000, -1, false}, 1},  // 0.75
        {{0xFFFFFFFFFFFFFFFF, -1, false}, 1},  // just below 1
        {half_of((std::uint64_t{1} << 63) - 1), std::uint64_t{1} << 62},
        {Extended_Of_Integer(123456789), 123456789},
    };
    for (const Case& c : kCases) {
        const Extended rounded = Round_To_Integer(c.x);
        EXPECT_EQ(rounded, Extended_Of_Integer(c.whole)) << std::hex << c.x.significand;
        EXPECT_EQ(Round_To_Whole_Magnitude(c.x), c.whole) << std::hex << c.x.significand;
    }
    // Ties are judged on the magnitude, so -2.5 goes to -2.
    Extended minus = half_of(5);
    minus.negative = true;
    EXPECT_EQ(Round_To_Integer(minus), (Extended{0x8000000000000000, 1, true}));
}

TEST(Extended, SinglesWidenExactly) {
    EXPECT_EQ(Extended_Of_Single(0x3F800000), Extended_Of_Integer(1));
    // Denormals come out normalized: the lowest fraction bit weighs 2^-149, and 0x400000 of them
    // make 2^-127.
    EXPECT_EQ(Extended_Of_Single(0x00000001), (Extended{std::uint64_t{1} << 63, -149, false}));
    EXPECT_EQ(Extended_Of_Single(0x80400000), (Extended{std::uint64_t{1} << 63, -127, true}));
    EXPECT_EQ(Extended_Of_Single(0x7F7FFFFF), (Extended{0xFFFFFF0000000000, 127, false}));
    EXPECT_EQ(Extended_Of_Single(0x80000000), (Extended{0, 0, true}));
}

// 10^k in base 2^32, exactly; returns the nearest extended value (ties to even).
Extended Nearest_Power_Of_Ten(int k) {
    std::vector<std::uint32_t> limbs = {1};  // least significant first
    for (int i = 0; i < k; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs) {
            // The product cannot overflow: a limb is below 2^32 and the carry is at most 9.
            const std::uint64_t v = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    // Positions below bit 0 read as zero, which pads powers shorter than 64 bits: for k = 0 the
    // single 1 is shifted up to bit 63.
    auto bit = [&](long n) { return n < 0 ? 0u : (limbs[n / 32] >> (n % 32)) & 1u; };
    long top = static_cast<long>(limbs.size()) * 32 - 1;
    while (bit(top) == 0) --top;
    std::uint64_t significand = 0;
    for (long n = top; n > top - 64; --n) significand = (significand << 1) | bit(n);
    bool sticky = false;
    // Bit top - 64 is the half bit, so only the bits under it decide whether the rest is more than
    // a tie.
    for (long n = top - 65; n >= 0; --n) sticky = sticky || bit(n) != 0;
    Extended x = {significand, static_cast<std::int32_t>(top), false};
    const bool half = bit(top - 64) != 0;
    if (half && (sticky || (significand & 1) != 0)) {
        // An all-ones significand wraps to 0 when rounded up, so it becomes 2^63 with the next
        // exponent.
        if (++x.significand == 0) x = {std::uint64_t{1} << 63, x.exponent + 1, false};
    }
    return x;
}

TEST(Extended, PowerOfTenTablesAreTheNearestValues) {
    // Powers up to 10^27 are exact, because 5^27 needs 63 bits; from 10^28 on the entries depend
    // on rounding.
    for (int k = 0; k < 32; ++k) EXPECT_EQ(kPowers_Of_Ten_Fine[k], Nearest_Power_Of_Ten(k)) << k;
    EXPECT_EQ(kTen_To_The_32, Nearest_Power_Of_Ten(32));
    for (int j = 0; j < 16; ++j) {
        EXPECT_EQ(kPowers_Of_Ten_Middle[j], Nearest_Power_Of_Ten(32 * j)) << 32 * j;
    }
    for (int j = 0; j < 10; ++j) {
        EXPECT_EQ(kPowers_Of_Ten_Coarse[j], Nearest_Power_Of_Ten(512 * j)) << 512 * j;
    }
}

}  // namespace
}  // namespace vantrel
