/*
 * Explains in lines of text how an arithmetic command or a lab operation arrives at its 32-bit
 * word: the operands, the exact result, its rounding, the flags and what is stored. Both sources
 * are first turned into an Exact_Operation and an Operation_Outcome, which Add_Operation_Steps
 * takes together. It works the value out again from the operands as an Exact_Rational, while the
 * flags and the stored word it reports come from the outcome, so the two must belong to the same
 * operation. Exact_Outcome derives such an outcome from the exact value alone. Commands that are
 * no arithmetic, the integer conversions and the constants, branch off in Add_Command_Steps.
 */
#include "model/operation_steps.h"

#include <cmath>
#include <string>

#include "core/exact_decimal.h"
#include "core/float_bits.h"
#include "core/number_texts.h"
#include "core/single_rounding.h"
#include "model/binary_expansion.h"
#include "model/conversion_steps.h"
#include "model/exact_rational.h"
#include "model/rounding_walk.h"
#include "ops/exp_ln.h"

namespace vantrel::model {

namespace {

// The mask drops the sign bit, so 0x00000000 and 0x80000000 both count as zero.
bool Is_Zero_Word(std::uint32_t word) {
    return (word & 0x7FFFFFFFu) == 0;
}

std::string Operand_Name(const Exact_Operation& operation, int i) {
    return std::string(operation.names[static_cast<std::size_t>(i)]);
}

// Add_Exact_Result cuts the fused form at its first comma to get the bare expression, so neither
// the operand names nor the part before ", rounded once" may contain one.
std::string Formula(const Exact_Operation& operation) {
    const std::string x(operation.names[0]);
    const std::string y(operation.names[1]);
    switch (operation.op) {
        case Exact_Operator::Add:
            return x + " + " + y;
        case Exact_Operator::Subtract:
            return x + " - " + y;
        case Exact_Operator::Multiply:
            return x + " * " + y;
        case Exact_Operator::Divide:
            return x + " / " + y;
        case Exact_Operator::Fused_Multiply_Add:
            return x + " * " + y + " + " + std::string(operation.names[2]) + ", rounded once";
        case Exact_Operator::Square_Root:
            return "sqrt(" + x + ")";
        case Exact_Operator::Exp:
            return "e^" + x;
        case Exact_Operator::Ln:
            return "ln " + x;
        case Exact_Operator::Negate:
            return "-" + x;
    }
    return "";
}

// "1.0011 0011 ... * 2^-2", "0.0000 ... 1 * 2^-126", "0".
std::string Binary_Form(std::uint32_t word) {
    // Valid for finite words only: field 255 would come out as a power 2^128, and Add_Operand
    // handles NaN and infinity before calling this. For 0x40400000 the field is 128 and the
    // fraction starts with 1, which gives 1.1000 ... * 2^1, that is 3.
    const std::string sign = (word >> 31) != 0 ? "-" : "";
    const std::string fraction = Fours(Bits_Of(word & 0x7FFFFFu, 23));
    const unsigned field = word >> 23 & 0xFF;
    if (Is_Zero_Word(word)) return sign + "0";
    // Field 0 has no hidden 1, and its exponent is that of field 1, -126, not 0 - 127. So the
    // subnormals join the normal numbers without a gap.
    if (field == 0) return sign + "0." + fraction + " * 2^-126";
    return sign + "1." + fraction + " * " + Power_Of_Two(static_cast<int>(field) - 127);
}

void Add_Operand(const std::string& name, std::uint32_t word, Step_Lines& lines) {
    if (Is_Nan_Word(word)) {
        // The top fraction bit tells the two kinds apart: 0x7FC00000 is quiet, 0x7F800001
        // signalling.
        const bool quiet = (word & 0x400000u) != 0;
        lines.Add(name + " = " + Hex_String(word, 8) + ", a " + (quiet ? "quiet" : "signalling") +
                  " NaN");
        return;
    }
    if (Is_Infinity_Word(word)) {
        lines.Add(name + " = " + ((word >> 31) != 0 ? "-" : "+") + "infinity");
        return;
    }
    lines.Add_Wrapped(name + " = ", Exact_Single_Text(word));
    // The decimal line already says all there is about a zero; a binary line would repeat it.
    if (Is_Zero_Word(word)) return;
    // Blanks as wide as the name put this "=" under the one in the line above.
    lines.Add_Wrapped(std::string(name.size(), ' ') + " = ", Binary_Form(word));
}

// The value of a double or an extended intermediate, exactly.
Exact_Rational Rational_Of_Double(double value) {
    // Splits the double into an integer times a power of two, with no loss. The bias 1023 plus 52
    // fraction bits make the 1075: for 1.0 the field is 1023, the numerator 2^52 and the shift
    // -52. Field 0 takes exponent 1 and no hidden bit. The value must be finite, as field 0x7FF is
    // not treated apart.
    const std::uint64_t bits = Bits_Of_Double(value);
    const int field = static_cast<int>(bits >> 52 & 0x7FF);
    Exact_Rational x;
    x.negative = (bits >> 63) != 0;
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    x.numerator = Big_Unsigned(field == 0 ? fraction : fraction | std::uint64_t{1} << 52);
    x.shift = (field == 0 ? 1 : field) - 1075;
    return x;
}

Exact_Rational Rational_Of_Extended(const Extended& value) {
    Exact_Rational x;
    x.negative = value.negative;
    x.numerator = Big_Unsigned(value.significand);
    // The significand is a 64-bit integer whose top bit weighs 2^63, so 63 is taken off:
    // significand 2^63 with exponent 0 is 1.
    x.shift = value.exponent - 63;
    return x;
}

// The alignment of a sum: the smaller operand shifted to the larger's exponent.
void Add_Alignment(const Exact_Operation& operation, std::uint32_t a, std::uint32_t b,
                   Step_Lines& lines) {
    if (Is_Zero_Word(a) || Is_Zero_Word(b)) {
        lines.Add("An operand is 0: no alignment, the sum is the other one.");
        return;
    }
    const Single_Parts pa = Split_Single(a);
    const Single_Parts pb = Split_Single(b);
    // The power of two of the leading 1 bit. Single_Parts gives the exponent of the last bit, so
    // the length is added: 24 bits with exponent -23 lead at 2^0. The real length matters for
    // subnormals, whose significand is shorter than 24 bits.
    const int lead_a = pa.exponent + Big_Unsigned(pa.significand).Bit_Length() - 1;
    const int lead_b = pb.exponent + Big_Unsigned(pb.significand).Bit_Length() - 1;
    // Only the leading bits are compared, not the values. With equal exponents the first operand
    // counts as the larger, which does no harm because the shift is then 0.
    const bool a_larger = lead_a >= lead_b;
    const Single_Parts& big = a_larger ? pa : pb;
    const Single_Parts& small = a_larger ? pb : pa;
    const std::string big_name(operation.names[a_larger ? 0 : 1]);
    const std::string small_name(operation.names[a_larger ? 1 : 0]);
    const int shift = a_larger ? lead_a - lead_b : lead_b - lead_a;
    if (shift == 0) {
        lines.Add("Align: both exponents are " + Power_Of_Two(lead_a) + ", no shift.");
    } else {
        lines.Add("Align: " + small_name + " is shifted right " + std::to_string(shift) +
                  (shift == 1 ? " place to " : " places to ") + big_name + "'s exponent " +
                  Power_Of_Two(std::max(lead_a, lead_b)) + ":");
        std::string small_bits = Binary_Digits(Big_Unsigned(small.significand));
        while (small_bits.size() > 1 && small_bits.back() == '0') small_bits.pop_back();
        // The leading 1 of the smaller operand lands on place number shift after the point, so
        // shift - 1 zeros go before it. For 1 + 0.25 the shift is 2 and the text 0.01 * 2^0. More
        // than 24 zeros are given as a count: a shift of 30 starts with "0.{29 zeros}".
        std::string shifted = std::string(static_cast<std::size_t>(shift - 1), '0') + small_bits;
        std::string text = shift - 1 > 24
                               ? "0.{" + std::to_string(shift - 1) + " zeros}" + Fours(small_bits)
                               : "0." + Fours(shifted);
        lines.Add_Wrapped("  " + small_name + " = ",
                          text + " * " + Power_Of_Two(std::max(lead_a, lead_b)));
    }
    // The bits of the smaller one below the larger one's last bit.
    const int out = big.exponent - small.exponent;
    // This compares the last bits, where the shift above compared the leading ones. The two can
    // differ: a subnormal and a number with field 1 share the last bit 2^-149, so nothing is lost
    // although their leading bits are apart.
    if (out <= 0) {
        lines.Add("No bit of " + small_name + " lies below " + big_name +
                  "'s last bit: none is shifted out.");
        return;
    }
    const int small_length = Big_Unsigned(small.significand).Bit_Length();
    // Handled before Bits_Of is asked for more bits than the significand has. In 1 + 2^-24 the
    // last bits are 2^-23 and 2^-47, so out is 24, the full length of the smaller one.
    if (out >= small_length) {
        lines.Add("All of " + small_name + "'s bits lie below " + big_name + "'s last bit " +
                  Power_Of_Two(big.exponent) + ": all are shifted out of the 24 places.");
        return;
    }
    lines.Add("Shifted out below " + big_name + "'s last bit " + Power_Of_Two(big.exponent) + ": " +
              Fours(Bits_Of(small.significand, out)) +
              " (kept exactly here; they decide G, R and S).");
}

// While ok is false, value holds nothing of use: the operation has no finite value to round, and
// callers must take another path.
struct Exact_Result {
    bool ok = false;
    Exact_Rational value;
    bool intermediate = false;  // a rounded intermediate, not the exact value
};

// Gives the value before rounding to a single. It comes back not ok for a NaN or an infinite
// operand, a division by zero, the root of a negative number, the logarithm of zero or less, and
// for Negate, which its callers deal with beforehand.
Exact_Result Result_Of(const Exact_Operation& operation) {
    const auto& w = operation.operands;
    // Only the operands in use are tested, and before r reads them, since a NaN or an infinity has
    // no rational value.
    for (int i = 0; i < Operand_Count(operation.op); ++i) {
        if (!Is_Finite_Word(w[i])) return {};
    }
    const auto r = [&](int i) { return Rational_Of_Single(w[i]); };
    switch (operation.op) {
        case Exact_Operator::Add:
            return {true, Sum(r(0), r(1))};
        case Exact_Operator::Subtract:
            return {true, Sum(r(0), Negated(r(1)))};
        case Exact_Operator::Multiply:
            return {true, Product(r(0), r(1))};
        case Exact_Operator::Divide:
            if (Is_Zero_Word(w[1])) return {};
            return {true, Quotient(r(0), r(1))};
        case Exact_Operator::Fused_Multiply_Add:
            // Product and sum are both exact, so the one rounding done later on is the single
            // rounding that a fused operation promises.
            return {true, Sum(Product(r(0), r(1)), r(2))};
        case Exact_Operator::Square_Root: {
            const double x = Single_Of_Bits(w[0]);
            // Minus zero is not below zero and goes on to the root; Fix_Zero_Sign then gives the
            // result its sign.
            if (x < 0) return {};
            return {true, Rational_Of_Double(std::sqrt(x)), true};
        }
        case Exact_Operator::Exp:
            return {true, Rational_Of_Extended(Exp_Extended(Single_Of_Bits(w[0]))), true};
        case Exact_Operator::Ln:
            // Both zeros stop here as well as the negative numbers: the logarithm of 0 is infinite
            // and can't be held as a rational.
            if (Single_Of_Bits(w[0]) <= 0) return {};
            return {true, Rational_Of_Extended(Ln_Extended(Single_Of_Bits(w[0]))), true};
        case Exact_Operator::Negate:
            return {};
    }
    return {};
}

// A product's or quotient's sign of zero: the exact sum's rule (x - x = +0) is Sum's.
void Fix_Zero_Sign(const Exact_Operation& operation, Exact_Rational& value) {
    const auto& w = operation.operands;
    // A rational zero doesn't carry the sign that IEEE 754 asks for, so it is set from the
    // operands' signs. Any other value already has the right one.
    if (!value.numerator.Is_Zero()) return;
    const bool sa = (w[0] >> 31) != 0;
    const bool sb = (w[1] >> 31) != 0;
    switch (operation.op) {
        case Exact_Operator::Add:
            // A zero sum is negative only if both operands are: -0 + -0 is -0, while 1 + -1 and 0
            // + -0 are +0. Subtraction follows the same rule with y's sign turned round, so -0 - 0
            // is -0.
            value.negative = sa && sb;
            break;
        case Exact_Operator::Subtract:
            value.negative = sa && !sb;
            break;
        case Exact_Operator::Multiply:
        case Exact_Operator::Divide:
            value.negative = sa != sb;
            break;
        case Exact_Operator::Fused_Multiply_Add: {
            const bool product_negative = sa != sb;
            const bool product_zero = Is_Zero_Word(w[0]) || Is_Zero_Word(w[1]);
            const bool sc = (w[2] >> 31) != 0;
            // If the product and z are both zero, the rule for sums applies to their signs: -0 * 1
            // + -0 is -0. Otherwise the zero comes from cancelling, as in 2 * 3 + -6, and is +0.
            // The product is exact here, so it is zero only through a zero factor.
            value.negative = product_zero && Is_Zero_Word(w[2]) ? product_negative && sc : false;
            break;
        }
        case Exact_Operator::Square_Root:
            value.negative = (w[0] >> 31) != 0;  // sqrt(-0) = -0
            break;
        default:
            break;
    }
}

// The basic operations show their exact value and return from inside the switch. Root, exponential
// and logarithm break out of it and share the lines at the end, which say that the digits are a
// rounded intermediate's. The walk is needed just for the quotient.
void Add_Exact_Result(const Exact_Operation& operation, const Exact_Result& result,
                      const Rounding_Walk& walk, Step_Lines& lines) {
    const std::string sign = result.value.negative ? "-" : "";
    switch (operation.op) {
        case Exact_Operator::Add:
        case Exact_Operator::Subtract: {
            std::uint32_t b = operation.operands[1];
            // x - y is aligned as x + (-y). The alignment uses magnitudes only, so the flip
            // doesn't alter its text.
            if (operation.op == Exact_Operator::Subtract) b ^= 0x80000000u;
            Add_Alignment(operation, operation.operands[0], b, lines);
            lines.Add_Wrapped(
                "Exact " + std::string(operation.op == Exact_Operator::Add ? "sum" : "difference") +
                    " in binary: ",
                sign + Normalised_Binary(result.value));
            return;
        }
        case Exact_Operator::Multiply:
        case Exact_Operator::Fused_Multiply_Add:
            lines.Add_Wrapped(std::string(operation.op == Exact_Operator::Multiply
                                              ? "Exact product"
                                              : "Exact " + Formula(operation).substr(
                                                               0, Formula(operation).find(','))) +
                                  " in binary: ",
                              sign + Normalised_Binary(result.value));
            return;
        case Exact_Operator::Divide: {
            // A quotient's binary digits may go on for ever, as those of 1 / 10 do, so they are
            // asked for down to a place taken from the walk, and the period is named in a line of
            // its own. A zero quotient has none to name.
            lines.Add_Wrapped("Exact quotient in binary: ",
                              sign + Expansion_Text(result.value, walk.low - 2));
            if (!result.value.numerator.Is_Zero()) Add_Period_Line(Period_Of(result.value), lines);
            return;
        }
        case Exact_Operator::Square_Root:
            lines.Add(
                "The root is taken to 53 bits, correctly rounded (a double): "
                "a rounded intermediate, not the exact root:");
            break;
        case Exact_Operator::Exp:
        case Exact_Operator::Ln:
            lines.Add(
                "It is computed to 64 bits (the extended format), accurate to "
                "about its last bit: a rounded intermediate, not the exact "
                "value:");
            break;
        default:
            break;
    }
    lines.Add_Wrapped("  ", sign + Normalised_Binary(result.value));
    if (operation.op == Exact_Operator::Square_Root) {
        lines.Add(
            "With 53 >= 2 * 24 + 2 bits, rounding it to 24 gives the single "
            "the exact root rounds to; G, R and S below are the "
            "intermediate's.");
    } else {
        lines.Add("G, R and S below are the intermediate's.");
    }
}

// Takes one flag bit, not a set. Four of the flags are answered in the first switch; what is left
// is invalid, whose cause must be found from the operands.
std::string Flag_Reason(unsigned flag, const Exact_Operation& operation) {
    const std::uint32_t x = operation.operands[0];
    switch (flag) {
        case kFlag_Inexact:
            return "inexact: the single differs from the exact result (G, R or S is 1).";
        case kFlag_Underflow:
            return "underflow: the result is tiny (below 2^-126) and inexact.";
        case kFlag_Overflow:
            return "overflow: rounded, the result reaches 2^128, past the largest single.";
        case kFlag_Divide_By_Zero:
            return operation.op == Exact_Operator::Ln
                       ? "divide_by_zero: ln 0 is minus infinity, exactly: a pole."
                       : "divide_by_zero: a non-zero number divided by 0.";
        default:
            break;
    }
    // A signalling NaN makes an operation invalid whatever the other operands are, so it is looked
    // for before the causes that depend on the operator. Otherwise a sum with such a NaN would be
    // put down to infinity minus infinity.
    for (int i = 0; i < Operand_Count(operation.op); ++i) {
        const std::uint32_t w = operation.operands[i];
        if (Is_Nan_Word(w) && (w & 0x400000u) == 0) {
            return "invalid: " + Operand_Name(operation, i) + " is a signalling NaN.";
        }
    }
    switch (operation.op) {
        case Exact_Operator::Square_Root:
            return "invalid: the square root of a number below zero.";
        case Exact_Operator::Ln:
            return "invalid: the logarithm of a number below zero.";
        case Exact_Operator::Exp:
            if (Is_Infinity_Word(x)) {
                return "invalid: e^x of an infinity takes t - rint(t), infinity minus "
                       "infinity.";
            }
            break;
        case Exact_Operator::Divide:
            return "invalid: 0 / 0 or infinity / infinity has no value.";
        case Exact_Operator::Multiply:
            return "invalid: 0 * infinity has no value.";
        case Exact_Operator::Fused_Multiply_Add:
            return "invalid: 0 * infinity, or infinity - infinity, has no value.";
        default:
            break;
    }
    return "invalid: infinity - infinity has no value.";
}

// Why a failing operation fails, and what the user sees.
void Add_Failure_Line(std::string_view reason, Step_Lines& lines) {
    // Only the part before the first carriage return is quoted: "A\r\nB" shows "A". Without one,
    // find gives npos and substr keeps the whole text.
    const std::string message(reason.substr(0, reason.find('\r')));
    lines.Add(
        "An invalid operation, a division by zero or an overflow makes "
        "the operation fail: " +
        (message.empty() ? std::string("it") : "it shows \"" + message + "\"") +
        " and the word stays as it was.");
}

void Add_Flags_And_Failure(const Exact_Operation& operation, const Operation_Outcome& outcome,
                           Step_Lines& lines) {
    if (outcome.flags == 0) {
        lines.Add("Flags: none.");
    } else {
        lines.Add("Flags:");
        // The order is that of the list, not of the bits, and several flags may be named: an
        // overflow usually brings inexact with it.
        for (const unsigned flag : {kFlag_Invalid, kFlag_Divide_By_Zero, kFlag_Overflow,
                                    kFlag_Underflow, kFlag_Inexact}) {
            if ((outcome.flags & flag) != 0) lines.Add_Wrapped("  ", Flag_Reason(flag, operation));
        }
    }
    // After a failure no "Stored" line is written, because the outcome's word is then not a
    // result: Exact_Outcome, for one, sets it to 0.
    if (!outcome.failed) {
        lines.Add("Stored: " + Hex_String(outcome.word, 8) + ".");
        return;
    }
    Add_Failure_Line(outcome.failure_reason, lines);
}

// Called when Result_Of found nothing to round. It writes at most one line, and the order of the
// tests decides which: a quiet NaN comes before an infinity, since NaN + infinity is NaN.
void Add_Special_Operands(const Exact_Operation& operation, const Operation_Outcome& outcome,
                          Step_Lines& lines) {
    for (int i = 0; i < Operand_Count(operation.op); ++i) {
        const std::uint32_t w = operation.operands[i];
        if (Is_Nan_Word(w) && (w & 0x400000u) != 0 && !outcome.failed) {
            lines.Add(Operand_Name(operation, i) +
                      " is a quiet NaN: it passes through, no rounding, "
                      "no flag.");
            return;
        }
    }
    if (outcome.failed) return;  // the flags below say why
    for (int i = 0; i < Operand_Count(operation.op); ++i) {
        if (Is_Infinity_Word(operation.operands[i])) {
            lines.Add(
                "An infinite operand: the result follows the rules of "
                "infinity exactly, no rounding: " +
                Exact_Single_Text(outcome.word) + ".");
            return;
        }
    }
    // What is left has finite operands and still no finite result, such as 1 / 0 where the outcome
    // isn't marked as failed.
    lines.Add("No finite result to round: the result is " + Exact_Single_Text(outcome.word) +
              ", exactly.");
}

// itof: the word read as a signed integer, rounded to a single; ftoi: the
// single truncated toward zero to a signed integer.
void Add_Conversion_Command(const Command_Trace& trace, Step_Lines& lines) {
    const std::uint32_t x = trace.before;
    if (trace.command->id == Command_Id::Integer_To_Float) {
        // The same 32 bits read in two's complement: 0xFFFFFFFF is -1.
        const auto n = static_cast<std::int32_t>(x);
        lines.Add("x read as a signed integer: " + std::to_string(n) + ".");
        Exact_Rational value;
        value.negative = n < 0;
        value.numerator =
            Big_Unsigned(n < 0 ? 0ull - static_cast<std::uint64_t>(static_cast<std::int64_t>(n))
                               : static_cast<std::uint64_t>(n));
        const Rounding_Walk walk = Walk_Rounding(value);
        // Zero has no leading 1 to normalise on, so its binary line is left out.
        if (!walk.zero) {
            lines.Add_Wrapped("In binary: ",
                              (value.negative ? "-" : "") + Normalised_Binary(value));
        }
        Add_Rounding_Lines(value, walk, lines);
        lines.Add(trace.flags == 0 ? "Flags: none." : "Flags:");
        // Inexact is the one flag possible here: a 32-bit integer is far from both ends of the
        // single's range, but 2^24 + 1 needs 25 bits. The reason for inexact doesn't look at the
        // operation, so an empty one will do.
        if (trace.flags != 0) lines.Add_Wrapped("  ", Flag_Reason(kFlag_Inexact, {}));
        lines.Add("Stored: " + Hex_String(trace.after, 8) + ".");
        return;
    }
    Add_Operand("x", x, lines);
    // Must come before trace.after is read as an integer, since a failed conversion has produced
    // none.
    if (trace.failed) {
        lines.Add("Flags:");
        lines.Add_Wrapped("  ", std::string("invalid: a NaN, an infinity or a value outside ") +
                                    "-2^31 .. 2^31 - 1 has no 32-bit integer.");
        Add_Failure_Line(trace.command->reason, lines);
        return;
    }
    // The word now holds an integer, not a single: -2.5 gives -2, stored as 0xFFFFFFFE, with the
    // inexact flag for the lost half.
    const auto n = static_cast<std::int32_t>(trace.after);
    lines.Add("Truncated toward zero: " + std::to_string(n) +
              (trace.flags != 0 ? ", the fraction dropped." : ", nothing dropped."));
    lines.Add(trace.flags == 0 ? "Flags: none." : "Flags:");
    if (trace.flags != 0) lines.Add("  inexact: the dropped fraction is not 0.");
    lines.Add("Stored: " + Hex_String(trace.after, 8) + " (" + std::to_string(n) +
              " in two's complement).");
}

}  // namespace

// Bounds the loops over the operands, so that unused places of the array are neither checked nor
// shown. The default covers root, exponential, logarithm and negation.
int Operand_Count(Exact_Operator op) {
    switch (op) {
        case Exact_Operator::Add:
        case Exact_Operator::Subtract:
        case Exact_Operator::Multiply:
        case Exact_Operator::Divide:
            return 2;
        case Exact_Operator::Fused_Multiply_Add:
            return 3;
        default:
            return 1;
    }
}

// Answers only where the value is exact. Root, exponential and logarithm have just a rounded
// intermediate and Negate no rounding at all; they give nullopt, and so do operands without a
// finite result.
std::optional<Operation_Outcome> Exact_Outcome(const Exact_Operation& operation) {
    if (operation.op == Exact_Operator::Square_Root || operation.op == Exact_Operator::Exp ||
        operation.op == Exact_Operator::Ln || operation.op == Exact_Operator::Negate) {
        return std::nullopt;
    }
    Exact_Result result = Result_Of(operation);
    if (!result.ok) return std::nullopt;
    // Has to precede the rounding, which takes the sign as an argument and puts it in the word.
    Fix_Zero_Sign(operation, result.value);
    const Rounded_Single rounded = Round_To_Single(result.value.negative, result.value.numerator,
                                                   result.value.denominator, result.value.shift);
    Operation_Outcome outcome;
    outcome.failed = rounded.overflow;
    // An overflow counts as a failed operation here, so no infinity is delivered; the word is 0
    // and not meant to be used.
    outcome.word = rounded.overflow ? 0 : rounded.word;
    if (rounded.overflow) outcome.flags = kFlag_Overflow;
    if (rounded.inexact) outcome.flags |= kFlag_Inexact;
    // Being tiny is not enough: 2^-126 / 2 is 2^-127, an exact subnormal, and raises no flag.
    if (rounded.inexact && rounded.tiny) outcome.flags |= kFlag_Underflow;
    return outcome;
}

void Add_Operation_Steps(const Exact_Operation& operation, const Operation_Outcome& outcome,
                         Step_Lines& lines) {
    lines.Add("Operation: " + Formula(operation));
    const int count = Operand_Count(operation.op);
    for (int i = 0; i < count; ++i)
        Add_Operand(Operand_Name(operation, i), operation.operands[i], lines);
    // Leaves before Result_Of, which has no value for Negate. A sign flip works on any word, NaN
    // and infinity included.
    if (operation.op == Exact_Operator::Negate) {
        lines.Add("Negation flips the sign bit only: exact, no rounding.");
        Add_Flags_And_Failure(operation, outcome, lines);
        return;
    }
    Exact_Result result = Result_Of(operation);
    if (!result.ok) {
        Add_Special_Operands(operation, outcome, lines);
        Add_Flags_And_Failure(operation, outcome, lines);
        return;
    }
    // The walk and the lines after it read the value's sign, so a zero must have its proper one by
    // now.
    Fix_Zero_Sign(operation, result.value);
    const Rounding_Walk walk = Walk_Rounding(result.value);
    Add_Exact_Result(operation, result, walk, lines);
    Add_Rounding_Lines(result.value, walk, lines);
    Add_Flags_And_Failure(operation, outcome, lines);
}

std::optional<Exact_Operation> Operation_Of_Command(const Command& command, std::uint32_t before) {
    constexpr std::uint32_t kOne = 0x3F800000u;
    constexpr std::uint32_t kTwo = 0x40000000u;
    // 10 is 1.25 * 2^3: field 130, and a fraction with only its second bit set.
    constexpr std::uint32_t kTen = 0x41200000u;
    using O = Exact_Operator;
    switch (command.id) {
        case Command_Id::Float_Plus1:
            return Exact_Operation{O::Add, {before, kOne}};
        case Command_Id::Float_Minus1:
            return Exact_Operation{O::Subtract, {before, kOne}};
        case Command_Id::Float_Times10:
            return Exact_Operation{O::Multiply, {before, kTen}};
        case Command_Id::Float_Divide10:
            return Exact_Operation{O::Divide, {before, kTen}};
        case Command_Id::Float_Times2:
            return Exact_Operation{O::Multiply, {before, kTwo}};
        case Command_Id::Float_Divide2:
            return Exact_Operation{O::Divide, {before, kTwo}};
        case Command_Id::Float_Negate:
            return Exact_Operation{O::Negate, {before}};
        case Command_Id::Float_Square_Root:
            return Exact_Operation{O::Square_Root, {before}};
        case Command_Id::Float_Square:
            return Exact_Operation{O::Multiply, {before, before}};
        case Command_Id::Float_Invert:
            // The constant 1 is the first operand here, so the names are given to keep "x" for the
            // word the command works on; the formula reads n / x.
            return Exact_Operation{O::Divide, {kOne, before}, {"n", "x", "z"}};
        case Command_Id::Float_Exp:
            return Exact_Operation{O::Exp, {before}};
        case Command_Id::Float_Ln:
            return Exact_Operation{O::Ln, {before}};
        default:
            // Not an error: it tells Add_Command_Steps that the command is a conversion or a
            // constant.
            return std::nullopt;
    }
}

Exact_Operation Operation_Of_Lab(Lab_Operation operation, std::uint32_t x, std::uint32_t y,
                                 std::uint32_t z) {
    using O = Exact_Operator;
    switch (operation) {
        case Lab_Operation::Add:
            return {O::Add, {x, y}};
        case Lab_Operation::Subtract:
            return {O::Subtract, {x, y}};
        case Lab_Operation::Multiply:
            return {O::Multiply, {x, y}};
        case Lab_Operation::Divide:
            return {O::Divide, {x, y}};
        case Lab_Operation::Fused_Multiply_Add:
            return {O::Fused_Multiply_Add, {x, y, z}};
    }
    return {};
}

Operation_Outcome Outcome_Of_Lab(const Lab_Result& result) {
    // The lab doesn't fail: an invalid operation or an overflow shows its flags and still has a
    // stored word, so the reason stays empty.
    return {false, result.word, result.flags, {}};
}

Operation_Outcome Outcome_Of_Trace(const Command_Trace& trace) {
    // The command's reason is passed on even after a success; it is read only when failed is set.
    return {trace.failed, trace.after, trace.flags, trace.command->reason};
}

// The trace must point to a command. Arithmetic is tried first, then conversions; whatever remains
// is taken to be a command that stores a constant.
void Add_Command_Steps(const Command_Trace& trace, Step_Lines& lines) {
    const Command& command = *trace.command;
    lines.Add("Command " + std::string(command.cli_name) + " (" + std::string(command.summary) +
              ") on " + Hex_String(trace.before, 8) + ".");
    const std::optional<Exact_Operation> operation = Operation_Of_Command(command, trace.before);
    if (operation) {
        Add_Operation_Steps(*operation, Outcome_Of_Trace(trace), lines);
        return;
    }
    if (command.kind == Command_Kind::Conversion) {
        Add_Conversion_Command(trace, lines);
        return;
    }
    // 0.1 is rational but has no finite binary form. It needs this branch ahead of the flag test,
    // where an inexact constant is described as irrational.
    if (command.id == Command_Id::Float_Tenth) {
        Add_Conversion_Steps("0.1", {false, Big_Unsigned(1), 1}, lines);
    } else if (trace.flags == 0) {
        lines.Add("It stores " + Exact_Single_Text(trace.after) + " exactly: no rounding.");
    } else {
        lines.Add("The constant is irrational: its word " + Hex_String(trace.after, 8) +
                  " is the nearest single, inexact.");
    }
}

}  // namespace vantrel::model
