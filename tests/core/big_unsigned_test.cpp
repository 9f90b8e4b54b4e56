// Big_Unsigned's long division and its decimal digits, against slow
// independent references: the digits one division by 10 at a time, and the
// quotient and remainder multiplied back.
#include "core/big_unsigned.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vantrel {
namespace {

// The digits one division by 10 at a time: slow, and plainly right.
std::string Digit_By_Digit(Big_Unsigned value) {
    if (value.Is_Zero()) return "0";
    std::string reversed;
    while (!value.Is_Zero()) reversed += static_cast<char>('0' + value.Divide_Small(10));
    return {reversed.rbegin(), reversed.rend()};
}

Big_Unsigned Random_Number(std::mt19937& random, int bits) {
    Big_Unsigned value;
    for (int done = 0; done < bits; done += 16) {
        value.Shift_Left(16).Add_Small(static_cast<std::uint32_t>(random() & 0xFFFF));
    }
    return value;
}

// a * b by shifts and small products, 16 bits of b at a time.
Big_Unsigned Product(const Big_Unsigned& a, Big_Unsigned b) {
    Big_Unsigned sum;
    int shift = 0;
    while (!b.Is_Zero()) {
        Big_Unsigned part = a;
        part.Multiply_Small(b.Divide_Small(1u << 16)).Shift_Left(shift);
        sum.Add(part);
        shift += 16;
    }
    return sum;
}

TEST(Big_Unsigned, DecimalDigitsAgreeWithOneDivisionPerDigit) {
    std::mt19937 random(5);
    std::vector<Big_Unsigned> values;
    for (const int bits : {1, 31, 64, 2000, 2048, 2049, 3000, 4100, 9000, 20000}) {
        values.push_back(Random_Number(random, bits));
    }
    // Powers of ten and their neighbours: zeros to pad at every split.
    for (const int n : {9, 617, 618, 1233, 3000, 6020}) {
        Big_Unsigned power(1);
        power.Multiply_Power_Of_Ten(n);
        values.push_back(power);
        Big_Unsigned above = power;
        values.push_back(above.Add_Small(1));
        Big_Unsigned below = power;
        values.push_back(below.Subtract(Big_Unsigned(1)));
    }
    values.emplace_back(0);
    for (const Big_Unsigned& value : values) {
        ASSERT_EQ(value.Decimal(), Digit_By_Digit(value)) << value.Bit_Length();
    }
}

TEST(Big_Unsigned, DivisionMultipliesBackWithASmallerRemainder) {
    std::mt19937 random(7);
    const int sizes[] = {1, 32, 33, 64, 65, 96, 200, 1000, 3000};
    for (const int numerator_bits : sizes) {
        for (const int divisor_bits : sizes) {
            for (int trial = 0; trial < 4; ++trial) {
                const Big_Unsigned numerator = Random_Number(random, numerator_bits);
                Big_Unsigned divisor = Random_Number(random, divisor_bits);
                if (divisor.Is_Zero()) divisor = Big_Unsigned(3);
                Big_Unsigned quotient = numerator;
                const Big_Unsigned remainder = quotient.Divide(divisor);
                ASSERT_LT(remainder, divisor);
                ASSERT_EQ(Product(quotient, divisor).Add(remainder), numerator)
                    << numerator_bits << " / " << divisor_bits;
            }
        }
    }
    // The estimate's corrections: top limbs all ones, and a divisor just above a power of two.
    Big_Unsigned ones(1);
    ones.Shift_Left(4000).Subtract(Big_Unsigned(1));
    Big_Unsigned just_above(1);
    just_above.Shift_Left(1000).Add_Small(1);
    Big_Unsigned quotient = ones;
    const Big_Unsigned remainder = quotient.Divide(just_above);
    EXPECT_EQ(Product(quotient, just_above).Add(remainder), ones);
    EXPECT_LT(remainder, just_above);
    Big_Unsigned small(1000);
    EXPECT_EQ(small.Divide(Big_Unsigned(7)), Big_Unsigned(6));
    EXPECT_EQ(small, Big_Unsigned(142));
}

}  // namespace
}  // namespace vantrel
