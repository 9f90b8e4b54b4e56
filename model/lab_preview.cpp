/*
 * Turns a lab operation and its typed operands into the lines of a preview. Preview_Lab parses y,
 * and z if the operation uses it, stopping at the first error; it then runs the operation once and
 * describes the operands, the exact result, the rounded word, the rounding error, the flags and
 * any cancellation. The text helpers show exact decimals where the expansion ends and a fraction
 * with a cut decimal where it does not.
 */
#include "model/lab_preview.h"

#include <cassert>
#include <cstring>
#include <optional>

#include "core/exact_decimal.h"
#include "core/float_string.h"
#include "core/typed_value.h"
#include "ops/float_flags.h"

namespace vantrel::model {

namespace {

constexpr int kCut_Digits = 40;

std::string Hex_Word(std::uint32_t word) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(8, '0');
    // Fills from the right, lowest four bits first, so short values keep their leading zeros: 0x1F
    // gives "0000001F".
    for (int i = 7; i >= 0; --i, word >>= 4) text[static_cast<std::size_t>(i)] = kDigits[word & 15];
    return text;
}

float Single_Of(std::uint32_t word) {
    float value = 0;
    // Copies the bits unchanged; reading the word through a float pointer would break the aliasing
    // rules.
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// "3F666667 = 0.900000035762787 = 0.900000035762786865234375"; specials by name.
std::string Word_Text(std::uint32_t word, bool with_value_text) {
    std::string text = Hex_Word(word) + " = ";
    if (with_value_text && Is_Finite_Word(word)) text += Float_String(Single_Of(word)) + " = ";
    return text + Exact_Single_Text(word);
}

// The decimal digits of num/den (not dyadic) cut after kCut_Digits significant ones.
std::string Cut_Decimal(Big_Unsigned numerator, const Big_Unsigned& denominator) {
    Big_Unsigned remainder = numerator.Divide(denominator);  // numerator: the integer part
    std::string text = numerator.Decimal();
    int significant = numerator.Is_Zero() ? 0 : static_cast<int>(text.size());
    text += '.';
    // Zeros before the first nonzero digit are written but not counted, so 1/30 gives 0.0 followed
    // by 40 threes. The value must not be zero, or the count would never start. The remainder
    // stays below the denominator, which keeps each digit between 0 and 9.
    while (significant < kCut_Digits) {
        remainder.Multiply_Small(10);
        const std::uint64_t digit = Divide_Into(remainder, denominator);
        if (digit != 0 || significant > 0) ++significant;
        text += static_cast<char>('0' + digit);
    }
    return text + "...";
}

std::string Signed(bool negative, std::string text) {
    return (negative ? "-" : "") + text;
}

// "    typed 0.6: rounding error +0.0000000238... (rounded up)"; empty for a word.
std::string Typed_Line(std::string_view text, const Typed_Value& value) {
    const std::optional<Rounding_Error> error = Rounding_Error_Of(value);
    if (!error) return {};
    std::string line = "    typed ";
    line += text;
    line += ": rounding error ";
    // A negative error already carries its minus sign, and a zero error is shown without a sign.
    const bool plus = !error->absolute.starts_with('-') && error->absolute != "0";
    line += (plus ? "+" : "") + error->absolute;
    line += error->direction > 0   ? " (rounded up)"
            : error->direction < 0 ? " (rounded down)"
                                   : " (stored exactly)";
    return line;
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

std::string Flags_Text(unsigned flags) {
    if (flags == 0) return "none";
    std::string text;
    for (const std::string_view name : Flag_Names(flags)) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

std::string Direction_Text(const Lab_Result& result) {
    // A NaN has no place on the number line, so there is no direction to report.
    if (!result.direction) return "none (a NaN)";
    switch (*result.direction) {
        case Rounding_Direction::Up:
            return "up (toward +inf)";
        case Rounding_Direction::Down:
            return "down (toward -inf)";
        case Rounding_Direction::Exact:
            return "exact";
    }
    return "";
}

// Whether the decimal expansion of n/d (lowest terms) ends: d is a power of two.
bool Is_Dyadic(const Big_Unsigned& denominator) {
    // Compares the denominator with the power of two of the same bit length: 8 has 4 bits and
    // equals 1 << 3, while 6 has 3 bits and differs from 4. The denominator must not be zero.
    Big_Unsigned power(1);
    power.Shift_Left(denominator.Bit_Length() - 1);
    return power == denominator;
}

}  // namespace

std::string Fraction_Text(const Exact_Fraction& fraction) {
    if (Is_Dyadic(fraction.denominator)) {
        // A denominator of 8 has 4 bits, so the exponent is -3, and 3/8 is printed as 3 * 2^-3 =
        // 0.375.
        const int exponent = 1 - fraction.denominator.Bit_Length();  // denominator 2^-exponent
        return Plain_Text(Dyadic_Decimal(fraction.negative, fraction.numerator, exponent));
    }
    // The sign is applied to both halves, as the fraction and the decimal are each built from
    // magnitudes: "-1/3 = -0.333...".
    return Signed(fraction.negative,
                  fraction.numerator.Decimal() + "/" + fraction.denominator.Decimal() + " = ") +
           Signed(fraction.negative, Cut_Decimal(fraction.numerator, fraction.denominator));
}

Lab_Preview Preview_Lab(Lab_Operation operation, std::uint32_t x, std::string_view y_text,
                        std::string_view z_text, char separator) {
    Lab_Preview preview;
    Typed_Rules rules = kOperand_Rules;
    rules.decimal_separator = separator;
    const Typed_Value y = Parse_Typed_Value(y_text, rules);
    // An error in y returns at once, so z is not examined until y is valid.
    if (!y.ok) {
        preview.error = "y: " + y.error;
        return preview;
    }
    const bool fused = Lab_Operand_Count(operation) == 2;
    // Without a second operand z keeps its default word and z_text is never parsed, so leftover
    // text in that field cannot cause an error.
    Typed_Value z;
    if (fused) {
        z = Parse_Typed_Value(z_text, rules);
        if (!z.ok) {
            preview.error = "z: " + z.error;
            return preview;
        }
    }
    preview.ok = true;
    preview.y = y.word;
    preview.z = z.word;
    preview.result = Run_Lab(operation, x, y.word, z.word);
    const Lab_Result& result = preview.result;
    // This and result refer into preview itself, so the lines pushed below land directly in the
    // returned object.
    std::vector<std::string>& lines = preview.lines;
    lines.push_back("x = " + Word_Text(x, false));
    lines.push_back("y = " + Word_Text(y.word, false));
    // Typed_Line is empty when there is no rounding error to report, and the preview then leaves
    // the line out.
    if (std::string typed = Typed_Line(Trimmed(y_text), y); !typed.empty()) {
        lines.push_back(std::move(typed));
    }
    if (fused) {
        lines.push_back("z = " + Word_Text(z.word, false));
        if (std::string typed = Typed_Line(Trimmed(z_text), z); !typed.empty()) {
            lines.push_back(std::move(typed));
        }
    }
    lines.push_back("Exact result: " + (result.exact
                                            ? Fraction_Text(*result.exact)
                                            : std::string("none: an infinity or a NaN by rule")));
    lines.push_back("Rounded: " + Word_Text(result.word, true));
    std::string rounding = "Rounding: " + Direction_Text(result);
    if (result.error) {
        const std::string error = Fraction_Text(*result.error);
        // Fraction_Text writes a minus sign but no plus, so the plus is added here for errors
        // above zero.
        const bool plus = !result.error->negative && !result.error->Is_Zero();
        rounding += std::string(", error ") + (plus ? "+" : "") + error;
        if (result.error_ulps) rounding += " (" + *result.error_ulps + " ULPs)";
    }
    lines.push_back(std::move(rounding));
    lines.push_back("Flags: " + Flags_Text(result.flags));
    // Tested before the count because a result of 0 has no leading bit left to count down to. If
    // neither case holds, no line is added.
    if (result.all_cancelled) {
        lines.push_back("Cancelled bits: all (the exact result is 0)");
    } else if (result.cancelled_bits) {
        lines.push_back("Cancelled bits: " + std::to_string(*result.cancelled_bits));
    }
    return preview;
}

}  // namespace vantrel::model
