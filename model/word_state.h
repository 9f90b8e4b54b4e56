// The word and what the user did to it, for every front end: the 32 cells
// (any Caption_Store), the history for Undo and Redo with its bound, and the
// last float command with its IEEE trace, for the details.
//
//   Word_State state(cells);             cells 0
//   state.Run(Command_Of(Float_One))     cells 3F800000, one step, last float command f1
//   state.Run(Command_Of(Float_Invert))  on 0: fails, no step, last float command finv (failed)
//   state.Toggle_Bit(0)                  cells 3F800001, one step
//   state.Undo()                         cells 3F800000; Redo() brings 3F800001 back
//   state.Set_Typed_Word("0.1", value)   cells 3DCCCCCD; Steps() say how 0.1 became it
//
// Every change of the word goes through here, so every step is recorded in
// one place. A failure, or a change that leaves the word as it was, adds no
// step; a new step forgets what was undone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bit_strip.h"
#include "core/caption_store.h"
#include "core/typed_value.h"
#include "model/word_steps.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"
#include "ops/lab_operation.h"
#include "ops/word_history.h"

namespace vantrel::model {

class Word_State {
  public:
    explicit Word_State(Caption_Store& cells, std::size_t history_bound = kUndo_Steps);

    std::uint32_t Word() const { return strip_.Get_Integer(); }
    const Bit_Strip& Strip() const { return strip_; }

    // Runs one command of the table. A float command, failed or not, becomes
    // the last float command. Returns its trace (flags 0 for other commands).
    Command_Trace Run(const Command& command);
    // A click on bit n's cell (0..31), or Toggle Bit n.
    void Toggle_Bit(int n);
    // A typed value becomes the word: one step, as a command's result is.
    void Set_Word(std::uint32_t word);
    // The same for a value typed as `text` (value.ok): the Steps show how it
    // became the word for as long as the word is still the one it gave.
    void Set_Typed_Word(std::string_view text, const Typed_Value& value);
    // A fresh start from `word`: no steps to undo or redo, no last float command.
    void Start_At(std::uint32_t word);
    // The same from a value typed as `text` (value.ok), which the Steps then show.
    void Start_At_Typed(std::string_view text, const Typed_Value& value);

    // False, word untouched, when there is nothing to undo (redo).
    bool Undo();
    bool Redo();
    bool Can_Undo() const { return history_.Can_Undo(); }
    bool Can_Redo() const { return history_.Can_Redo(); }
    const Word_History& History() const { return history_; }

    // An operation of the lab on the word, with y (and z): its result, an
    // infinity or a NaN too, becomes the word as one step, and the lab step
    // the last float command.
    const Lab_Trace& Run_Lab(Lab_Operation operation, std::uint32_t y, std::uint32_t z = 0);

    // nullptr before the first float command, or when the last was the lab's.
    const Command_Trace* Last_Float_Command() const {
        return last_float_command_ ? &*last_float_command_ : nullptr;
    }
    // nullptr unless the last float command was the lab's.
    const Lab_Trace* Last_Lab() const { return last_lab_ ? &*last_lab_ : nullptr; }
    // The details' line of the last float command, the lab's included.
    std::string Last_Float_Line() const;

    // The Steps view's lines: how the word encodes its value, how the last
    // typed value became it, how the last float command got it, each part
    // while the word is still the one it explains.
    std::vector<std::string> Steps() const;

    // The typed text that gave the word, while the word is still the one it
    // gave ("0.1" on 3DCCCCCD); nothing after any other change. A link
    // carries it.
    std::optional<std::string_view> Typed_Text() const;

  private:
    Bit_Strip strip_;
    Word_History history_;
    std::optional<Command_Trace> last_float_command_;
    std::optional<Lab_Trace> last_lab_;
    std::optional<Typed_Origin> last_typed_;
};

}  // namespace vantrel::model
