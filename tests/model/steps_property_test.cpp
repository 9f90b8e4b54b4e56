// Properties of the steps over random inputs, each against a slow reference
// written here independently: bits found one at a time by long division.
//
//   - the word stated in the last step is the core's result;
//   - the guard, round and sticky bits stated are the reference's;
//   - the period stated is the one long division finds;
//   - every line is printable ASCII, at most 69 characters wide.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/big_unsigned.h"
#include "core/caption_store.h"
#include "core/number_texts.h"
#include "core/typed_value.h"
#include "model/word_steps.h"

namespace vantrel::model {
namespace {

// Each test seeds its own generator with a constant, so a failure repeats from run to run and does
// not depend on which other tests ran.
constexpr int kSamples = 400;

// ---- reading the text back --------------------------------------------------

// The lines of the part that starts with `heading` ("2." or "3.").
std::vector<std::string> Part(const std::vector<std::string>& lines, const std::string& heading) {
    std::vector<std::string> part;
    bool inside = false;
    for (const std::string& line : lines) {
        // rfind with position 0 matches only at the start of the line. The heading falls through
        // to the push below and is kept, the first empty line after it ends the part, and a
        // heading that never occurs gives an empty result.
        if (line.rfind(heading, 0) == 0)
            inside = true;
        else if (inside && line.empty())
            break;
        if (inside) part.push_back(line);
    }
    return part;
}

// Gives the rest of the first line that starts with the prefix; callers pass one part at a time,
// so a similar line elsewhere in the steps cannot answer for it.
std::optional<std::string> Line_After(const std::vector<std::string>& lines,
                                      const std::string& prefix) {
    for (const std::string& line : lines) {
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return std::nullopt;
}

// "Bits: 0 | 0111 1011 | ... = 3DCCCCCD" -> 0x3DCCCCCD
std::optional<std::uint32_t> Stated_Word(const std::vector<std::string>& part) {
    const auto line = Line_After(part, "Bits: ");
    if (!line) return std::nullopt;
    // The last "= " is searched for, so the grouped bits before it do not matter; the hexadecimal
    // digits after it are read in base 16.
    return static_cast<std::uint32_t>(std::stoul(line->substr(line->rfind("= ") + 2), nullptr, 16));
}

// The defaulted comparison lets EXPECT_EQ compare all three bits at once, also through
// std::optional, where a missing statement differs from any bits.
struct Grs {
    int guard, round, sticky;
    friend bool operator==(const Grs&, const Grs&) = default;
};

// "Guard G = 1, round R = 0, sticky S = 1 (...)"
std::optional<Grs> Stated_Grs(const std::vector<std::string>& part) {
    const auto line = Line_After(part, "Guard G = ");
    if (!line) return std::nullopt;
    // Reads the single character right behind the key. The guard needs no search, because its
    // digit is the first character left once the prefix is cut off.
    const auto digit_after = [&](const std::string& key) {
        return (*line)[line->find(key) + key.size()] - '0';
    };
    return Grs{(*line)[0] - '0', digit_after("round R = "), digit_after("sticky S = ")};
}

// The period stated in words: 0 for an expansion that ends, empty when none is stated.
std::optional<std::uint64_t> Stated_Period(const std::vector<std::string>& part) {
    std::string text;
    // Joins the lines with single blanks and drops their indentation, so a phrase wrapped over two
    // lines is still found. An empty line would make substr throw, but Part stops before one.
    for (const std::string& line : part) text += " " + line.substr(line.find_first_not_of(' '));
    if (text.find("The expansion ends") != std::string::npos) return 0;
    const std::string key = "a period of ";
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return std::nullopt;
    // stoull stops at the first character that is no digit, so words after the number do no harm.
    return std::stoull(text.substr(at + key.size()));
}

// ---- the slow reference -------------------------------------------------------

// |x| = n / d * 2^shift, rounded by producing its bits one at a time from the top.
Grs Reference_Grs(Big_Unsigned n, Big_Unsigned d, int shift) {
    // Scale so that d <= n < 2d, counting the exponent.
    int exponent = shift;
    // Doubling n while lowering the exponent leaves the value unchanged. For 0.1 as 1 / 5 * 2^-1,
    // n becomes 8 and the exponent -4, that is 1.6 * 2^-4. A zero n would never leave this loop,
    // so callers must skip zeros first.
    while (n < d) {
        n.Shift_Left(1);
        --exponent;
    }
    Big_Unsigned twice_d = d;
    twice_d.Shift_Left(1);
    // The other direction, for values of 2 and more: d doubles instead of n being halved, so no
    // bit of n is lost. This loop needs a nonzero d.
    while (n >= twice_d) {
        d.Shift_Left(1);
        twice_d.Shift_Left(1);
        ++exponent;
    }
    // A normal single keeps 24 bits, the leading one and 23 below it, but no bit weighs less than
    // 2^-149, so denormals keep fewer. For 0.1 the last kept weight is 2^-27, with guard and round
    // at 2^-28 and 2^-29.
    const int last_kept = std::max(exponent - 23, -149);
    // Bit of weight 2^w for w = exponent, exponent - 1, ...: n / d in [1, 2) at the start.
    std::map<int, int> bits;
    // Runs two weights past the last kept bit, to reach guard and round. When the value lies below
    // 2^(last_kept - 2) the loop does not run at all.
    for (int w = exponent; w >= last_kept - 2; --w) {
        if (n >= d) {
            n.Subtract(d);
            bits[w] = 1;
        } else {
            bits[w] = 0;
        }
        n.Shift_Left(1);
    }
    // Weights never visited read as 0 from the map, which is right for a value too small to reach
    // them. Whatever remains in n is the part below the round bit, so sticky is 1 exactly when it
    // is not zero. 0.1 gives 1, 1, 1.
    return {bits[last_kept - 1], bits[last_kept - 2], n.Is_Zero() ? 0 : 1};
}

// The period of the binary expansion of numerator / denominator by long
// division of the fraction: 0 when it ends.
std::uint64_t Reference_Period(std::uint64_t numerator, std::uint64_t denominator) {
    // A remainder determines all the bits that follow, so the first one seen twice closes the
    // cycle, and subtracting its first step leaves out the bits before the cycle. For 1 / 10 the
    // remainders are 1, 2, 4, 8, 6, 2: the 2 returns at step 5 after step 1, a period of 4.
    std::map<std::uint64_t, std::uint64_t> seen;  // remainder -> step
    // Only the fraction matters for the period, so the integer part is dropped. The fraction need
    // not be in lowest terms: a common factor scales all remainders alike.
    std::uint64_t r = numerator % denominator;
    for (std::uint64_t step = 0;; ++step) {
        if (r == 0) return 0;
        const auto [it, fresh] = seen.emplace(r, step);
        if (!fresh) return step - it->second;
        r = 2 * r % denominator;
    }
}

// A single's exact value as n * 2^shift, from its fields.
void Single_As_Dyadic(std::uint32_t word, Big_Unsigned& n, int& shift) {
    const std::uint32_t field = word >> 23 & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFF;
    n = Big_Unsigned(field == 0 ? fraction : fraction | 0x800000);
    // 150 is the bias 127 plus the 23 fraction bits, since n counts units of the last bit: 1.0 has
    // field 127, so n is 0x800000 and shift -23. Field 0 has no hidden bit and shares the exponent
    // of field 1. The sign is dropped, and infinities and NaNs must not come here.
    shift = (field == 0 ? 1 : static_cast<int>(field)) - 150;
}

// ---- random inputs ------------------------------------------------------------

std::string Random_Decimal(std::mt19937& random) {
    // The exponents reach past both ends of the single range: 1e40 is too large, and 1e-52 lies
    // far below the smallest denormal, about 1.4e-45.
    std::uniform_int_distribution<int> length(1, 20), digit(0, 9), exponent(-52, 40);
    // The digit before the point is from 1 to 9, so the number is never zero.
    std::string text = std::to_string(1 + digit(random) % 9) + ".";
    for (int i = length(random); i > 0; --i) text += std::to_string(digit(random));
    text += "e" + std::to_string(exponent(random));
    if (random() % 2 == 0) text.insert(0, "-");
    return text;
}

std::uint32_t Random_Finite_Single(std::mt19937& random) {
    for (;;) {
        const std::uint32_t word = static_cast<std::uint32_t>(random());
        // Draws again while the exponent field is all ones, which rules out infinities and NaNs
        // but keeps zeros and denormals.
        if ((word & 0x7F800000u) != 0x7F800000u) return word;
    }
}

void Expect_Readable(const std::vector<std::string>& lines, const std::string& what) {
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 69u) << what << ": " << line;
        for (const char c : line) {
            // The range from blank to tilde also refuses tabs and line ends, and bytes above 127
            // whether char is signed or not.
            EXPECT_TRUE(c >= ' ' && c <= '~') << what << ": " << line;
        }
    }
}

// The steps quote the typed text without the blanks the reader dropped, so
// that a line break typed around a value never splits a steps line.
TEST(Typed_Origin, IsTheTextWithoutTheBlanksTheReaderDrops) {
    const std::string text = "\t 0.1\r\n";
    const Typed_Value value = Parse_Typed_Value(text);
    ASSERT_TRUE(value.ok);
    EXPECT_EQ(Typed_Origin_Of(text, value)->text, "0.1");
}

// ---- properties ---------------------------------------------------------------

TEST(Steps_Of_Typed_Decimals, StateTheCoresWordAndTheReferenceGuardRoundSticky) {
    std::mt19937 random(20);
    for (int i = 0; i < kSamples; ++i) {
        const std::string text = Random_Decimal(random);
        const Typed_Value value = Parse_Typed_Value(text);
        if (!value.ok) continue;  // too large for a single
        Steps_Input input;
        input.word = value.word;
        input.typed = Typed_Origin_Of(text, value);
        const std::vector<std::string> lines = Word_Steps(input);
        Expect_Readable(lines, text);
        const std::vector<std::string> part = Part(lines, "2.");
        EXPECT_EQ(Stated_Word(part), value.word) << text;
        const Scaled_Decimal& exact = *value.typed;
        // Zero has no leading bit, so the reference could not scale it.
        if (exact.digits.Is_Zero()) continue;
        Big_Unsigned d(1);
        // 10^f is 5^f * 2^f, so the power of five goes into the divisor and the power of two into
        // the shift. The reference thus starts from the typed digits and not from the already
        // rounded word.
        d.Multiply_Power_Of_Five(exact.fraction_digits);
        EXPECT_EQ(Stated_Grs(part), Reference_Grs(exact.digits, d, -exact.fraction_digits)) << text;
    }
}

TEST(Steps_Of_Typed_Decimals, StateThePeriodLongDivisionFinds) {
    std::mt19937 random(45);
    for (int i = 0; i < kSamples; ++i) {
        // n / 10^places with up to 6 places: periods up to 4 * 5^5 bits.
        const int places = static_cast<int>(random() % 7);
        std::uint64_t denominator = 1;
        for (int p = 0; p < places; ++p) denominator *= 10;
        // From 1 to 50 * denominator, so the value is above zero and at most 50.
        const std::uint64_t numerator = random() % (50 * denominator) + 1;
        std::string digits = std::to_string(numerator);
        if (places > 0) {
            // Pads until one digit stands before the point: 7 with 3 places becomes "0007" and
            // then "0.007". With more digits than needed the unsigned difference wraps; taken as
            // int it is negative, and max turns it into 0.
            digits.insert(0, std::string(std::max<int>(places + 1 - digits.size(), 0), '0'));
            digits.insert(digits.size() - places, ".");
        } else {
            digits += ".0";  // a decimal real, not an integer word
        }
        const Typed_Value value = Parse_Typed_Value(digits);
        ASSERT_TRUE(value.ok) << digits;
        Steps_Input input;
        input.word = value.word;
        input.typed = Typed_Origin_Of(digits, value);
        // An expansion that ends must be stated as such to compare equal to 0; when no period is
        // stated at all the optional is empty and the check fails.
        EXPECT_EQ(Stated_Period(Part(Word_Steps(input), "2.")),
                  Reference_Period(numerator, denominator))
            << digits;
    }
}

TEST(Steps_Of_Lab_Operations, StateTheCoresWordAndTheReferenceGuardRoundSticky) {
    std::mt19937 random(3);
    const Exact_Operator kOperators[] = {Exact_Operator::Add, Exact_Operator::Subtract,
                                         Exact_Operator::Multiply, Exact_Operator::Divide};
    // Parallel to kOperators: both are indexed by i % 4, so the order of the two lists must stay
    // the same.
    const Lab_Operation kLab_Operations[] = {Lab_Operation::Add, Lab_Operation::Subtract,
                                             Lab_Operation::Multiply, Lab_Operation::Divide};
    for (int i = 0; i < kSamples; ++i) {
        const Exact_Operator op = kOperators[i % 4];
        std::uint32_t a = Random_Finite_Single(random);
        std::uint32_t b = Random_Finite_Single(random);
        // b takes over the exponent field of a and keeps its own fraction, while its sign stays
        // random. i % 8 rather than i % 4 gives each of the four operators both kinds of pairs. b
        // stays finite because a is.
        if (i % 8 < 4) b = (a & 0xFF800000u) ^ (b & 0x807FFFFFu);  // near exponents: cancellation
        // The lab's own result, which the steps re-derive.
        const Lab_Result lab = Run_Lab(kLab_Operations[i % 4], a, b);
        Steps_Input input;
        input.word = lab.word;
        input.operation = Operation_Origin{Operation_Of_Lab(kLab_Operations[i % 4], a, b),
                                           Outcome_Of_Lab(lab), lab.word};
        const std::vector<std::string> lines = Word_Steps(input);
        Expect_Readable(lines, "operation " + std::to_string(i));
        const std::vector<std::string> part = Part(lines, "3.");
        // A NaN, or an infinity without the overflow flag as from a division by zero, is not held
        // to a stated word; an overflow is.
        if (Is_Finite_Word(lab.word) || (lab.flags & kFlag_Overflow) != 0) {
            EXPECT_EQ(Stated_Word(part), lab.word) << std::hex << a << " " << b << " op " << i % 4;
        }
        const std::optional<Operation_Outcome> exact =
            Exact_Outcome(Operation_Of_Lab(kLab_Operations[i % 4], a, b));
        if (exact && !exact->failed) {
            EXPECT_EQ(exact->word, lab.word);
        }

        Big_Unsigned na, nb;
        int sa = 0, sb = 0;
        Single_As_Dyadic(a, na, sa);
        Single_As_Dyadic(b, nb, sb);
        // A zero operand would leave the reference without a leading bit, or divide by zero, and
        // its loops would not end.
        if (na.Is_Zero() || nb.Is_Zero()) continue;
        std::optional<Grs> reference;
        if (op == Exact_Operator::Multiply) {
            Big_Unsigned product = na;  // na * nb by shifts and adds
            product = Big_Unsigned();
            // 24 rounds suffice, since a significand is below 2^24.
            for (int bit = 0; bit < 24; ++bit) {
                if ((nb.Low_Bits() >> bit & 1) != 0) {
                    // A fresh copy each time, because Shift_Left changes the number it is called
                    // on.
                    Big_Unsigned part_product = na;
                    product.Add(part_product.Shift_Left(bit));
                }
            }
            reference = Reference_Grs(product, Big_Unsigned(1), sa + sb);
        } else if (op == Exact_Operator::Divide) {
            // The quotient keeps na and nb as they are and puts the powers of two into the shift:
            // (na / nb) * 2^(sa - sb).
            reference = Reference_Grs(na, nb, sa - sb);
        } else {
            // Both numbers are brought to the smaller shift by shifting left, which is exact;
            // shifting the other one right would drop the very bits that guard, round and sticky
            // depend on.
            const int low = std::min(sa, sb);
            na.Shift_Left(sa - low);
            nb.Shift_Left(sb - low);
            // True when the magnitudes add up: equal signs under addition or different signs under
            // subtraction. For 1 - (-2) both comparisons are false, hence equal, and the sum is 1
            // + 2.
            const bool same_sign = ((a ^ b) >> 31 == 0) == (op == Exact_Operator::Add);
            Big_Unsigned sum = na;
            if (same_sign) {
                sum.Add(nb);
            } else if (na >= nb) {
                sum.Subtract(nb);
            } else {
                sum = nb;
                sum.Subtract(na);
            }
            // Operands that cancel completely leave nothing to round.
            if (sum.Is_Zero()) continue;
            reference = Reference_Grs(sum, Big_Unsigned(1), low);
        }
        EXPECT_EQ(Stated_Grs(part), reference) << std::hex << a << " " << b << " op " << i % 4;
    }
}

TEST(Steps_Of_Lab_Operations, StateThePeriodOfAQuotientLongDivisionFinds) {
    std::mt19937 random(13);
    for (int i = 0; i < kSamples; ++i) {
        // Integers up to 5000 fit a single exactly, so the quotient of the two words is a / b
        // itself and its period can be compared with that of the integers.
        const std::uint32_t a = static_cast<std::uint32_t>(random() % 5000 + 1);
        const std::uint32_t b = static_cast<std::uint32_t>(random() % 5000 + 1);
        const Typed_Value wa = Parse_Typed_Value(std::to_string(a) + ".0");
        const Typed_Value wb = Parse_Typed_Value(std::to_string(b) + ".0");
        const Lab_Result lab = Run_Lab(Lab_Operation::Divide, wa.word, wb.word);
        Steps_Input input;
        input.word = lab.word;
        input.operation =
            Operation_Origin{Operation_Of_Lab(Lab_Operation::Divide, wa.word, wb.word),
                             Outcome_Of_Lab(lab), lab.word};
        EXPECT_EQ(Stated_Period(Part(Word_Steps(input), "3.")), Reference_Period(a, b))
            << a << " / " << b;
    }
}

TEST(Steps_Of_Float_Commands, StateTheFloatModelsWordAndFlags) {
    std::mt19937 random(7);
    for (const Command& command : Commands()) {
        if (command.kind != Command_Kind::Float_Operation) continue;
        for (int i = 0; i < kSamples / 4; ++i) {
            // Random words of every class, with a bias toward small and large exponents.
            std::uint32_t word = static_cast<std::uint32_t>(random());
            // Keeps the sign, the fraction and the lowest exponent bit, so the field is 0 or 1:
            // zeros, denormals and the smallest normals.
            if (i % 3 == 0) word &= 0x80FFFFFFu;
            // Sets the upper six exponent bits, so the field is from 252 to 255: the largest
            // finite numbers, infinities and NaNs. The remaining third stays as drawn.
            if (i % 3 == 1) word |= 0x7E000000u;
            Array_Caption_Store cells;
            Bit_Strip strip(cells);
            strip.Set_Integer(word);
            const Command_Trace trace = Run_Traced(command, strip);
            Steps_Input input;
            input.word = strip.Get_Integer();
            input.command = &trace;
            const std::vector<std::string> lines = Word_Steps(input);
            Expect_Readable(lines, std::string(command.cli_name));
            const std::vector<std::string> part = Part(lines, "3.");
            const auto stated = Stated_Word(part);
            // A part that states no word is accepted here, as not all results come from rounding;
            // the flags are compared below in any case.
            if (stated && !trace.failed) {
                EXPECT_EQ(*stated, trace.after) << command.cli_name << " " << std::hex << word;
            }
            if (stated && trace.failed) {  // only an overflow fails after rounding
                // The mask removes the sign, so either infinity will do.
                EXPECT_EQ(*stated & 0x7FFFFFFFu, 0x7F800000u) << command.cli_name;
            }
            std::string flags;
            for (const std::string& line : part) {
                for (const std::string_view name : Flag_Names(~0u)) {
                    // The indentation and the colon belong to the match, so a flag name within a
                    // sentence, or one that merely begins another name, does not count.
                    if (line.rfind("  " + std::string(name) + ":", 0) == 0)
                        flags += std::string(name) + ",";
                }
            }
            std::string expected;
            for (const std::string_view name : Flag_Names(trace.flags))
                expected += std::string(name) + ",";
            // Compared as joined text, so a flag missing, added, repeated or out of order fails as
            // well.
            EXPECT_EQ(flags, expected) << command.cli_name << " " << std::hex << word;
        }
    }
}

TEST(Steps_Of_Any_Word, AreReadableAndStateTheWordsFields) {
    std::mt19937 random(1);
    for (int i = 0; i < kSamples; ++i) {
        std::uint32_t word = static_cast<std::uint32_t>(random());
        // Clears the exponent field but keeps sign and fraction.
        if (i % 4 == 0) word &= 0x807FFFFFu;  // denormals and zeros
        if (i % 4 == 1) word |= 0x7F800000u;  // infinities and NaNs
        Steps_Input input;
        input.word = word;
        const std::vector<std::string> lines = Word_Steps(input);
        Expect_Readable(lines, std::to_string(word));
        // ASSERT and not EXPECT, because the next two checks index the first two lines.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "1. How this word encodes its value");
        // 13 characters are "Word " and the eight hexadecimal digits; what follows on the line is
        // left open.
        EXPECT_EQ(lines[1].substr(0, 13), "Word " + Hex_String(word, 8));
    }
}

}  // namespace
}  // namespace vantrel::model
