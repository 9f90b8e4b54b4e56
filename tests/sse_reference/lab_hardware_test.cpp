// The lab and the conversions against the x86-64 hardware: words and IEEE
// flags of addss, subss, mulss, divss and vfmadd (where the processor has FMA),
// cvtsi2ss and cvttss2si. A NaN result matches any quiet NaN: the hardware's
// default NaN and its choice among NaN operands are its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "ops/conversion_commands.h"
#include "ops/float_flags.h"
#include "ops/lab_operation.h"
#include "tests/sse_reference/sse_reference.h"

namespace vantrel {
namespace {

using Op = Lab_Operation;

constexpr Op kBinary[] = {Op::Add, Op::Subtract, Op::Multiply, Op::Divide};

// One word of each edge class, both signs.
std::vector<std::uint32_t> Edge_Words() {
    const std::uint32_t magnitudes[] = {
        0x00000000,  // zero
        0x00000001,  // smallest denormal
        0x00000003,  // a denormal with a tie when halved
        0x007FFFFF,  // largest denormal
        0x00800000,  // smallest normal
        0x00800001,  // just above it
        0x01000000,  // 2^-125: halved twice lands on the denormals
        0x3F800000,  // 1
        0x3F800001,  // 1 + ULP: cancels against 1
        0x3FC00000,  // 1.5
        0x40400000,  // 3: thirds do not end
        0x3DCCCCCD,  // 0.1
        0x4B800000,  // 2^24: + 1 is a tie
        0x33800000,  // 2^-24: 1 + it is a tie
        0x4CBEBC20,  // 1e8
        0x5F800000,  // 2^64: square overflows
        0x7F000000,  // 2^127: doubled overflows
        0x7F7FFFFF,  // largest finite
        0x7F7FFFFE,
        0x7F800000,  // infinity
        0x7FC00000,  // quiet NaN
        0x7FC12345,  // quiet NaN with a payload
        0x7F800001,  // signalling NaN
        0x7FA00000,  // signalling NaN with a high payload
    };
    std::vector<std::uint32_t> words;
    for (const std::uint32_t magnitude : magnitudes) {
        words.push_back(magnitude);
        words.push_back(magnitude | 0x80000000u);
    }
    return words;
}

std::string Describe(Op operation, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %08X %08X %08X",
                  std::string(Lab_Operation_Name(operation)).c_str(), x, y, z);
    return text;
}

// Empty when the lab agrees with the hardware.
std::string Difference(Op operation, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    const Lab_Result lab = Run_Lab(operation, x, y, z);
    const sse::Hardware_Result hardware = sse::Run(operation, x, y, z);
    const bool words_match = Is_Nan_Word(hardware.word)
                                 ? Is_Nan_Word(lab.word) && (lab.word & 0x00400000u) != 0
                                 : lab.word == hardware.word;
    if (words_match && lab.flags == hardware.flags) return "";
    char text[96];
    std::snprintf(text, sizeof text, ": lab %08X flags %02X, hardware %08X flags %02X", lab.word,
                  lab.flags, hardware.word, hardware.flags);
    return Describe(operation, x, y, z) + text;
}

class Lab_Hardware : public ::testing::Test {
  protected:
    std::vector<std::string> differences_;
    void Check(Op operation, std::uint32_t x, std::uint32_t y, std::uint32_t z = 0) {
        std::string difference = Difference(operation, x, y, z);
        if (!difference.empty() && differences_.size() < 20) differences_.push_back(difference);
    }
    void TearDown() override {
        for (const std::string& difference : differences_) ADD_FAILURE() << difference;
    }
};

TEST_F(Lab_Hardware, EveryPairOfEdgeClassesAgrees) {
    const std::vector<std::uint32_t> words = Edge_Words();
    for (const Op operation : kBinary) {
        for (const std::uint32_t x : words) {
            for (const std::uint32_t y : words) Check(operation, x, y);
        }
    }
}

TEST_F(Lab_Hardware, EveryTripleOfEdgeClassesAgreesWithFusedMultiplyAdd) {
    if (!sse::Has_Fma()) GTEST_SKIP() << "this processor has no FMA";
    const std::vector<std::uint32_t> words = Edge_Words();
    for (const std::uint32_t x : words) {
        for (const std::uint32_t y : words) {
            for (const std::uint32_t z : words) Check(Op::Fused_Multiply_Add, x, y, z);
        }
    }
}

// Random words with exponents near each other's, or near the sum or
// difference that makes products and quotients overflow or underflow.
std::uint32_t Near(std::mt19937& random, int field) {
    std::uniform_int_distribution<int> spread(-26, 26);
    const int f = std::clamp(field + spread(random), 0, 255);
    const std::uint32_t low_zeros = random() % 24;
    return (random() & 0x80000000u) | static_cast<std::uint32_t>(f) << 23 |
           (((random() & 0x7FFFFFu) >> low_zeros) << low_zeros);
}

TEST_F(Lab_Hardware, RandomPairsAgree) {
    std::mt19937 random(2026);
    for (int i = 0; i < 300000; ++i) {
        const int field = static_cast<int>(random() % 256);
        const std::uint32_t x = i % 4 == 0 ? random() : Near(random, field);
        const int partner = i % 3 == 0 ? field : i % 3 == 1 ? 254 - field : 127 + 127 - field / 2;
        const std::uint32_t y = i % 4 == 0 ? random() : Near(random, partner);
        for (const Op operation : kBinary) Check(operation, x, y);
    }
}

TEST_F(Lab_Hardware, RandomTriplesAgreeWithFusedMultiplyAdd) {
    if (!sse::Has_Fma()) GTEST_SKIP() << "this processor has no FMA";
    std::mt19937 random(1954);
    for (int i = 0; i < 300000; ++i) {
        const int field = static_cast<int>(random() % 256);
        const std::uint32_t x = Near(random, field);
        const std::uint32_t y = Near(random, 254 - field + static_cast<int>(random() % 60) - 30);
        std::uint32_t z = random();
        if (i % 2 == 0) {
            // Near minus the product: the sum cancels and its low bits decide.
            const std::uint32_t product = Run_Lab(Op::Multiply, x, y).word;
            z = (product ^ 0x80000000u) + static_cast<std::uint32_t>(random() % 7) - 3u;
        }
        Check(Op::Fused_Multiply_Add, x, y, z);
    }
}

TEST_F(Lab_Hardware, ConversionsAgreeOnEdgesAndRandomWords) {
    std::vector<std::uint32_t> words = Edge_Words();
    for (const std::uint32_t word : {0x4F000000u, 0xCF000000u, 0xCF000001u, 0x4EFFFFFFu,
                                     0x7FFFFFFFu, 0x80000000u, 0x01000001u, 0x3F000000u}) {
        words.push_back(word);
    }
    std::mt19937 random(5);
    for (int i = 0; i < 200000; ++i) words.push_back(random());
    for (const std::uint32_t word : words) {
        const Conversion_Outcome to_float = Integer_To_Float_Outcome(word);
        const sse::Hardware_Result float_reference = sse::Integer_To_Float(word);
        EXPECT_EQ(*to_float.word, float_reference.word) << std::hex << word;
        EXPECT_EQ(to_float.inexact ? kFlag_Inexact : 0u, float_reference.flags) << std::hex << word;

        const Conversion_Outcome to_integer = Float_To_Integer_Outcome(word);
        const sse::Hardware_Result integer_reference = sse::Float_To_Integer(word);
        if (!to_integer.word) {
            EXPECT_EQ(integer_reference.flags & kFlag_Invalid, kFlag_Invalid) << std::hex << word;
            EXPECT_EQ(integer_reference.word, 0x80000000u) << std::hex << word;
        } else {
            EXPECT_EQ(*to_integer.word, integer_reference.word) << std::hex << word;
            EXPECT_EQ(to_integer.inexact ? kFlag_Inexact : 0u, integer_reference.flags)
                << std::hex << word;
        }
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace vantrel
