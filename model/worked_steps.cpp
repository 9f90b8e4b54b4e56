/*
 * Works out the answer to a practice task line by line, choosing the explanation by the kind of
 * question. Questions about a given word begin with its encoding, a value to encode is parsed and
 * converted, and a prediction is answered by running the operation or command on the task's word.
 * The helpers append to one Step_Lines, so the order of calls is the order of the text.
 */
#include "model/worked_steps.h"

#include "core/bit_strip.h"
#include "core/caption_store.h"
#include "core/exact_decimal.h"
#include "core/shortest_decimal.h"
#include "core/typed_value.h"
#include "core/word_details.h"
#include "model/conversion_steps.h"
#include "model/encoding_steps.h"
#include "model/operation_steps.h"
#include "model/step_lines.h"
#include "ops/float_flags.h"

namespace vantrel {

namespace {

using model::Power_Of_Two;
using model::Step_Lines;

// Denormals and zeros have field 0 but scale like field 1, hence 1 - 127 = -126. For 3DCCCCCD the
// field is 123, giving -4. Only finite words make sense here: field 255 would give 128.
int True_Exponent(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    return static_cast<int>(field == 0 ? 1 : field) - 127;
}

void Add_Neighbour_Steps(const Exercise& task, Step_Lines& lines) {
    const std::uint32_t word = task.word;
    if (task.neighbour == Neighbour_Question::Ulp) {
        const int exponent = True_Exponent(word);
        // A single has 23 fraction bits, so its last bit weighs 2^(exponent - 23): for 3DCCCCCD,
        // 2^-4 / 2^23 = 2^-27.
        lines.Add(
            "The ULP is the gap from |x| to the next single of larger magnitude: "
            "2^(true exponent - 23) = " +
            Power_Of_Two(exponent) + " / 2^23 = " + Power_Of_Two(exponent - 23));
        lines.Add_Wrapped("ULP = ", Exact_Value_Text(Ulp_Word(word)));
        return;
    }
    const bool up = task.neighbour == Neighbour_Question::Next_Up;
    // Dereferenced without a check: the task must hold a word that has a neighbour in the
    // direction asked.
    const std::uint32_t next = *(up ? Next_Up(word) : Next_Down(word));
    // Words are sign and magnitude: BF800000 down is BF800001, while 3F800000 down is 3F7FFFFF,
    // where the borrow crosses into the exponent field.
    const bool positive = (word >> 31) == 0;
    // Both zeros are taken first because the add or subtract rule fails there: subtracting 1 from
    // 80000000 would give 7FFFFFFF, a NaN, not the denormal 00000001 above it.
    if ((word & 0x7FFFFFFF) == 0) {
        lines.Add(up ? "Up from a zero is the smallest positive denormal."
                     : "Down from a zero is the smallest negative denormal.");
    } else if (up == positive) {
        lines.Add(std::string("Going ") + (up ? "up" : "down") + " from a " +
                  (positive ? "positive" : "negative") +
                  " number, the magnitude grows: add 1 to the word.");
    } else {
        lines.Add(std::string("Going ") + (up ? "up" : "down") + " from a " +
                  (positive ? "positive" : "negative") +
                  " number, the magnitude shrinks: subtract 1 from the word.");
    }
    lines.Add_Wrapped((up ? "Next up " : "Next down ") + Word_Text(next) + " = ",
                      Exact_Value_Text(next));
}

void Add_Integer_Command_Steps(const Command_Trace& trace, Step_Lines& lines) {
    auto reading = [](std::uint32_t word) {
        // One word read both ways: FFFFFFFF is 4294967295 unsigned and -1 signed.
        return Word_Text(word) + " = " + std::to_string(word) + " unsigned, " +
               std::to_string(static_cast<std::int32_t>(word)) + " signed";
    };
    lines.Add("Command " + std::string(trace.command->cli_name) + " (" +
              std::string(trace.command->summary) + "), modulo 2^32: no flags.");
    lines.Add("Before: " + reading(trace.before));
    lines.Add("After:  " + reading(trace.after));
    lines.Add("Bits before: " + model::Fours(model::Bits_Of(trace.before, 32)));
    lines.Add("Bits after:  " + model::Fours(model::Bits_Of(trace.after, 32)));
}

void Add_Value_To_Bits_Steps(const Exercise& task, Step_Lines& lines) {
    // The decimal as a decimal real ("60" alone would be typed as an integer word).
    const bool plain = task.value_text.find_first_of("en") == std::string::npos;
    // An "e" means an exponent is already there and an "n" covers "inf" and "nan": "60" becomes
    // "60e0", while "1e-5" and "inf" stay.
    const Typed_Value typed = Parse_Typed_Value(plain ? task.value_text + "e0" : task.value_text);
    if (typed.ok && typed.typed) {
        // The task's own text is passed, so the added "e0" does not show.
        model::Add_Conversion_Steps(task.value_text, *typed.typed, lines);
        return;
    }
    lines.Add(task.value_text + " is a special value: exponent field all ones, fraction 0.");
    model::Add_Encoding_Steps(task.word, lines);
}

}  // namespace

std::vector<std::string> Worked_Steps(const Exercise& task) {
    Step_Lines lines;
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            model::Add_Encoding_Steps(task.word, lines);
            // Infinities and NaNs have no decimal to show.
            if (Is_Finite_Word(task.word)) {
                lines.Add("The shortest decimal that reads back to this word: " +
                          Shortest_Decimal(task.word));
            }
            break;
        case Exercise_Kind::Value_To_Bits:
            Add_Value_To_Bits_Steps(task, lines);
            break;
        case Exercise_Kind::Classify:
        case Exercise_Kind::Fields:
            model::Add_Encoding_Steps(task.word, lines);
            break;
        case Exercise_Kind::Neighbours:
            model::Add_Encoding_Steps(task.word, lines);
            Add_Neighbour_Steps(task, lines);
            break;
        case Exercise_Kind::Predict: {
            if (task.lab) {
                const Lab_Operands& lab = *task.lab;
                model::Add_Operation_Steps(
                    model::Operation_Of_Lab(lab.operation, task.word, lab.y, lab.z),
                    model::Outcome_Of_Lab(Run_Lab(lab.operation, task.word, lab.y, lab.z)), lines);
                break;
            }
            // A scratch strip, so the command runs without touching any other word. The cells are
            // declared first and so outlive the strip built on them. With no lab, task.command
            // must be set.
            Array_Caption_Store cells;
            Bit_Strip strip(cells);
            strip.Set_Integer(task.word);
            const Command_Trace trace = Run_Traced(*task.command, strip);
            if (task.command->kind == Command_Kind::Integer_Operation) {
                Add_Integer_Command_Steps(trace, lines);
            } else {
                model::Add_Command_Steps(trace, lines);
            }
            break;
        }
    }
    return std::move(lines.Lines());
}

}  // namespace vantrel
