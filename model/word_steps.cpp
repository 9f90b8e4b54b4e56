/*
 * Builds the explanation of a word from the parts that still apply to it, and prepares the records
 * those parts need from a parsed value or a lab step. Typed_Origin_Of and Operation_Origin_Of each
 * store the word that was produced, and Word_Steps compares it with the current one before
 * explaining anything by it.
 */
#include "model/word_steps.h"

#include "core/text_scan.h"
#include "model/conversion_steps.h"
#include "model/encoding_steps.h"
#include "model/step_lines.h"

namespace vantrel::model {

namespace {

// Asked only for an origin without an exact value, so the default is left with the special values.
std::string Form_Words(Typed_Form form) {
    switch (form) {
        case Typed_Form::Integer:
            return "an integer, stored in two's complement";
        case Typed_Form::Hex_Word:
            return "a hex word";
        case Typed_Form::Binary_Word:
            return "a binary word";
        case Typed_Form::Characters:
            return "characters, one byte each";
        default:
            return "a special value (infinity or NaN)";
    }
}

}  // namespace

std::optional<Typed_Origin> Typed_Origin_Of(std::string_view text, const Typed_Value& value) {
    if (!value.ok) return std::nullopt;
    // The text is copied into the origin, so the caller's view need not outlive it.
    return Typed_Origin{std::string(Trim_Blanks(text)), value.form, value.typed, value.word};
}

Operation_Origin Operation_Origin_Of(const Lab_Trace& lab) {
    Exact_Operator op = Exact_Operator::Add;
    switch (lab.operation) {
        case Lab_Operation::Add:
            op = Exact_Operator::Add;
            break;
        case Lab_Operation::Subtract:
            op = Exact_Operator::Subtract;
            break;
        case Lab_Operation::Multiply:
            op = Exact_Operator::Multiply;
            break;
        case Lab_Operation::Divide:
            op = Exact_Operator::Divide;
            break;
        case Lab_Operation::Fused_Multiply_Add:
            op = Exact_Operator::Fused_Multiply_Add;
            break;
    }
    // The result word goes in twice: in the outcome to be explained, and as the word that
    // Word_Steps matches.
    return {{op, {lab.x, lab.y, lab.z}},
            {false, lab.result.word, lab.result.flags, ""},
            lab.result.word};
}

std::vector<std::string> Word_Steps(const Steps_Input& input) {
    Step_Lines lines;
    lines.Add("1. How this word encodes its value");
    Add_Encoding_Steps(input.word, lines);
    if (input.typed && input.typed->word == input.word) {
        lines.Add_Blank();
        lines.Add("2. How the typed value " + input.typed->text + " became this word");
        if (input.typed->value) {
            Add_Conversion_Steps(input.typed->text, *input.typed->value, lines);
        } else {
            lines.Add("It was typed as " + Form_Words(input.typed->form) +
                      ": the word is set from it directly, nothing is "
                      "rounded.");
        }
    }
    // The test is by value: after a command that left 3F800000, a toggle to 3F800001 hides part 3,
    // and toggling back shows it again. The null test has to come first.
    const bool command_shown = input.command != nullptr && input.command->after == input.word;
    const bool operation_shown = input.operation && input.operation->word == input.word;
    if (command_shown || operation_shown) {
        lines.Add_Blank();
        // The number stays 3 even when part 2 is absent.
        lines.Add("3. How the last float operation got its result");
        if (operation_shown) {
            Add_Operation_Steps(input.operation->operation, input.operation->outcome, lines);
        } else {
            Add_Command_Steps(*input.command, lines);
        }
    }
    return std::move(lines.Lines());
}

}  // namespace vantrel::model
