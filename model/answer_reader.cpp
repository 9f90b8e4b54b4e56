/*
 * Turns typed text into a bit pattern, either directly from hex or binary digits or by rounding a
 * decimal to a single. Both ways limit the length, trim the text, deal with the sign and then let
 * Without_Separators remove digit grouping and capitals before any digit is interpreted. The
 * decimal way gathers an exact significand and a power of ten and rounds once at the end, so no
 * error builds up on the way. A reading comes back with either `ok` set or an error phrase that a
 * caller can place in a sentence.
 */
#include "model/answer_reader.h"

#include <optional>

#include "core/big_unsigned.h"
#include "core/exact_decimal.h"
#include "core/single_rounding.h"
#include "core/text_scan.h"

namespace vantrel {

namespace {

// Other characters inside the text, such as a comma or a line feed, are kept and later refused as
// no digits.
bool Is_Separator(char c) {
    return c == ' ' || c == '\t' || c == '_';
}

// Changes ASCII letters only and does not depend on the locale; bytes of a UTF-8 character pass
// through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower case, with runs of blanks or underscores taken out where they stand
// between two characters that `joins` both; nullopt (and `error`) for one
// anywhere else.
template <typename Joins>
std::optional<std::string> Without_Separators(std::string_view text, Joins joins,
                                              std::string& error) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = Lower(text[i]);
        if (!Is_Separator(c)) {
            out += c;
            continue;
        }
        std::size_t next = i;
        while (next < text.size() && Is_Separator(text[next])) ++next;
        // The first two tests guard the reads of out.back() and text[next]. With decimal digits "1
        // 000" becomes "1000", while "1 .5" is refused because a point does not join.
        if (out.empty() || next == text.size() || !joins(out.back()) || !joins(Lower(text[next]))) {
            error = "a blank or underscore may stand only between digits";
            return std::nullopt;
        }
        // The loop's own increment then lands on the character after the run.
        i = next - 1;
    }
    return out;
}

// The character at the front of `rest`, escaped as every reader's error escapes it.
std::string Not_A_Digit(std::string_view rest, std::string_view what) {
    // Takes the rest of the text and not a single byte, so that a character of several bytes can
    // be quoted whole. `rest` must not be empty.
    return "'" + Escaped_Character(rest).text + "' is not " + std::string(what);
}

Word_Reading Word_Error(std::string error) {
    Word_Reading reading;
    reading.error = std::move(error);
    return reading;
}

Word_Reading Word_From_Digits(std::string_view digits, int bits_per_digit, int width) {
    const bool hex = bits_per_digit == 4;
    if (digits.empty()) return Word_Error(hex ? "no hex digits" : "no binary digits");
    // Leading zeros do not count toward the width.
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
    // Checked before the loop, so the shifts below cannot push a digit out of the 32 bits. Nine
    // significant hex digits would need 36.
    if (digits.size() * static_cast<std::size_t>(bits_per_digit) > 32) {
        return Word_Error(hex ? "more than 8 hex digits" : "more than 32 binary digits");
    }
    Word_Reading reading;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = Hex_Digit_Value(digits[i]);
        // The digit reader knows hex, so in binary the values 2 to 15 have to be refused here.
        if (digit < 0 || (!hex && digit > 1)) {
            return Word_Error(
                Not_A_Digit(digits.substr(i), hex ? "a hex digit" : "a binary digit"));
        }
        // "3f8" builds up as 0x3, 0x3F, 0x3F8.
        reading.word = reading.word << bits_per_digit | static_cast<std::uint32_t>(digit);
    }
    // The test for a width below 32 comes first because shifting a 32-bit value by 32 is
    // undefined. It is needed besides the digit count: six hex digits can hold 24 bits, one more
    // than a fraction has.
    if (width < 32 && reading.word >> width != 0) {
        return Word_Error("more than " + std::to_string(width) + " bits");
    }
    reading.ok = true;
    return reading;
}

Value_Reading Value_Error(std::string error) {
    Value_Reading reading;
    reading.error = std::move(error);
    return reading;
}

constexpr std::string_view kNot_Decimal = "a value is a decimal number, such as 10, 0.1 or -2.5e-3";

}  // namespace

Word_Reading Read_Word_Answer(std::string_view text) {
    return Read_Bits_Answer(text, 32);
}

