/*
 * Keeps the word, its history and the explanations of how it arose in step. New changes go through
 * history_.Record_Change, except in Start_At, which writes the strip directly and clears
 * everything else. Explanations are not dropped when the word moves on; they are compared with it
 * when read, so an Undo can bring them back into view.
 */
#include "model/word_state.h"

#include <cassert>

namespace vantrel::model {

Word_State::Word_State(Caption_Store& cells, std::size_t history_bound)
    : strip_(cells), history_(history_bound) {}

Command_Trace Word_State::Run(const Command& command) {
    Command_Trace trace;
    history_.Record_Change(strip_, [&](Bit_Strip& strip) {
        trace = Run_Traced(command, strip);
        return !trace.failed;
    });
    // At most one of last_float_command_ and last_lab_ is set, so Last_Float_Line and Steps
    // explain the newer one; integer commands leave both alone.
    if (Is_Float_Command(command.kind)) {
        last_float_command_ = trace;
        last_lab_.reset();
    }
    return trace;
}

const Lab_Trace& Word_State::Run_Lab(Lab_Operation operation, std::uint32_t y, std::uint32_t z) {
    Lab_Trace trace = Run_Lab_Traced(operation, Word(), y, z);
    const std::uint32_t result = trace.result.word;
    history_.Record_Change(strip_, [result](Bit_Strip& strip) {
        strip.Set_Integer(result);
        return true;
    });
    last_float_command_.reset();
    last_lab_ = std::move(trace);
    // The reference points into last_lab_ and holds until the next lab step, float command or
    // fresh start.
    return *last_lab_;
}

std::string Word_State::Last_Float_Line() const {
    if (last_lab_) return Last_Command_Line(Lab_Trace_Text(*last_lab_));
    return Last_Command_Line(Last_Float_Command());
}

void Word_State::Toggle_Bit(int n) {
    assert(n >= 0 && n < 32);
    history_.Record_Change(strip_, [n](Bit_Strip& strip) {
        strip.Toggle_Bit(n);
        return true;
    });
}

void Word_State::Set_Word(std::uint32_t word) {
    history_.Record_Change(strip_, [word](Bit_Strip& strip) {
        strip.Set_Integer(word);
        return true;
    });
}

void Word_State::Set_Typed_Word(std::string_view text, const Typed_Value& value) {
    assert(value.ok);
    Set_Word(value.word);
    last_typed_ = Typed_Origin_Of(text, value);
}

void Word_State::Start_At(std::uint32_t word) {
    strip_.Set_Integer(word);
    history_.Clear();
    last_float_command_.reset();
    last_lab_.reset();
    last_typed_.reset();
}

void Word_State::Start_At_Typed(std::string_view text, const Typed_Value& value) {
    assert(value.ok);
    Start_At(value.word);
    // Must follow Start_At, which resets last_typed_.
    last_typed_ = Typed_Origin_Of(text, value);
}

std::vector<std::string> Word_State::Steps() const {
    Steps_Input input;
    input.word = Word();
    input.typed = last_typed_;
    input.command = Last_Float_Command();
    if (last_lab_) input.operation = Operation_Origin_Of(*last_lab_);
    return Word_Steps(input);
}

std::optional<std::string_view> Word_State::Typed_Text() const {
    // After typing 0.1 (3DCCCCCD), toggling bit 0 gives 3DCCCCCC and hides the text; Undo shows it
    // again.
    if (!last_typed_ || last_typed_->word != Word()) return std::nullopt;
    return std::string_view(last_typed_->text);
}

bool Word_State::Undo() {
    return history_.Undo(strip_);
}

bool Word_State::Redo() {
    return history_.Redo(strip_);
}

}  // namespace vantrel::model
