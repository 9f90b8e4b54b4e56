/*
 * Builds the preview as a list that stops early: a refused text gives its error alone, a value
 * without a rounding error stops after the word and any note, an exact one after a zero error. The
 * inexact case adds size, direction, relative error and ULPs.
 */
#include "core/value_preview.h"

#include "core/number_texts.h"

namespace vantrel {

namespace {

std::string Form_Name(Typed_Form form) {
    switch (form) {
        case Typed_Form::Decimal_Real:
            return "decimal real";
        case Typed_Form::Integer:
            return "integer";
        case Typed_Form::Hex_Word:
            return "hex word";
        case Typed_Form::Binary_Word:
            return "binary word";
        case Typed_Form::Hex_Float:
            return "hex float";
        case Typed_Form::Characters:
            return "characters";
    }
    // Reached only by a value outside the enumerators; with no default case, a compiler can still
    // warn when a new form is left out of the switch.
    return {};
}

// Puts a plus on positive errors so that the direction shows; a negative text keeps its own minus
// and "0" stays bare.
std::string Signed(const std::string& text) {
    return text.starts_with('-') || text == "0" ? text : "+" + text;
}

}  // namespace

std::vector<std::string> Value_Preview(const Typed_Value& value) {
    if (!value.ok) return {value.error};
    std::vector<std::string> lines = {"Word: " + Hex_String(value.word, 8) + " (" +
                                      Form_Name(value.form) + ")"};
    if (!value.note.empty()) lines.push_back(value.note);
    const std::optional<Rounding_Error> error = Rounding_Error_Of(value);
    if (!error) return lines;
    lines.push_back("Stored value: " + Exact_Single_Text(value.word));
    if (error->direction == 0) {
        lines.push_back("Rounding error: 0 (stored exactly)");
        return lines;
    }
    lines.push_back("Rounding error: " + Signed(error->absolute) +
                    (error->direction > 0 ? " (rounded up)" : " (rounded down)"));
    lines.push_back("Relative error: " + error->relative);
    lines.push_back("Error in ULPs: " + Signed(error->ulps));
    return lines;
}

}  // namespace vantrel
