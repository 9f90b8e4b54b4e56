// The integer and flag-free versions against the x87 on a spread of words
// (every word: tests/exhaustive, run by scripts/check_all_words.sh).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "core/float_bits.h"
#include "core/float_string.h"
#include "ops/float_commands.h"
#include "tests/decimal_reference/extended_decimal.h"
#include "tests/x87_reference/x87_float_model.h"
#include "tests/x87_reference/x87_float_string.h"

namespace vantrel {
namespace {

// The 64-bit significand fits long double exactly, so only the power of two needs care: it carries
// 63 fraction bits, so 2^63 with exponent 0 becomes 1.0.
long double Long_Double_Of(const Extended& x) {
    long double value = std::ldexp(static_cast<long double>(x.significand), x.exponent - 63);
    return x.negative ? -value : value;
}

Extended Extended_Of(long double value) {
    struct {
        std::uint64_t significand;
        std::uint16_t sign_exponent;
    } bits{};
    // The format fills 10 bytes; the rest of a long double is padding and must not reach the
    // comparison.
    std::memcpy(&bits, &value, 10);
    // A zero stores exponent 0, which would unbias to -16383, so it is returned with exponent 0
    // and just its sign kept.
    if (bits.significand == 0) return {0, 0, (bits.sign_exponent & 0x8000) != 0};
    return {bits.significand, (bits.sign_exponent & 0x7FFF) - 16383,
            (bits.sign_exponent & 0x8000) != 0};
}

TEST(X87_Cross_Check, PowerOfTenTablesEqualTheLiterals) {
    for (int k = 0; k < 32; ++k) EXPECT_EQ(kPowers_Of_Ten_Fine[k], Extended_Of(x87::kFine[k])) << k;
    // Entry j of the middle table is 10^(32j), so this separate constant must equal entry 1.
    EXPECT_EQ(kTen_To_The_32, Extended_Of(x87::kMiddle[1]));
    for (int j = 0; j < 16; ++j) EXPECT_EQ(kPowers_Of_Ten_Middle[j], Extended_Of(x87::kMiddle[j]));
    for (int j = 0; j < 10; ++j) EXPECT_EQ(kPowers_Of_Ten_Coarse[j], Extended_Of(x87::kCoarse[j]));
}

TEST(X87_Cross_Check, ExtendedStepsRoundAsTheHardware) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        // Random significands, exponents near each other, and a few short ones (exact cases).
        const int shortening = i % 4 == 0 ? 40 : 0;
        // Shifting by 40 both ways leaves 24 significant bits, and setting bit 63 keeps the
        // significand normalised. The cast comes before the subtraction, so exponents run from
        // -100 to 99 without unsigned wrap.
        const Extended a = {(random() >> shortening << shortening) | (std::uint64_t{1} << 63),
                            static_cast<std::int32_t>(random() % 200) - 100, random() % 2 == 0};
        const Extended b = {random() | (std::uint64_t{1} << 63),
                            static_cast<std::int32_t>(random() % 200) - 100, random() % 2 == 0};
        const long double x = Long_Double_Of(a), y = Long_Double_Of(b);
        volatile long double product = x * y, quotient = x / y;
        ASSERT_EQ(Multiply(a, b), Extended_Of(product))
            << std::hex << a.significand << " " << b.significand;
        ASSERT_EQ(Divide(a, b), Extended_Of(quotient))
            << std::hex << a.significand << " " << b.significand;
        // Whole-number rounding around 2^k, where the fraction bits run out.
        Extended c = a;
        // Exponents run from -3 to 66: below -1 the result is zero, and from 63 up the value is
        // already whole.
        c.exponent = static_cast<std::int32_t>(random() % 70) - 3;
        ASSERT_EQ(Round_To_Integer(c), Extended_Of(rintl(Long_Double_Of(c))))
            << std::hex << c.significand;
    }
}

// Every 16411th word (about 260000), plus both sides of every binade.
template <typename Check>
void For_Spread_Words(Check check) {
    // The counter has 64 bits because a 32-bit one could never exceed 0xFFFFFFFF and the loop
    // would not end.
    for (std::uint64_t w = 0; w <= 0xFFFFFFFF; w += 16411) check(static_cast<std::uint32_t>(w));
    for (std::uint32_t e = 0; e < 256; ++e) {
        // With e = 255 these fields give infinity and NaNs, with e = 0 zero and denormals.
        for (const std::uint32_t m : {0u, 1u, 0x400000u, 0x7FFFFFu}) {
            check((e << 23) | m);
            check(0x80000000u | (e << 23) | m);
        }
    }
}

TEST(X87_Cross_Check, ValueTextOfSpreadWords) {
    std::string portable, x87;
    For_Spread_Words([&](std::uint32_t word) {
        portable.clear();
        x87.clear();
        const float single = Single_Of_Bits(word);
        Append_Float_String(portable, single, '.');
        x87::Append_Float_String(x87, static_cast<long double>(single), '.');
        // ASSERT_EQ leaves only the lambda, so the sweep goes on and reports later mismatches too.
        ASSERT_EQ(portable, x87) << std::hex << word;
    });
}

TEST(X87_Cross_Check, FloatOperationsOfSpreadWords) {
    For_Spread_Words([&](std::uint32_t word) {
        for (int i = 0; i < kFloat_Operation_Count; ++i) {
            // The cast relies on the operations being numbered from 0 without gaps.
            const auto operation = static_cast<Float_Operation>(i);
            const Float_Outcome portable = Float_Operation_Outcome(operation, word);
            const Float_Outcome x87 = x87::Operation_Outcome(operation, word);
            ASSERT_EQ(portable.failed, x87.failed) << i << " on " << std::hex << word;
            // Comparing words and not floats tells -0 from +0 and checks NaN payloads.
            ASSERT_EQ(portable.word, x87.word) << i << " on " << std::hex << word;
        }
    });
}

}  // namespace
}  // namespace vantrel
