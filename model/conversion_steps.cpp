/*
 * Writes the steps from a typed decimal to its word as lines of text. Add_Conversion_Steps lets
 * Walk_Rounding find the kept bits first, because their lowest weight decides how far the fraction
 * is doubled and the expansion written. It then splits the decimal into an integer and a remainder
 * over 10^places, which Add_Integer_Part and Add_Doubling explain in turn. The period is worked
 * out once and shared by the doubling, the expansion and the closing remark, and the rounding
 * lines come after them.
 */
#include "model/conversion_steps.h"

#include <algorithm>
#include <string>

#include "model/binary_expansion.h"
#include "model/rounding_walk.h"

namespace vantrel::model {

namespace {

// Integers up to this many bits are divided by 2 line by line.
constexpr int kLongest_Divided_Integer = 26;
// Exact fractions with more places are described, not written.
constexpr int kLongest_Written_Fraction = 120;
// Fractions with more places than this are too wide for a doubling line.
constexpr int kWidest_Doubled_Fraction = 16;
// A longer run of 0 bits from doubling is one line with its count.
constexpr int kLongest_Zero_Lines = 8;

// "digits/10^places" with the common factors of 2 and 5 cancelled; a fraction
// too long to read is only described.
std::string Lowest_Terms(const Scaled_Decimal& value) {
    if (value.fraction_digits > kLongest_Written_Fraction) {
        return "its digits over 10^" + std::to_string(value.fraction_digits) +
               ", a fraction too long to write out";
    }
    Big_Unsigned n = value.digits;
    if (n.Is_Zero()) return "0";
    Big_Unsigned d(1);
    d.Multiply_Power_Of_Ten(value.fraction_digits);
    // 10^places holds exactly `places` twos and as many fives, so no more than that can cancel.
    // For 0.75 the 75 has no 2 but two 5s, and 75/100 becomes 3/4.
    for (const std::uint32_t p : {2u, 5u}) {
        const int common = Multiplicity(n, p, value.fraction_digits);
        Divide_Power(n, p, common);
        Divide_Power(d, p, common);
    }
    if (d == Big_Unsigned(1)) return n.Decimal() + ", an integer";
    return n.Decimal() + "/" + d.Decimal();
}

// r / 10^places as "0.xyz" (or "1.xyz" with whole = 1).
std::string Fraction_Text(int whole, const Big_Unsigned& r, int places) {
    std::string digits = r.Decimal();
    // Decimal() has no leading zeros, so they are restored up to `places`: r = 5 with 3 places
    // gives "005" and the text "0.005". Trailing zeros go afterwards, and a zero fraction reads
    // ".0".
    digits.insert(
        0, static_cast<std::size_t>(std::max(places - static_cast<int>(digits.size()), 0)), '0');
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return std::to_string(whole) + (digits.empty() ? ".0" : "." + digits);
}

void Add_Integer_Part(const Big_Unsigned& integer, Step_Lines& lines) {
    if (integer.Is_Zero()) {
        lines.Add("Integer part 0: no bits before the point.");
        return;
    }
    const std::string bits = Binary_Digits(integer);
    if (integer.Bit_Length() > kLongest_Divided_Integer) {
        lines.Add("Integer part " + integer.Decimal() + ": " + std::to_string(bits.size()) +
                  " bits by repeated division by 2 (too many to write out; they are in the "
                  "binary below).");
        return;
    }
    lines.Add("Integer part " + integer.Decimal() + ", divided by 2 until 0:");
    Big_Unsigned n = integer;
    while (!n.Is_Zero()) {
        // Taken before Divide_Small, which overwrites n with the quotient.
        const std::string before = n.Decimal();
        const std::uint32_t rest = n.Divide_Small(2);
        lines.Add("  " + before + " / 2 = " + n.Decimal() + "  remainder " + std::to_string(rest));
    }
    // The first remainder is the lowest bit. 6 leaves 0, 1, 1, read upwards as 110.
    lines.Add("The remainders from the last up: " + integer.Decimal() + " = " +
              Integer_Fours(bits));
}

// The fraction r / 10^places doubled `count` times, or until its bits repeat.
void Add_Doubling(Big_Unsigned r, int places, int count, const Binary_Period& period,
                  Step_Lines& lines) {
    if (r.Is_Zero()) {
        lines.Add("Fraction 0: no bits after the point.");
        return;
    }
    Big_Unsigned one(1);
    one.Multiply_Power_Of_Ten(places);
    const bool marked = period.length && *period.length <= kLongest_Marked_Period;
    // The doubling after which the fraction is back at the block's start: 1 + 4 = 5 for 0.1, where
    // 0.2 comes round again. Without a short block, count + 1 lies out of the loop's reach.
    const int repeat_at = marked ? period.pre_period + static_cast<int>(*period.length) : count + 1;
    lines.Add("Fraction " + Fraction_Text(0, r, places) +
              ", doubled again and again: each whole 1 is the next bit.");
    std::string start_text;  // the fraction where the block begins
    for (int step = 1; step <= std::min(count, repeat_at); ++step) {
        if (step - 1 == period.pre_period) start_text = Fraction_Text(0, r, places);
        // A run of zero bits: the fraction stays below one half for `run` doublings.
        Big_Unsigned probe = r;
        int run = 0;
        // The bound keeps a run from going past the last doubling asked for; probe is a copy, so r
        // is still untouched here.
        while (run < count - step + 1) {
            probe.Shift_Left(1);
            if (probe >= one) break;
            ++run;
        }
        if (run > kLongest_Zero_Lines && step - 1 + run < repeat_at) {
            // The probe showed that r * 2^run is still below one, so no whole 1 has to be
            // subtracted.
            r.Shift_Left(run);
            lines.Add("  doublings " + std::to_string(step) + " to " +
                      std::to_string(step + run - 1) + " stay below 1: " + std::to_string(run) +
                      " bits 0.");
            // One less than the run, because the loop's own ++step adds the last.
            step += run - 1;
            continue;
        }
        const std::string before = Fraction_Text(0, r, places);
        r.Shift_Left(1);
        int bit = 0;
        // r was below one before the doubling, so it is now below two and a single subtraction
        // brings it back under one.
        if (r >= one) {
            r.Subtract(one);
            bit = 1;
        }
        lines.Add("  " + before + " * 2 = " + Fraction_Text(bit, r, places) + "  -> " +
                  std::to_string(bit));
        // Returns at once, since neither closing line below fits an expansion that has ended.
        if (r.Is_Zero()) {
            lines.Add("The fraction is 0: the bits end here.");
            return;
        }
    }
    if (repeat_at <= count) {
        const std::string when = period.pre_period == 0
                                     ? "as at the start"
                                     : "as after doubling " + std::to_string(period.pre_period);
        lines.Add(start_text + " again, " + when + ": from here on the same bits repeat.");
    } else {
        lines.Add("Enough bits for 24 kept, guard and round; the rest is not 0.");
    }
}

}  // namespace

void Add_Conversion_Steps(std::string_view text, const Scaled_Decimal& value, Step_Lines& lines) {
    const std::string typed(text);
    const Exact_Rational x = Rational_Of_Decimal(value);
    const std::string sign = value.negative ? "-" : "";
    lines.Add_Wrapped("Exactly, " + typed + " = ", sign + Lowest_Terms(value));
    if (value.negative) lines.Add("The sign is taken apart: sign bit 1; now the magnitude.");
    const Rounding_Walk walk = Walk_Rounding(x);
    // Zero has no leading bit and no period: Period_Of requires a value that is not zero, so this
    // return must come before it.
    if (walk.zero) {
        Add_Rounding_Lines(x, walk, lines);
        return;
    }
    // Split the magnitude into integer part and fraction r / 10^places.
    Big_Unsigned r = value.digits;
    Big_Unsigned one = x.denominator;  // 5^places
    // 5^places * 2^places = 10^places, the unit in which value.digits counts.
    one.Shift_Left(value.fraction_digits);
    // Divide_Whole leaves the remainder in r, which is the fraction from here on. 2.5 has digits
    // 25 over 10: integer 2, r = 5.
    const Big_Unsigned integer = Divide_Whole(r, one);
    Add_Integer_Part(integer, lines);
    const Binary_Period period = Period_Of(x);
    // The 24 kept bits of 0.1 run from 2^-4 to 2^-27, so the round bit weighs 2^-29 and 29
    // doublings reach it.
    const int last_weight = walk.low - 2;  // the round bit's weight
    // From 2^25 up the kept, guard and round bits all lie in the integer part, so doubling the
    // fraction would show none of them.
    if (last_weight >= 0) {
        if (!r.Is_Zero()) lines.Add("The fraction lies below the round bit: it only sets S.");
    } else if (value.fraction_digits <= kWidest_Doubled_Fraction) {
        Add_Doubling(r, value.fraction_digits, -last_weight, period, lines);
    } else if (!r.Is_Zero()) {
        lines.Add("Doubling the fraction (too wide to write out) gives its bits.");
    }
    // Written from x rather than from the lines above, so the digits appear even where the
    // division or doubling was only described.
    lines.Add_Wrapped("In binary: " + typed + " = ", sign + Expansion_Text(x, last_weight, period));
    Add_Period_Line(period, lines);
    Add_Rounding_Lines(x, walk, lines);
    if (walk.overflow) lines.Add("Enter Value refuses it: the word stays as it was.");
}

}  // namespace vantrel::model
