// The lab's worked examples, the special results and their rule, and the
// rounding property over random operands: the rounded single is the exact
// result rounded to nearest, ties to even.
#include "ops/lab_operation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/exact_decimal.h"
#include "core/float_bits.h"
#include "ops/float_flags.h"

namespace vantrel {
namespace {

using Op = Lab_Operation;
using Dir = Rounding_Direction;

std::uint32_t W(float value) {
    return Bits_Of_Single(value);
}

// Prints the parts as they are stored, without reducing them. Two equal values therefore match as
// text only when both are in the same terms: 2/4 and 1/2 would differ.
std::string Fraction_Text(const std::optional<Exact_Fraction>& fraction) {
    if (!fraction) return "none";
    return (fraction->negative ? "-" : "") + fraction->numerator.Decimal() + "/" +
           fraction->denominator.Decimal();
}

// One operation with everything its result must report. z matters only to the fused operation; the
// other rows pass 0 for it.
struct Worked_Case {
    const char* what;
    Op operation;
    std::uint32_t x, y, z;
    std::uint32_t word;
    unsigned flags;
    const char* exact;  // "none" for an infinity or NaN by rule
    // Judged by signed value, not by magnitude: -99999999 rounded to -1e8 is Down although the
    // magnitude grows. Absent when the result is a NaN.
    std::optional<Dir> direction;
    // Rounded minus exact, in units of the result's last place, compared as text. 2^24 + 1 rounds
    // to 2^24, where one unit is 2, so the error of -1 reads "-0.5". Absent when the result is an
    // infinity or a NaN.
    std::optional<std::string> error_ulps;
};

constexpr unsigned kI = kFlag_Invalid, kZ = kFlag_Divide_By_Zero, kO = kFlag_Overflow,
                   kU = kFlag_Underflow, kX = kFlag_Inexact;

TEST(Lab_Operation, WorkedExamplesComeOutAsTaught) {
    // The NaN rows fix an order of rules. A NaN operand comes through with its quiet bit set
    // (0xFF800001 becomes 0xFFC00001), the first of two wins, and a signalling one raises invalid
    // even when the other is returned. An invalid operation without a NaN operand gives
    // 0x7FC00000. In the first fma row 0.1f is 13421773 / 2^27, so ten times it less 1 is 2 /
    // 2^27, or 1/67108864; rounding the product first would have lost that.
    const Worked_Case cases[] = {
        {"0.3 + 0.6 is exact", Op::Add, W(0.3f), W(0.6f), 0, 0x3F666667, 0, "15099495/16777216",
         Dir::Exact, "0"},
        {"2^24 + 1 ties to even, down", Op::Add, 0x4B800000, W(1.0f), 0, 0x4B800000, kX,
         "16777217/1", Dir::Down, "-0.5"},
        {"2^24 + 3 ties to even, up", Op::Add, 0x4B800000, W(3.0f), 0, 0x4B800002, kX, "16777219/1",
         Dir::Up, "0.5"},
        {"1e8 + -1e8 cancels to +0", Op::Add, W(1e8f), W(-1e8f), 0, 0, 0, "0/1", Dir::Exact, "0"},
        {"-1e8 + 1 is -1e8", Op::Add, W(-1e8f), W(1.0f), 0, W(-1e8f), kX, "-99999999/1", Dir::Down,
         "-0.125"},
        {"1.0000001 - 1", Op::Subtract, 0x3F800001, W(1.0f), 0, 0x34000000, 0, "1/8388608",
         Dir::Exact, "0"},
        {"-0 - +0 is -0", Op::Subtract, 0x80000000, 0, 0, 0x80000000, 0, "0/1", Dir::Exact, "0"},
        {"1 / 0", Op::Divide, W(1.0f), 0, 0, 0x7F800000, kZ, "none", Dir::Exact, std::nullopt},
        {"-1 / +0", Op::Divide, W(-1.0f), 0, 0, 0xFF800000, kZ, "none", Dir::Exact, std::nullopt},
        {"0 / 0", Op::Divide, 0, 0, 0, 0x7FC00000, kI, "none", std::nullopt, std::nullopt},
        {"1 / 3", Op::Divide, W(1.0f), W(3.0f), 0, 0x3EAAAAAB, kX, "1/3", Dir::Up, "0.333333"},
        {"1 / inf is +0, exact", Op::Divide, W(1.0f), 0x7F800000, 0, 0, 0, "0/1", Dir::Exact, "0"},
        {"largest * 2 overflows", Op::Multiply, 0x7F7FFFFF, W(2.0f), 0, 0x7F800000, kO | kX,
         "680564693277057719623408366969033850880/1", Dir::Up, std::nullopt},
        {"smallest normal / 3 underflows", Op::Divide, 0x00800000, W(3.0f), 0, 0x002AAAAB, kU | kX,
         "1/255211775190703847597530955573826158592", Dir::Up, "0.333333"},
        {"smallest denormal / 2 ties to +0", Op::Divide, 0x00000001, W(2.0f), 0, 0, kU | kX,
         "1/1427247692705959881058285969449495136382746624", Dir::Down, "-0.5"},
        {"inf - inf", Op::Subtract, 0x7F800000, 0x7F800000, 0, 0x7FC00000, kI, "none", std::nullopt,
         std::nullopt},
        {"0 * -inf", Op::Multiply, 0, 0xFF800000, 0, 0x7FC00000, kI, "none", std::nullopt,
         std::nullopt},
        {"signalling NaN operand, quieted", Op::Add, W(1.0f), 0xFF800001, 0, 0xFFC00001, kI, "none",
         std::nullopt, std::nullopt},
        {"first NaN wins", Op::Multiply, 0x7FC00005, 0xFF800001, 0, 0x7FC00005, kI, "none",
         std::nullopt, std::nullopt},
        {"fma: 0.1 * 10 - 1 keeps the product's error", Op::Fused_Multiply_Add, W(0.1f), W(10.0f),
         W(-1.0f), 0x32800000, 0, "1/67108864", Dir::Exact, "0"},
        {"fma: 0 * inf + qNaN is the NaN, no flag", Op::Fused_Multiply_Add, 0, 0x7F800000,
         0x7FC00007, 0x7FC00007, 0, "none", std::nullopt, std::nullopt},
        {"fma: 0 * inf + 1 is invalid", Op::Fused_Multiply_Add, 0, 0x7F800000, W(1.0f), 0x7FC00000,
         kI, "none", std::nullopt, std::nullopt},
        {"fma: inf * 1 + -inf", Op::Fused_Multiply_Add, 0x7F800000, W(1.0f), 0xFF800000, 0x7FC00000,
         kI, "none", std::nullopt, std::nullopt},
        {"fma: -0 * 5 + -0 is -0", Op::Fused_Multiply_Add, 0x80000000, W(5.0f), 0x80000000,
         0x80000000, 0, "0/1", Dir::Exact, "0"},
        {"fma: 2 * 3 + 1", Op::Fused_Multiply_Add, W(2.0f), W(3.0f), W(1.0f), W(7.0f), 0, "7/1",
         Dir::Exact, "0"},
    };
    for (const Worked_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lab_Result result = Run_Lab(c.operation, c.x, c.y, c.z);
        EXPECT_EQ(result.word, c.word) << std::hex << result.word;
        EXPECT_EQ(result.flags, c.flags);
        EXPECT_EQ(Fraction_Text(result.exact), c.exact);
        EXPECT_EQ(result.direction, c.direction);
        EXPECT_EQ(result.error_ulps, c.error_ulps);
    }
}

TEST(Lab_Operation, TenAdditionsOfATenthGiveMoreThanOne) {
    std::uint32_t sum = 0;
    // Each rounded word is the next operand, so the errors of the separate roundings add up. The
    // final sum lies 2^-23 above 1, one step of a single.
    for (int i = 0; i < 10; ++i) sum = Run_Lab(Op::Add, sum, W(0.1f)).word;
    EXPECT_EQ(sum, 0x3F800001u);  // 1.00000012
}

TEST(Lab_Operation, AdditionIsNotAssociative) {
    const std::uint32_t big = W(1e8f), minus_big = W(-1e8f), one = W(1.0f);
    // Here the two large values cancel first and the 1 survives. In the other grouping -1e8 + 1
    // rounds back to -1e8, since singles of that size are 8 apart, and the sum is 0.
    EXPECT_EQ(Run_Lab(Op::Add, Run_Lab(Op::Add, big, minus_big).word, one).word, one);
    EXPECT_EQ(Run_Lab(Op::Add, big, Run_Lab(Op::Add, minus_big, one).word).word, 0u);
}

TEST(Lab_Operation, CancelledBitsCountFromTheLargerOperand) {
    struct Case {
        Op operation;
        std::uint32_t x, y;
        // How many places the leading bit falls from the larger operand to the result. A result
        // that grows counts as 0, not as a negative number. No value means there is nothing to
        // count.
        std::optional<int> bits;
        // Tells 3 - 3, where no leading bit is left, from the other cases without a count.
        bool all;
    };
    const Case cases[] = {
        {Op::Subtract, 0x3F800001, W(1.0f), 23, false},  // one significant bit of 24 left
        {Op::Add, W(1.0f), W(1.0f), 0, false},           // the result is larger
        {Op::Add, W(1.0f), W(-0.75f), 2, false},         // 2^0 down to 2^-2
        {Op::Subtract, W(3.0f), W(3.0f), std::nullopt, true},
        {Op::Add, W(0.0f), W(3.0f), std::nullopt, false},       // a zero operand
        {Op::Add, 0x7F800000, W(3.0f), std::nullopt, false},    // an infinity
        {Op::Multiply, W(3.0f), W(3.0f), std::nullopt, false},  // not a sum
    };
    for (const Case& c : cases) {
        const Lab_Result result = Run_Lab(c.operation, c.x, c.y);
        EXPECT_EQ(result.cancelled_bits, c.bits) << std::hex << c.x << ' ' << c.y;
        EXPECT_EQ(result.all_cancelled, c.all) << std::hex << c.x << ' ' << c.y;
    }
}

TEST(Lab_Operation, TraceNamesTheOperandsAndFlags) {
    EXPECT_EQ(Lab_Trace_Text(Run_Lab_Traced(Op::Add, 0x4B800000, 0x3F800000)),
              "add 4B800000 3F800000 -> 4B800000  flags: inexact");
    EXPECT_EQ(Lab_Trace_Text(Run_Lab_Traced(Op::Fused_Multiply_Add, 0, 0, 0x80000000)),
              "fma 00000000 00000000 80000000 -> 00000000  flags: none");
    // Division has two operands, so the third word passed here must not appear in the text.
    EXPECT_EQ(Lab_Trace_Text(Run_Lab_Traced(Op::Divide, 0, 0, 0x12345678)),
              "div 00000000 00000000 -> 7FC00000  flags: invalid");
    for (const Op operation :
         {Op::Add, Op::Subtract, Op::Multiply, Op::Divide, Op::Fused_Multiply_Add}) {
        // Names and operations must map both ways, so a name taken from a trace finds its
        // operation again.
        EXPECT_EQ(Find_Lab_Operation(Lab_Operation_Name(operation)), operation);
    }
    EXPECT_EQ(Find_Lab_Operation("fadd1"), std::nullopt);
}

// ---- The rounding property, checked by plain integer comparisons ----

// |a/b| compared with |c/d| * 2^k, by cross products (b, d and the powers exact).
int Compare_Scaled(const Exact_Fraction& a, const Exact_Fraction& c, int k) {
    // Signs are ignored, and since both sides stay whole numbers no rounding can blur a tie. The
    // result is -1, 0 or 1.
    Big_Unsigned left = a.numerator;
    Big_Unsigned right = c.numerator;
    // a.n * c.d  vs  c.n * a.d * 2^k; the denominators are a power of two times a small odd.
    auto multiply = [](Big_Unsigned value, const Big_Unsigned& by) {
        // Splits the factor into an odd part and a power of two, so that one small multiplication
        // and a shift replace a full product: 24 becomes 3 and a shift by 3.
        Big_Unsigned odd = by;
        int twos = 0;
        // The zero test keeps the loop finite, since zero can be halved for ever.
        while (!odd.Is_Zero() && (odd.Low_Bits() & 1) == 0) {
            odd.Divide_Small(2);
            ++twos;
        }
        // The multiplier below is 32 bits wide; a longer odd part would lose its high bits in the
        // cast and make the comparison meaningless.
        EXPECT_LT(odd.Bit_Length(), 33);
        value.Multiply_Small(static_cast<std::uint32_t>(odd.Low_Bits()));
        value.Shift_Left(twos);
        return value;
    };
    left = multiply(left, c.denominator);
    right = multiply(right, a.denominator);
    // A negative power goes to the other side as a positive one, which keeps both sides whole.
    if (k >= 0) {
        right.Shift_Left(k);
    } else {
        left.Shift_Left(-k);
    }
    const auto order = left <=> right;
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int Ulp_Exponent_Of(std::uint32_t word) {
    // A finite single is a whole significand times 2^(field - 150). Field 0 shares the exponent of
    // field 1, so denormals have the unit 2^-149. For 1.0 the field is 127 and the unit 2^-23.
    const int field = static_cast<int>((word >> 23) & 0xFF);
    return (field == 0 ? 1 : field) - 150;
}

// Holds the error against half the distance to the neighbouring single, on the side where the
// exact result lies. Results without an exact fraction and overflowed ones are passed over,
// because no finite neighbour bounds their error.
void Expect_Nearest_Even(const Lab_Result& result, const char* what) {
    SCOPED_TRACE(what);
    if (!result.exact || (result.flags & kFlag_Overflow) != 0) return;
    // A fatal failure leaves only this helper; the calling loop learns of it through HasFailure.
    ASSERT_TRUE(result.error.has_value());
    const Exact_Fraction half{false, Big_Unsigned(1), Big_Unsigned(2)};
    // On the exact result's side of the rounded value the gap to the neighbour
    // is the ULP below when the result is a power of two rounded away from zero.
    const bool away =
        !result.error->Is_Zero() && result.error->negative == ((result.word & 0x80000000u) != 0);
    const std::uint32_t magnitude = result.word & 0x7FFFFFFFu;
    // One less in the word is the next single towards zero. For 1.0 that is 0x3F7FFFFF with the
    // unit 2^-24, so the gap below is half the gap above. Inside a binade the subtraction leaves
    // the exponent as it was. Zero is kept out because its magnitude would wrap.
    const int gap = Ulp_Exponent_Of(away && magnitude != 0 ? magnitude - 1 : magnitude);
    const int to_half_gap = Compare_Scaled(*result.error, half, gap);
    EXPECT_LE(to_half_gap, 0) << "more than half a gap from " << std::hex << result.word;
    // Exactly half a gap means that two singles are equally near, and the one with an even last
    // bit must have been chosen.
    if (to_half_gap == 0) {
        EXPECT_EQ(result.word & 1, 0u) << "a tie not to even";
    }
    // The ULP of the result: at most 1/2, and 1/2 only on a tie.
    const int to_half_ulp = Compare_Scaled(*result.error, half, Ulp_Exponent_Of(result.word));
    EXPECT_LE(to_half_ulp, 0);
    if (to_half_ulp == 0) {
        EXPECT_EQ(to_half_gap, 0);
    }
    // Inexact must be raised exactly when something was rounded away, in both directions.
    EXPECT_EQ(result.error->Is_Zero(), (result.flags & kFlag_Inexact) == 0);
}

// A random word, mostly finite, with exponents drawn near each other's so that
// sums cancel and round on ties as often as they overflow or underflow.
std::uint32_t Random_Word(std::mt19937& random, int field_center) {
    std::uniform_int_distribution<int> spread(-30, 30);
    int field = field_center + spread(random);
    // Field 255 would be an infinity or a NaN, so the clamp stops at 254. Centres near 0 often
    // give field 0, that is zeros and denormals.
    field = std::clamp(field, 0, 254);
    const std::uint32_t fraction = random() & 0x7FFFFFu;
    // Clears 0 to 23 low fraction bits. With 23 cleared no fraction is left, and a nonzero field
    // then gives a power of two, the case where the gaps on the two sides differ.
    const std::uint32_t low_zeros = random() % 24;  // short significands make exact cases
    return (random() & 0x80000000u) | static_cast<std::uint32_t>(field) << 23 |
           ((fraction >> low_zeros) << low_zeros);
}

TEST(Lab_Operation, PropertyRoundedIsTheExactResultRoundedToNearestEven) {
    // The fixed seed lets a failure be repeated with the same standard library; the mapping done
    // by uniform_int_distribution may differ between libraries.
    std::mt19937 random(19);
    for (int i = 0; i < 40000; ++i) {
        const int center = static_cast<int>(random() % 255);
        const std::uint32_t x = Random_Word(random, center);
        // Even rounds keep y near x in size, so sums cancel. Odd rounds mirror the exponent about
        // 127, so products lie around 1 while quotients spread towards overflow and underflow.
        const std::uint32_t y = Random_Word(random, i % 2 == 0 ? center : 254 - center);
        const std::uint32_t z = Random_Word(random, static_cast<int>(random() % 255));
        Expect_Nearest_Even(Run_Lab(Op::Add, x, y), "add");
        Expect_Nearest_Even(Run_Lab(Op::Subtract, x, y), "sub");
        Expect_Nearest_Even(Run_Lab(Op::Multiply, x, y), "mul");
        Expect_Nearest_Even(Run_Lab(Op::Divide, x, y), "div");
        Expect_Nearest_Even(Run_Lab(Op::Fused_Multiply_Add, x, y, z), "fma");
        // Stops at the first bad triple and prints its operands, which the helper does not know.
        // Otherwise one fault could fill the log with thousands of failures.
        if (HasFailure()) {
            ADD_FAILURE() << std::hex << x << ' ' << y << ' ' << z;
            return;
        }
    }
}

TEST(Lab_Operation, PropertyExactFractionMatchesAnIndependentValue) {
    // x * y is exact in double (48 significant bits); x / y times y gives x back;
    // x * 1 + z is x + z, x * y + 0 is x * y.
    auto fraction_of_double = [](double value) {
        Exact_Fraction f;
        // A negative zero is not below zero, so a zero product carries no sign.
        f.negative = value < 0;
        int exponent = 0;
        double m = std::frexp(std::fabs(value), &exponent);
        // frexp leaves a value from 0.5 up to 1, and scaling by 2^53 makes it whole because a
        // double has 53 significant bits. 0.75 becomes 3 * 2^51 with the exponent -53.
        auto significand = static_cast<std::uint64_t>(std::ldexp(m, 53));
        exponent -= 53;
        // Moves the factors of two into the exponent, so the fraction comes out in lowest terms as
        // the text comparison needs: 3 * 2^51 ends as 3 with the exponent -2, or 3/4.
        while (significand != 0 && (significand & 1) == 0) {
            significand >>= 1;
            ++exponent;
        }
        f.numerator = Big_Unsigned(significand);
        if (exponent >= 0) {
            f.numerator.Shift_Left(exponent);
        } else if (significand != 0) {
            // Zero skips both shifts and keeps the denominator a new fraction starts with, to read
            // 0/1.
            f.denominator.Shift_Left(-exponent);
        }
        return f;
    };
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        const int center = static_cast<int>(random() % 255);
        const std::uint32_t x = Random_Word(random, center);
        const std::uint32_t y = Random_Word(random, 254 - center);
        const Lab_Result product = Run_Lab(Op::Multiply, x, y);
        if (!Is_Finite_Word(x) || !Is_Finite_Word(y)) continue;
        // Products of finite singles run from 2^-298 to below 2^256, inside the normal range of
        // double, so none is lost at either end.
        const double exact_product =
            static_cast<double>(Single_Of_Bits(x)) * static_cast<double>(Single_Of_Bits(y));
        ASSERT_EQ(Fraction_Text(product.exact), Fraction_Text(fraction_of_double(exact_product)))
            << std::hex << x << ' ' << y;
        const std::uint32_t z = Random_Word(random, center);
        EXPECT_EQ(Fraction_Text(Run_Lab(Op::Fused_Multiply_Add, x, 0x3F800000, z).exact),
                  Fraction_Text(Run_Lab(Op::Add, x, z).exact));
        EXPECT_EQ(Fraction_Text(Run_Lab(Op::Fused_Multiply_Add, x, y, 0).exact),
                  Fraction_Text(product.exact));
        // Division by zero has no exact fraction, and the quotient below is dereferenced without a
        // test.
        if ((y & 0x7FFFFFFFu) == 0) continue;
        // (x / y) * y == x: numerator * y's significand * 2^y_exponent == x * denominator.
        const Exact_Fraction quotient = *Run_Lab(Op::Divide, x, y).exact;
        const Single_Parts a = Split_Single(x);
        const Single_Parts b = Split_Single(y);
        // q * y == x:  q.n * b.m * 2^b.e == a.m * 2^a.e * q.d, with q.d = odd * 2^twos.
        Exact_Fraction left{false, quotient.numerator, Big_Unsigned(1)};
        left.numerator.Multiply_Small(b.significand);
        Big_Unsigned odd = quotient.denominator;
        int twos = 0;
        // A denominator is never zero, so the halving ends at an odd number.
        while ((odd.Low_Bits() & 1) == 0) {
            odd.Divide_Small(2);
            ++twos;
        }
        // The odd part comes from y's significand, which has at most 24 bits; this also makes the
        // 32-bit cast below exact.
        ASSERT_LT(odd.Bit_Length(), 25);
        Exact_Fraction right{false, Big_Unsigned(a.significand), Big_Unsigned(1)};
        right.numerator.Multiply_Small(static_cast<std::uint32_t>(odd.Low_Bits()));
        // Dividing both sides by 2^b.exponent leaves plain products and a single power of two on
        // the right. Testing the quotient by multiplying back avoids repeating the division under
        // test.
        EXPECT_EQ(Compare_Scaled(left, right, a.exponent - b.exponent + twos), 0)
            << std::hex << x << ' ' << y;
        // Operands of unlike sign give a negative quotient, except that an exact zero is never
        // marked negative, even where the rounded word is -0.
        EXPECT_EQ(quotient.negative, ((x ^ y) & 0x80000000u) != 0 && !quotient.numerator.Is_Zero());
    }
}

}  // namespace
}  // namespace vantrel
