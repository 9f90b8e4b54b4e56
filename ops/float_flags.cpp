/*
 * Works out the IEEE flags of a command from its operand and result words alone. Run_Traced reads
 * the word before and after the command runs and hands both to Float_Flags. That function settles
 * presets, conversions, failures, infinities and NaNs by case, and redoes the remaining rational
 * operations in exact Big_Unsigned arithmetic to see whether a single rounding loses anything. The
 * text functions then turn a finished trace into report lines.
 */
#include "ops/float_flags.h"

#include <cassert>

#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/report.h"
#include "core/single_rounding.h"
#include "ops/conversion_commands.h"

namespace vantrel {

namespace {

bool Is_Signalling_Nan(std::uint32_t word) {
    return Is_Nan_Word(word) && (word & 0x00400000u) == 0;
}

bool Is_Zero_Word(std::uint32_t word) {
    return (word & 0x7FFFFFFFu) == 0;
}

// The cause of a failure, from the operand's class as the failure model states it.
unsigned Failure_Flags(Float_Op op, std::uint32_t before) {
    // A signalling NaN fails under every operation, so it is tested before the operation is looked
    // at.
    if (Is_Signalling_Nan(before)) return kFlag_Invalid;
    switch (op) {
        case Float_Op::Square_Root:
            return kFlag_Invalid;  // below zero
        case Float_Op::Ln:
            return Is_Zero_Word(before) ? kFlag_Divide_By_Zero : kFlag_Invalid;
        case Float_Op::Invert:
            // 1 / x also fails for a very small denormal: 1 / 2^-149 is 2^149, past the largest
            // single, and leaves the switch to be reported as overflow.
            if (Is_Zero_Word(before)) return kFlag_Divide_By_Zero;
            break;
        case Float_Op::Exp:
            if (Is_Infinity_Word(before)) return kFlag_Invalid;
            break;
        default:
            break;
    }
    return kFlag_Overflow | kFlag_Inexact;
}

unsigned Rounding_Flags(const Rounded_Single& rounded) {
    unsigned flags = rounded.inexact ? kFlag_Inexact : 0u;
    // Tiny alone raises nothing: 2^-126 / 2 is exactly the denormal 2^-127 and has no flags.
    if (rounded.inexact && rounded.tiny) flags |= kFlag_Underflow;
    return flags;
}

// x + addend * 1.0 for a finite x, exactly, then rounded.
Rounded_Single Add_One(const Single_Parts& x, bool subtract) {
    // Both on the grid 2^low: x = m * 2^(e - low), one = 2^-low.
    const int low = x.exponent < 0 ? x.exponent : 0;
    // With x = 3 * 2^-1, low is -1, m stays 3 and one becomes 2, so x + 1 is 5 * 2^-1 = 2.5.
    // Neither shift count can be negative, because low is at most 0 and at most the exponent of x.
    Big_Unsigned m(x.significand);
    m.Shift_Left(x.exponent - low);
    Big_Unsigned one(1);
    one.Shift_Left(-low);
    const bool one_negative = subtract;
    // Big_Unsigned holds magnitudes only, so with unlike signs the smaller is taken from the
    // larger and the larger gives the sign.
    if (x.negative == one_negative)
        return Round_To_Single(x.negative, m.Add(one), Big_Unsigned(1), low);
    if (m >= one) return Round_To_Single(x.negative, m.Subtract(one), Big_Unsigned(1), low);
    return Round_To_Single(one_negative, one.Subtract(m), Big_Unsigned(1), low);
}

// The exact result of a rational operation on a finite, non-zero x, rounded once.
Rounded_Single Exact_Rounding(Float_Op op, const Single_Parts& x) {
    const Big_Unsigned m(x.significand);
    const Big_Unsigned one(1);
    switch (op) {
        case Float_Op::Add_One:
            return Add_One(x, false);
        case Float_Op::Subtract_One:
            return Add_One(x, true);
        case Float_Op::Times10:
            return Round_To_Single(x.negative, Big_Unsigned(x.significand * 10ull), one,
                                   x.exponent);
        case Float_Op::Divide10:
            // 10 is 5 * 2: the 5 becomes the denominator and the 2 goes into the exponent.
            return Round_To_Single(x.negative, m, Big_Unsigned(5), x.exponent - 1);
        case Float_Op::Times2:
            return Round_To_Single(x.negative, m, one, x.exponent + 1);
        case Float_Op::Divide2:
            return Round_To_Single(x.negative, m, one, x.exponent - 1);
        case Float_Op::Square: {
            const std::uint64_t square = std::uint64_t{x.significand} * x.significand;
            return Round_To_Single(false, Big_Unsigned(square), one, 2 * x.exponent);
        }
        case Float_Op::Invert:
            // 1 / (m * 2^e) is (1 / m) * 2^-e. m must not be zero; Float_Flags returns for a zero
            // operand before it gets here.
            return Round_To_Single(x.negative, one, m, -x.exponent);
        default:
            assert(false && "not a rational operation");
            return {};
    }
}

// Whether r * r == x exactly, for finite r and x of the same sign.
bool Is_Exact_Square_Root(std::uint32_t r, std::uint32_t x) {
    const Single_Parts root = Split_Single(r);
    const Single_Parts value = Split_Single(x);
    Big_Unsigned square(std::uint64_t{root.significand} * root.significand);
    Big_Unsigned target(value.significand);
    const int square_exponent = 2 * root.exponent;
    // The side with the higher exponent is shifted left until both count the same power of two. No
    // bit is lost, so equal integers mean equal values.
    if (square_exponent > value.exponent) {
        square.Shift_Left(square_exponent - value.exponent);
    } else {
        target.Shift_Left(value.exponent - square_exponent);
    }
    return square == target;
}

bool Is_Tiny_Word(std::uint32_t word) {
    return (word & 0x7F800000u) == 0;  // a denormal or zero
}

}  // namespace

unsigned Float_Flags(const Command& command, std::uint32_t before, bool failed,
                     std::uint32_t after) {
    const Float_Op op = command.float_op;
    switch (op) {
        case Float_Op::None:
            return 0;  // integer commands raise none
        case Float_Op::Set_Zero:
        case Float_Op::Set_One:
            return 0;  // exact
        case Float_Op::Set_Tenth:
        case Float_Op::Set_Phi:
        case Float_Op::Set_E:
        case Float_Op::Set_Pi:
            return kFlag_Inexact;  // rounded
        case Float_Op::Add_One:
        case Float_Op::Subtract_One:
        case Float_Op::Times10:
        case Float_Op::Divide10:
        case Float_Op::Times2:
        case Float_Op::Divide2:
        case Float_Op::Negate:
        case Float_Op::Square_Root:
        case Float_Op::Square:
        case Float_Op::Invert:
        case Float_Op::Exp:
        case Float_Op::Ln:
            break;
        // This operand is an integer: 0x7F800000 is a plain number, not an infinity, so the answer
        // must come before the float class tests below.
        case Float_Op::Integer_To_Float:
            if (failed) return kFlag_Invalid;
            return Integer_To_Float_Outcome(before).inexact ? static_cast<unsigned>(kFlag_Inexact)
                                                            : 0u;
        case Float_Op::Float_To_Integer:
            if (failed) return kFlag_Invalid;  // a NaN or out of range
            return Float_To_Integer_Outcome(before).inexact ? static_cast<unsigned>(kFlag_Inexact)
                                                            : 0u;
    }
    // Failures go first because the next test would return no flags for a failed infinity or
    // signalling NaN.
    if (failed) return Failure_Flags(op, before);
    // A quiet NaN passes through and an infinity gives an exact result (1/inf is 0 exactly).
    if (!Is_Finite_Word(before)) return 0;
    switch (op) {
        case Float_Op::Negate:
            return 0;
        case Float_Op::Square_Root:
            // Even the smallest operand, 2^-149, has a root of about 2^-74.5, far above the
            // denormals, so underflow cannot occur.
            return Is_Exact_Square_Root(after, before) ? 0u : static_cast<unsigned>(kFlag_Inexact);
        case Float_Op::Exp:
            // e^x is irrational for every rational x but 0. Tiny exactly when the single is a
            // denormal or zero: no single x puts e^x within 2^-151 below 2^-126, where a
            // result rounded up to the smallest normal would still be tiny.
            if (Is_Zero_Word(before)) return 0;
            // e^-100 is about 3.7e-44, below 2^-126, so it is stored as a denormal and reports
            // both flags.
            return kFlag_Inexact | (Is_Tiny_Word(after) ? kFlag_Underflow : 0u);
        case Float_Op::Ln:
            // ln x is irrational for every rational x but 1, and never near the denormals.
            return before == 0x3F800000u ? 0u : static_cast<unsigned>(kFlag_Inexact);
        default:
            break;
    }
    if (Is_Zero_Word(before)) return 0;  // 0 + 1, 0 * 10, 0 / 2 ...: exact
    return Rounding_Flags(Exact_Rounding(op, Split_Single(before)));
}

Command_Trace Run_Traced(const Command& command, Bit_Strip& strip) {
    Command_Trace trace;
    // The trace keeps only a pointer, so the command must outlive it.
    trace.command = &command;
    trace.before = strip.Get_Integer();
    trace.failed = !command.run(strip);
    trace.after = strip.Get_Integer();
    trace.flags = Float_Flags(command, trace.before, trace.failed, trace.after);
    return trace;
}

std::vector<std::string_view> Flag_Names(unsigned flags) {
    static constexpr std::pair<unsigned, std::string_view> kNames[] = {
        {kFlag_Invalid, "invalid"},   {kFlag_Divide_By_Zero, "divide_by_zero"},
        {kFlag_Overflow, "overflow"}, {kFlag_Underflow, "underflow"},
        {kFlag_Inexact, "inexact"},
    };
    // The order comes from the table, and bits outside it are ignored. The views point at string
    // literals, so they stay valid after the return.
    std::vector<std::string_view> names;
    for (const auto& [flag, name] : kNames) {
        if ((flags & flag) != 0) names.push_back(name);
    }
    return names;
}

std::string Trace_Text(const Command_Trace& trace) {
    std::string text(trace.command->cli_name);
    text += ' ';
    text += Hex_String(trace.before, 8);
    std::string flags;
    for (const std::string_view name : Flag_Names(trace.flags)) {
        if (!flags.empty()) flags += ", ";
        flags += name;
    }
    if (trace.failed) {
        text += " failed (" + flags + "): ";
        const std::string_view reason = trace.command->reason;
        // Only the reason's first line is used; without a '\r', find gives npos and substr keeps
        // the whole text.
        text += reason.substr(0, reason.find('\r'));
        return text;
    }
    text += " -> ";
    text += Hex_String(trace.after, 8);
    text += "  flags: ";
    text += flags.empty() ? "none" : flags;
    return text;
}

std::string Last_Command_Line(const Command_Trace* last) {
    std::string line;
    Add_Line(line, "Last Float Command", last != nullptr ? Trace_Text(*last) : "none yet");
    return line;
}

std::string Last_Command_Line(std::string_view trace_text) {
    std::string line;
    Add_Line(line, "Last Float Command", trace_text);
    return line;
}

}  // namespace vantrel
