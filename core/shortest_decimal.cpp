#include "core/shortest_decimal.h"

#include <cassert>
#include <cstring>

#include "core/dyadic_digits.h"
#include "core/exact_decimal.h"

namespace vantrel {

namespace {

// digits (no leading zero) times 10^(exponent - digits + 1): exponent is that of the first digit.
std::string Fixed_Text(const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent >= count - 1) {
        return digits + std::string(static_cast<std::size_t>(exponent - count + 1), '0');
    }
    const auto point = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, point) + "." + digits.substr(point);
}

std::string Scientific_Text(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    return text + std::to_string(magnitude);
}

// A non-negative decimal as a fixed number of digits, aligned with others of
// the same width and fraction digits, so that comparing the digit strings
// compares the numbers.
struct Aligned {
    static constexpr int kWidth =
        kDyadic_Exponent_Limit + 16;  // fraction digits, units and a carry
    char digits[kWidth];
};

// `value` with `fraction` fraction digits in `width` digits.
void Align(Aligned& out, const Dyadic_Digits_Result& value, int width, int fraction) {
    const int padding = fraction - value.fraction_digits;  // zeros on the right
    const int leading = width - value.count - padding;     // zeros on the left
    assert(padding >= 0 && leading >= 0 && width <= Aligned::kWidth);
    std::memset(out.digits, '0', static_cast<std::size_t>(width));
    std::memcpy(out.digits + leading, value.digits, static_cast<std::size_t>(value.count));
}

}  // namespace

// The candidates of n significant digits around the value v are v cut after
// n digits (down) and that plus one unit of its last digit (up). A decimal
// reads back to the word exactly when it lies between the midpoints to the
// neighbouring singles, taking the midpoints themselves when the word's
// significand is even (round half to even); so each candidate is decided by
// comparing digit strings with the two midpoints', all three exact.
std::string Shortest_Decimal(std::uint32_t word) {
    if (Is_Nan_Word(word)) return "nan";
    if (Is_Infinity_Word(word)) return (word >> 31) != 0 ? "-inf" : "inf";
    const Single_Parts parts = Split_Single(word);
    const std::string sign = parts.negative ? "-" : "";
    if (parts.significand == 0) return sign + "0";

    // v = 4m * 2^(e-2); the midpoints (4m - 2 or 4m - 1) * 2^(e-2) and (4m + 2) * 2^(e-2).
    // Below a power of two that is a normal single (not the least), the gap is half as wide.
    const std::uint32_t m = parts.significand;
    const int e = parts.exponent;
    const bool narrow_below = (word & 0x7FFFFF) == 0 && ((word >> 23) & 0xFF) > 1;
    const bool midpoints_read_back = m % 2 == 0;
    const int fraction = e - 2 < 0 ? 2 - e : 0;
    // The widest of the three is the upper midpoint, or the fraction digits and a units digit;
    // and one leading zero more, for a carry.
    const Dyadic_Digits_Result high_digits = Dyadic_Digits(4 * m + 2, e - 2);
    const int width = (high_digits.count > fraction ? high_digits.count : fraction + 1) + 1;
    Aligned value, low, high, candidate;
    Align(value, Dyadic_Digits(m, e), width, fraction);
    Align(low, narrow_below ? Dyadic_Digits(4 * m - 1, e - 2) : Dyadic_Digits(2 * m - 1, e - 1),
          width, fraction);
    Align(high, high_digits, width, fraction);
    const auto w = static_cast<std::size_t>(width);
    const auto reads_back = [&](const Aligned& x) {
        const int below = std::memcmp(low.digits, x.digits, w);
        const int above = std::memcmp(x.digits, high.digits, w);
        if (below < 0 && above < 0) return true;
        return midpoints_read_back && below <= 0 && above <= 0;
    };

    int first = 0;  // v's first significant digit
    while (value.digits[first] == '0') ++first;
    int last = width - 1;  // and its last
    while (value.digits[last] == '0') --last;

    // The nearer of the two candidates of `count` digits that reads back, if either does;
    // it ends at position `first + count - 1`, in `candidate`.
    const auto candidate_of = [&](int count) {
        const int end = first + count;  // the first digit cut
        std::memcpy(candidate.digits, value.digits, w);
        std::memset(candidate.digits + end, '0', w - static_cast<std::size_t>(end));
        Aligned up = candidate;  // plus one in the last digit kept, carrying through nines
        int carry_at = end - 1;
        for (; up.digits[carry_at] == '9'; --carry_at) up.digits[carry_at] = '0';
        ++up.digits[carry_at];
        // The rest after the cut against one half of a unit of the last digit kept.
        bool up_is_nearer = value.digits[end] > '5';
        if (value.digits[end] == '5') {
            bool above_half = false;
            for (int i = end + 1; i <= last; ++i) above_half = above_half || value.digits[i] != '0';
            up_is_nearer = above_half || (candidate.digits[end - 1] - '0') % 2 != 0;
        }
        const Aligned& nearer = up_is_nearer ? up : candidate;
        const Aligned& farther = up_is_nearer ? candidate : up;
        if (reads_back(nearer)) {
            candidate = nearer;
            return true;
        }
        if (reads_back(farther)) {
            candidate = farther;
            return true;
        }
        return false;
    };
    // The fewest digits that read back. The two candidates of n + 1 digits lie
    // between those of n digits and the value, and what reads back is an
    // interval around the value: once a count reads back, every larger one
    // does, so a binary search finds the first. All the digits always read back.
    Aligned best = value;
    int low_count = 1, high_count = last - first + 1;  // the first count that reads back
    while (low_count < high_count) {
        const int middle = low_count + (high_count - low_count) / 2;
        if (candidate_of(middle)) {
            best = candidate;
            high_count = middle;
        } else {
            low_count = middle + 1;
        }
    }
    int best_first = 0, best_last = width - 1;
    while (best.digits[best_first] == '0') ++best_first;
    while (best.digits[best_last] == '0') --best_last;
    const std::string digits(best.digits + best_first, best.digits + best_last + 1);
    const int digits_exponent = width - fraction - 1 - best_first;
    std::string fixed;
    // Whole numbers in fixed notation show every digit of the exact value, as printf's %.0f.
    if (digits_exponent >= static_cast<int>(digits.size()) - 1) {
        Append_Dyadic_Text(fixed, false, m, e);
    } else {
        fixed = Fixed_Text(digits, digits_exponent);
    }
    const std::string scientific = Scientific_Text(digits, digits_exponent);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace vantrel