Word_Reading Read_Bits_Answer(std::string_view text, int width) {
    if (text.size() > kLongest_Answer) return Word_Error("too long");
    text = Trim_Blanks(text);
    if (text.empty()) return Word_Error("no answer");
    if (text[0] == '-') return Word_Error("a word has no sign: give its hex or binary digits");
    if (text[0] == '+') text.remove_prefix(1);

    int bits_per_digit = 0;  // 0: no prefix
    // "b" is also a hex digit, but after a leading 0 it counts as the binary prefix: "0b11" is 3,
    // not 0xB11.
    if (text.size() >= 2 && text[0] == '0' && (Lower(text[1]) == 'x' || Lower(text[1]) == 'b')) {
        bits_per_digit = Lower(text[1]) == 'x' ? 4 : 1;
        text.remove_prefix(2);
        // "0x 3F80 0000": a blank may follow the prefix.
        while (!text.empty() && Is_Separator(text[0])) text.remove_prefix(1);
    }
    std::string error;
    const auto digits = Without_Separators(
        text, [](char c) { return Hex_Digit_Value(c) >= 0; }, error);
    if (!digits) return Word_Error(error);
    if (bits_per_digit == 0) {
        // Without a prefix, digits are binary only when there are exactly `width` of them, all 0
        // or 1. For a width of 32, "10" is therefore hex, 0x10.
        const bool binary = digits->size() == static_cast<std::size_t>(width) &&
                            digits->find_first_not_of("01") == std::string::npos;
        bits_per_digit = binary ? 1 : 4;
    }
    return Word_From_Digits(*digits, bits_per_digit, width);
}

Value_Reading Read_Value_Answer(std::string_view text) {
    if (text.size() > kLongest_Answer) return Value_Error("too long");
    text = Trim_Blanks(text);
    if (text.empty()) return Value_Error("no answer");
    bool negative = false;
    // Only one sign is taken, and the digits must follow at once: in "- 5" the blank would then
    // stand first, which the separator rule refuses.
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    std::string error;
    const auto body = Without_Separators(
        text, [](char c) { return Is_Digit(c); }, error);
    if (!body) return Value_Error(error);

    Value_Reading reading;
    if (*body == "inf" || *body == "infinity") {
        // `overflow` is left unset, so a typed infinity can be told from a decimal that was too
        // large.
        reading.ok = reading.exact = true;
        reading.word = negative ? 0xFF800000u : 0x7F800000u;
        return reading;
    }

    // digits [. digits] [e [sign] digits]
    Big_Unsigned significand;
    // The value is the significand times ten to this power: "1.25" gives 125 and -2.
    long exponent = 0;  // of the last digit read
    bool any_digit = false, point = false;
    std::size_t i = 0;
    for (; i < body->size(); ++i) {
        const char c = (*body)[i];
        if (Is_Digit(c)) {
            any_digit = true;
            // Leading zeros are not stored, but those after the point still lower the exponent:
            // "0.05" gives 5 and -2.
            if (!significand.Is_Zero() || c != '0') {
                significand.Multiply_Small(10).Add_Small(static_cast<std::uint32_t>(c - '0'));
            }
            if (point) --exponent;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // A second point stops the scan as well, and "1.2.3" is then refused because the next
            // character is not 'e'.
            break;
        }
    }
    // Refuses "." and "e5"; ".5" and "5." have a digit and pass.
    if (!any_digit) return Value_Error(std::string(kNot_Decimal));
    if (i < body->size()) {
        if ((*body)[i] != 'e') return Value_Error(std::string(kNot_Decimal));
        std::string_view power = std::string_view(*body).substr(i + 1);
        bool power_negative = false;
        if (!power.empty() && (power[0] == '+' || power[0] == '-')) {
            power_negative = power[0] == '-';
            power.remove_prefix(1);
        }
        if (power.empty()) return Value_Error("the exponent needs digits after 'e'");
        long value = 0;
        for (const char c : power) {
            if (!Is_Digit(c)) return Value_Error(std::string(kNot_Decimal));
            // The value stops growing at nine digits, at most 999999999, which fits even a 32-bit
            // long. Later digits are still checked but no longer counted.
            if (value < 100000000) value = value * 10 + (c - '0');
        }
        exponent += power_negative ? -value : value;
    }

    reading.ok = true;
    const std::uint32_t zero = negative ? 0x80000000u : 0u;
    // Settled before the range tests, which need a leading digit: "0e999" is zero and not an
    // overflow. The sign is kept, so "-0" gives 0x80000000.
    if (significand.Is_Zero()) {
        reading.word = zero;
        reading.exact = true;
        return reading;
    }
    // Past 10^39 every value overflows; below 10^-46 every one rounds to zero.
    const long leading = exponent + static_cast<long>(significand.Decimal().size()) - 1;
    // `leading` is the power of ten of the first digit: "1.25" has three digits and exponent -2,
    // so 0. "3.5e38" passes this test and is left to the rounding, which finds the overflow
    // itself.
    if (leading > 39) {
        reading.overflow = true;
        reading.word = zero | 0x7F800000u;
        return reading;
    }
    // The limit leaves -46 to the rounding, since 9e-46 is more than half the smallest denormal
    // and rounds up to it. `exact` stays false here: the value was not zero.
    if (leading < -46) {
        reading.word = zero;
        return reading;
    }
    // The tests above hold `leading` between -46 and 39, so the exponent is at most 39 and falls
    // below -46 only by the number of digits typed, which makes the cast to int fit.
    const Rounded_Single rounded =
        Round_Decimal_To_Single(negative, significand, static_cast<int>(exponent));
    reading.word = rounded.word;
    reading.overflow = rounded.overflow;
    reading.exact = !rounded.inexact && !rounded.overflow;
    return reading;
}

}  // namespace vantrel
