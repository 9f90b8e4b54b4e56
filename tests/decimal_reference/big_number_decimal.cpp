#include "tests/decimal_reference/big_number_decimal.h"

#include "core/exact_decimal.h"
#include "core/single_rounding.h"

namespace vantrel::reference {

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

// digits + 1 as a decimal string; "99" gives "100".
std::string Increment(std::string digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

bool Reads_Back(bool negative, const std::string& digits, int exponent, std::uint32_t word) {
    Big_Unsigned significand;
    for (const char c : digits)
        significand.Multiply_Small(10).Add_Small(static_cast<std::uint32_t>(c - '0'));
    const int count = static_cast<int>(digits.size());
    return Round_Decimal_To_Single(negative, significand, exponent - count + 1).word == word;
}

}  // namespace

std::string Big_Number_Shortest_Decimal(std::uint32_t word) {
    if (Is_Nan_Word(word)) return "nan";
    if (Is_Infinity_Word(word)) return (word >> 31) != 0 ? "-inf" : "inf";
    const Scaled_Decimal value = Single_Value(word);
    const std::string sign = value.negative ? "-" : "";
    if (value.digits.Is_Zero()) return sign + "0";

    std::string all = value.digits.Decimal();
    const int exponent = static_cast<int>(all.size()) - 1 - value.fraction_digits;
    while (all.back() == '0') all.pop_back();

    // The nearer of the two decimals of `count` digits around the value that
    // reads back, if either does.
    struct Candidate {
        bool found = false;
        std::string digits;
        int exponent = 0;
    };
    auto candidate_of = [&](std::size_t count) {
        const std::string down = all.substr(0, count);
        std::string up = Increment(down);
        int up_exponent = exponent;
        if (up.size() > count) {
            up.pop_back();
            ++up_exponent;
        }
        // The rest after `count` digits against one half of a unit of the last digit kept.
        const std::string rest = all.substr(count);
        const std::string half = "5" + std::string(rest.size() - 1, '0');
        const bool up_is_nearer = rest > half || (rest == half && (down.back() - '0') % 2 != 0);
        const std::string& first = up_is_nearer ? up : down;
        const int first_exponent = up_is_nearer ? up_exponent : exponent;
        const std::string& second = up_is_nearer ? down : up;
        const int second_exponent = up_is_nearer ? exponent : up_exponent;
        if (Reads_Back(value.negative, first, first_exponent, word)) {
            return Candidate{true, first, first_exponent};
        }
        if (Reads_Back(value.negative, second, second_exponent, word)) {
            return Candidate{true, second, second_exponent};
        }
        return Candidate{};
    };
    // The fewest digits that read back. The two candidates of n + 1 digits lie
    // between those of n digits and the value, and what reads back is an
    // interval around the value: once a count reads back, every larger one
    // does, so a binary search finds the first. All the digits always read back.
    Candidate best{true, all, exponent};
    std::size_t low = 1, high = all.size();  // the first count that reads back is in [low, high]
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        Candidate tried = candidate_of(middle);
        if (tried.found) {
            best = std::move(tried);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    std::string digits = std::move(best.digits);
    const int digits_exponent = best.exponent;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string fixed = Fixed_Text(digits, digits_exponent);
    // Whole numbers in fixed notation show every digit of the exact value, as printf's %.0f.
    if (digits_exponent >= static_cast<int>(digits.size()) - 1) {
        Scaled_Decimal magnitude = value;
        magnitude.negative = false;
        fixed = Plain_Text(magnitude);
    }
    const std::string scientific = Scientific_Text(digits, digits_exponent);
    return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::string Big_Number_Exact_Single_Text(std::uint32_t word) {
    if (Is_Nan_Word(word)) return "nan";
    if (Is_Infinity_Word(word)) return (word >> 31) != 0 ? "-inf" : "inf";
    return Plain_Text(Single_Value(word));
}

}  // namespace vantrel::reference
