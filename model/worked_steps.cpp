#include "model/worked_steps.h"

#include "core/big_unsigned.h"
#include "core/bit_strip.h"
#include "core/caption_store.h"
#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/shortest_decimal.h"
#include "core/word_details.h"
#include "model/answer_reader.h"
#include "ops/float_flags.h"

namespace vantrel {

namespace {

std::string Binary(std::uint32_t value, int digits) {
    std::string text;
    for (int bit = digits - 1; bit >= 0; --bit) text += ((value >> bit) & 1) != 0 ? '1' : '0';
    return text;
}

std::string Power_Of_Two(int power) {
    return "2^" + std::to_string(power);
}

// How the word reads: its three fields, then what they make.
enum class Breakdown_Depth { Class, Fields, Value };

void Add_Breakdown(std::vector<std::string>& steps, std::uint32_t word, Breakdown_Depth depth) {
    const std::uint32_t sign = word >> 31;
    const std::uint32_t field = (word >> 23) & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFF;
    steps.push_back(Word_Text(word) + " = " + Binary(sign, 1) + " " + Binary(field, 8) + " " +
                    Binary(fraction, 23) + " (sign, exponent field, fraction)");
    steps.push_back("sign " + std::to_string(sign) + (sign != 0 ? ": negative" : ": positive"));
    const std::string field_text = "exponent field " + std::to_string(field);
    const std::string fraction_text = "0x" + Hex_String(fraction, 6);
    const int true_exponent = static_cast<int>(field == 0 ? 1 : field) - 127;
    if (field == 0xFF) {
        if (fraction == 0) {
            steps.push_back(field_text + " and fraction 0: infinity");
        } else {
            steps.push_back(field_text + " and fraction " + fraction_text + ", not 0: NaN");
            steps.push_back((fraction & 0x400000) != 0
                                ? "the fraction's top bit is 1: a quiet NaN"
                                : "the fraction's top bit is 0: a signalling NaN");
        }
        return;
    }
    if (field == 0 && fraction == 0) {
        steps.push_back(field_text + " and fraction 0: zero, true exponent -126 as for denormals");
        return;
    }
    steps.push_back(field == 0 ? field_text + " and fraction not 0: denormal, true exponent -126"
                               : field_text + ": normal, true exponent " + std::to_string(field) +
                                     " - 127 = " + std::to_string(true_exponent));
    if (depth == Breakdown_Depth::Class) return;
    steps.push_back("fraction " + fraction_text + " = " + Binary(fraction, 23));
    if (depth == Breakdown_Depth::Fields) return;
    const std::uint32_t significand = field == 0 ? fraction : fraction | 0x800000u;
    const std::string significand_text =
        Plain_Text(Dyadic_Decimal(false, Big_Unsigned(significand), -23));
    steps.push_back(std::string("significand ") + (field == 0 ? "0" : "1") + " + " + fraction_text +
                    " / 2^23 = " + significand_text);
    steps.push_back("value " + std::string(sign != 0 ? "-" : "") + significand_text + " * " +
                    Power_Of_Two(true_exponent) + " = " + Exact_Value_Text(word));
}

void Add_Neighbour_Steps(std::vector<std::string>& steps, const Exercise& task) {
    const std::uint32_t word = task.word;
    const int true_exponent =
        static_cast<int>(((word >> 23) & 0xFF) == 0 ? 1 : (word >> 23) & 0xFF) - 127;
    if (task.neighbour == Neighbour_Question::Ulp) {
        const int power = true_exponent - 23;
        steps.push_back("ULP = 2^(true exponent - 23) = " + Power_Of_Two(true_exponent) +
                        " / 2^23 = " + Power_Of_Two(power) + " = " +
                        Exact_Value_Text(Ulp_Word(word)));
        return;
    }
    const bool up = task.neighbour == Neighbour_Question::Next_Up;
    const std::uint32_t next = *(up ? Next_Up(word) : Next_Down(word));
    const bool positive = (word >> 31) == 0;
    std::string how;
    if ((word & 0x7FFFFFFF) == 0) {
        how = up ? "up from a zero: the smallest positive denormal"
                 : "down from a zero: the smallest negative denormal";
    } else if (up == positive) {
        how = std::string(up ? "up" : "down") + " from a " + (positive ? "positive" : "negative") +
              " number: the magnitude grows, add 1 to the word";
    } else {
        how = std::string(up ? "up" : "down") + " from a " + (positive ? "positive" : "negative") +
              " number: the magnitude shrinks, subtract 1 from the word";
    }
    steps.push_back(how);
    steps.push_back((up ? "next up " : "next down ") + Word_Text(next) + " = " +
                    Exact_Value_Text(next));
}

void Add_Predict_Steps(std::vector<std::string>& steps, const Exercise& task) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(task.word);
    const Command_Trace trace = Run_Traced(*task.command, strip);
    const bool integer = task.command->kind == Command_Kind::Integer_Operation;
    auto reading = [&](std::uint32_t word) {
        if (integer) {
            return Word_Text(word) + " = " + std::to_string(word) + " unsigned, " +
                   std::to_string(static_cast<std::int32_t>(word)) + " signed";
        }
        return Word_Text(word) + " = " + Exact_Value_Text(word);
    };
    steps.push_back("before: " + reading(trace.before));
    steps.push_back(
        std::string(task.command->cli_name) + " computes " + std::string(task.command->summary) +
        (integer ? ", modulo 2^32 on the bits" : ", exactly, then rounds to the nearest single"));
    steps.push_back(Trace_Text(trace));
    if (!trace.failed) steps.push_back("after: " + reading(trace.after));
    for (const std::string_view flag : Flag_Names(trace.flags)) {
        if (flag == "inexact") steps.emplace_back("inexact: the exact result is not a single");
        if (flag == "underflow") steps.emplace_back("underflow: inexact and below 2^-126");
        if (flag == "overflow") steps.emplace_back("overflow: beyond the largest single");
        if (flag == "invalid") steps.emplace_back("invalid: the result is not a number");
        if (flag == "divide_by_zero")
            steps.emplace_back("divide_by_zero: an exact infinity from finite operands");
    }
}

}  // namespace

std::vector<std::string> Worked_Steps(const Exercise& task) {
    std::vector<std::string> steps;
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            Add_Breakdown(steps, task.word, Breakdown_Depth::Value);
            if (Is_Finite_Word(task.word)) {
                steps.push_back("the shortest decimal that reads back to it: " +
                                Shortest_Decimal(task.word));
            }
            break;
        case Exercise_Kind::Value_To_Bits: {
            const Value_Reading asked = Read_Value_Answer(task.value_text);
            steps.push_back(
                "the single nearest to " + task.value_text + " is " + Exact_Value_Text(task.word) +
                (asked.exact ? ", exactly the same value" : ", rounded to 24 significant bits"));
            Add_Breakdown(steps, task.word, Breakdown_Depth::Fields);
            break;
        }
        case Exercise_Kind::Classify:
            Add_Breakdown(steps, task.word, Breakdown_Depth::Class);
            break;
        case Exercise_Kind::Fields:
            Add_Breakdown(steps, task.word, Breakdown_Depth::Fields);
            break;
        case Exercise_Kind::Neighbours:
            Add_Breakdown(steps, task.word, Breakdown_Depth::Class);
            Add_Neighbour_Steps(steps, task);
            break;
        case Exercise_Kind::Predict:
            Add_Predict_Steps(steps, task);
            break;
    }
    return steps;
}

}  // namespace vantrel
