/*
 * Works out where the binary expansion of n / d * 2^shift ends or repeats, and writes its digits.
 * Reduced first strips twos and common factors, so that Period_Of can read the pre-period from the
 * shift and the block length from the odd denominator alone. Expansion_Text uses that period to
 * decide how many bits to compute with one big integer division, then cuts the digit string at the
 * point. Add_Period_Line puts the same period into words, with the same 24-bit limit for a marked
 * block. No state is kept between calls.
 */
#include "model/binary_expansion.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <vector>

#include "model/step_lines.h"

namespace vantrel::model {

namespace {

// Below 2^32 the product of two remainders fits in 64 bits, which Power_Mod relies on. Only an
// assert uses the constant, hence maybe_unused for builds without asserts.
[[maybe_unused]] constexpr std::uint64_t kSmall_Limit = std::uint64_t{1} << 32;
constexpr int kLongest_Written_Zero_Run = 12;
// Periods of 4 * 5^j bits are written in decimal up to j = 40 (29 digits).
constexpr int kLongest_Written_Power = 40;

// Square and multiply, one exponent bit per turn. n must not exceed 2^32, or result * base could
// wrap; 1 % n makes the result 0 for n = 1.
std::uint64_t Power_Mod(std::uint64_t base, std::uint64_t exponent, std::uint64_t n) {
    std::uint64_t result = 1 % n;
    base %= n;
    for (; exponent != 0; exponent >>= 1) {
        if ((exponent & 1) != 0) result = result * base % n;
        base = base * base % n;
    }
    return result;
}

// Trial division, giving each distinct prime once in rising order; n = 1 gives an empty list.
std::vector<std::uint64_t> Prime_Factors(std::uint64_t n) {
    std::vector<std::uint64_t> primes;
    for (std::uint64_t p = 2; p * p <= n; ++p) {
        if (n % p != 0) continue;
        primes.push_back(p);
        while (n % p == 0) n /= p;
    }
    // Whatever is left has no factor up to its square root, so it is itself a prime.
    if (n > 1) primes.push_back(n);
    return primes;
}

// Remainder of n by a small divisor, n unchanged.
std::uint32_t Remainder(const Big_Unsigned& n, std::uint32_t divisor) {
    // Divide_Small leaves the quotient in its object, so the division needs a copy.
    Big_Unsigned copy = n;
    return copy.Divide_Small(divisor);
}

bool Is_Small(const Big_Unsigned& n) {
    return n.Bit_Length() <= 32;
}

}  // namespace

// Each prime power p^k of n contributes (p - 1) * p^(k-1) to lambda. For n = 7 lambda is 6; 2^3
// mod 7 = 1 takes out the factor 2, 2^1 mod 7 = 2 keeps the 3, so the order is 3.
std::uint64_t Order_Of_Two(std::uint64_t n) {
    assert(n > 1 && n % 2 == 1 && n < kSmall_Limit);
    // Carmichael's lambda(n) is a multiple of the order: divide out what can be.
    std::uint64_t lambda = 1;
    std::uint64_t rest = n;
    for (const std::uint64_t p : Prime_Factors(n)) {
        std::uint64_t power_part = p - 1;
        rest /= p;
        while (rest % p == 0) {
            rest /= p;
            power_part *= p;
        }
        lambda = std::lcm(lambda, power_part);
    }
    std::uint64_t order = lambda;
    for (const std::uint64_t f : Prime_Factors(lambda)) {
        while (order % f == 0 && Power_Mod(2, order / f, n) == 1) order /= f;
    }
    return order;
}

Exact_Rational Reduced(Exact_Rational x) {
    if (x.numerator.Is_Zero()) {
        // A zero (0 / 10 is 0 / 2^3 * ...) is 0 / 1: its expansion ends at once.
        x.denominator = Big_Unsigned(1);
        x.shift = 0;
        return x;
    }
    // Twos move into the shift, so the value is unchanged and both numbers end up odd.
    x.shift += Strip_Twos(x.numerator);
    x.shift -= Strip_Twos(x.denominator);
    if (Is_Small(x.denominator)) {
        const auto d = static_cast<std::uint32_t>(x.denominator.Low_Bits());
        // gcd(n, d) equals gcd(n mod d, d), so 32-bit arithmetic is enough however long the
        // numerator is. For 75 / 25 * 2^-2 the remainder is 0, g is 25 and 3 / 1 * 2^-2 is left.
        const std::uint32_t g = std::gcd(Remainder(x.numerator, d), d);
        if (g > 1) {
            x.numerator.Divide_Small(g);
            x.denominator.Divide_Small(g);
        }
        return x;
    }
    // Large denominators here come from typed decimals: powers of five.
    // The numerator's fives are few (usually none): count them first, then check d has them.
    const int fives =
        Multiplicity(x.denominator, 5, Multiplicity(x.numerator, 5, x.numerator.Bit_Length()));
    // The same count leaves both sides, so the quotient stays the same.
    Divide_Power(x.numerator, 5, fives);
    Divide_Power(x.denominator, 5, fives);
    return x;
}

Binary_Period Period_Of(const Exact_Rational& x) {
    const Exact_Rational r = Reduced(x);
    Binary_Period period;
    // |x| = n / d * 2^shift with n, d odd: the block starts after the point
    // once the power of two is spent, -shift bits in (none for shift >= 0).
    period.pre_period = std::max(-r.shift, 0);
    if (r.denominator == Big_Unsigned(1)) {
        period.ends = true;
        return period;
    }
    if (Is_Small(r.denominator)) {
        // With the fraction in lowest terms the numerator has no influence on the length: 1/5 and
        // 3/5 both repeat after 4 bits.
        period.length = Order_Of_Two(r.denominator.Low_Bits());
        period.length_text = std::to_string(*period.length);
        return period;
    }
    // 5^j: 2 is a primitive root modulo every power of 5, the order is 4 * 5^(j-1).
    // Is d = 5^j? j from its length (5^j has about j * log2(5) bits), checked by multiplying.
    const int estimate = r.denominator.Bit_Length() * 1000 / 2322;
    // The estimate is rounded down, so its neighbours are tried too. 5^14 has 33 bits: 33000 /
    // 2322 gives 14, and 13, 14 and 15 are the candidates. If none matches, length and length_text
    // both stay empty.
    const int first = std::max(estimate - 1, 1);
    Big_Unsigned power(1);
    power.Multiply_Power_Of_Five(first);
    for (int fives = first; fives <= estimate + 1; ++fives, power.Multiply_Small(5)) {
        if (power != r.denominator) continue;
        if (fives - 1 > kLongest_Written_Power) {
            period.length_text = "4 * 5^" + std::to_string(fives - 1);
            break;
        }
        Big_Unsigned length(4);
        length.Multiply_Power_Of_Five(fives - 1);
        period.length_text = length.Decimal();
        // Beyond 63 bits only the text carries the length; callers must test the optional before
        // using it.
        if (length.Bit_Length() < 64) period.length = length.Low_Bits();
        break;
    }
    return period;
}

std::string Expansion_Text(const Exact_Rational& x, int last_weight) {
    return Expansion_Text(x, last_weight, Period_Of(x));
}

// For 0.1 = 1/5 * 2^-1 the pre-period 1 and length 4 ask for 5 bits: floor(16 / 5) = 3 is "11",
// padded to "000011", cut into "0" and "00011", and written "0.0(0011)".
std::string Expansion_Text(const Exact_Rational& x, int last_weight, const Binary_Period& period) {
    const bool marked = !period.ends && period.length && *period.length <= kLongest_Marked_Period;
    int bits_after_point = std::max(-last_weight, 0);
    if (period.ends) bits_after_point = std::min(bits_after_point, period.pre_period);
    // A marked block is computed to its end whatever last_weight says, since half a block could
    // not stand in parentheses.
    if (marked) bits_after_point = period.pre_period + static_cast<int>(*period.length);
    Exact_Rational magnitude = x;
    magnitude.negative = false;
    // floor(|x| * 2^bits) holds the integer part and the fraction's bits.
    Exact_Rational scaled = magnitude;
    scaled.shift += bits_after_point;
    Big_Unsigned n = scaled.numerator;
    Big_Unsigned d = scaled.denominator;
    if (scaled.shift >= 0) {
        n.Shift_Left(scaled.shift);
    } else {
        d.Shift_Left(-scaled.shift);
    }
    const Big_Unsigned whole = Divide_Whole(n, d);
    std::string digits = Binary_Digits(whole);
    // Leading zeros are lost in the integer; they are put back, with one digit more for the
    // integer part.
    if (static_cast<int>(digits.size()) <= bits_after_point) {
        digits.insert(0, static_cast<std::size_t>(bits_after_point) + 1 - digits.size(), '0');
    }
    const std::string integer = digits.substr(0, digits.size() - bits_after_point);
    std::string fraction = digits.substr(digits.size() - bits_after_point);
    std::string text = Integer_Fours(integer);
    // With no bits after the point, the dots tell that a fraction was left out; an integer gets
    // none.
    if (fraction.empty()) return period.ends && period.pre_period == 0 ? text : text + "...";
    text += '.';
    std::size_t start = 0;
    // When there is no 1 at all, find returns npos and min turns it into the whole fraction's
    // length.
    const std::size_t zeros = std::min(fraction.find('1'), fraction.size());
    const std::size_t block_start = marked ? static_cast<std::size_t>(period.pre_period) : 0;
    // In a marked expansion the zeros are counted only if they stop before the block, which must
    // be written whole.
    if (zeros > kLongest_Written_Zero_Run && (!marked || zeros < block_start)) {
        text += "{" + std::to_string(zeros) + " zeros}";
        start = zeros;
    }
    if (marked) {
        text += Fours(fraction.substr(start, block_start - start));
        text += "(" + Fours(fraction.substr(block_start)) + ")";
    } else {
        text += Fours(fraction.substr(start));
        if (!period.ends) text += "...";
    }
    return text;
}

void Add_Period_Line(const Binary_Period& period, Step_Lines& lines) {
    if (period.ends) {
        lines.Add("The expansion ends: the value is a sum of powers of two.");
    } else if (period.length && *period.length <= kLongest_Marked_Period) {
        lines.Add("The block in parentheses repeats forever: a period of " + period.length_text +
                  " bits.");
    } else if (!period.length_text.empty()) {
        // Reached only after the short period was ruled out, so this is a length that is known but
        // above the limit.
        lines.Add("It never ends: it repeats with a period of " + period.length_text +
                  " bits, too long to mark.");
    } else {
        lines.Add("It never ends, and repeats with a period of more than 24 bits.");
    }
}

// The expansion must end, and the sign is not written. 6 reduces to 3 * 2^1 with bits "11", so the
// exponent is 1 + 2 - 1 = 2 and the text "1.1 * 2^2".
std::string Normalised_Binary(const Exact_Rational& x) {
    if (x.numerator.Is_Zero()) return "0";
    const Exact_Rational r = Reduced(x);
    assert(r.denominator == Big_Unsigned(1));
    const std::string bits = Binary_Digits(r.numerator);
    const int exponent = r.shift + static_cast<int>(bits.size()) - 1;
    std::string text = bits.substr(0, 1);
    if (bits.size() > 1) text += "." + Fours(std::string_view(bits).substr(1));
    return text + " * " + Power_Of_Two(exponent);
}

std::string Integer_Fours(std::string_view bits) {
    std::string text;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // A space goes in where the digits still to come are a multiple of four: "11010" becomes
        // "1 1010".
        if (i != 0 && (bits.size() - i) % 4 == 0) text += ' ';
        text += bits[i];
    }
    return text;
}

}  // namespace vantrel::model
