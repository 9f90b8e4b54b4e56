// The words of this run, for Undo and Redo.
//
// The current word stays in the cells; the history keeps only the words
// before it (to undo to) and the words undone since the last change (to redo
// to). All of them share one ring of at most `capacity` slots, so a long run
// forgets its oldest steps instead of growing:
//
//   cells 5, Record_Change(set 9)  -> cells 9, Can_Undo
//   Undo                           -> cells 5, Can_Redo
//   Redo                           -> cells 9
//
// Nothing here is ever saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/bit_strip.h"

namespace vantrel {

inline constexpr std::size_t kUndo_Steps = 10'000;

class Word_History {
  public:
    explicit Word_History(std::size_t capacity = kUndo_Steps);

    // Runs `change` on the strip. A change that succeeds and alters the word
    // becomes one step and forgets what was undone; a failure, or a success
    // that leaves the word as it was, adds none. Returns what `change` did.
    template <class Change>
    bool Record_Change(Bit_Strip& strip, Change&& change) {
        const std::uint32_t before = strip.Get_Integer();
        if (!change(strip)) return false;
        if (strip.Get_Integer() != before) Record(before);
        return true;
    }

    // Puts the word before the current one into the cells, keeping the
    // current one for Redo. False, cells untouched, when there is none.
    bool Undo(Bit_Strip& strip);
    // Puts the last undone word back into the cells; false when there is none.
    bool Redo(Bit_Strip& strip);

    // Forgets every step; keeps its ring for the next ones.
    void Clear() {
        undo_count_ = 0;
        redo_count_ = 0;
    }

    bool Can_Undo() const { return undo_count_ > 0; }
    bool Can_Redo() const { return redo_count_ > 0; }
    std::size_t Undo_Count() const { return undo_count_; }
    std::size_t Redo_Count() const { return redo_count_; }
    std::size_t Capacity() const { return capacity_; }

  private:
    // The word the cells held before a change; the oldest step goes when full.
    void Record(std::uint32_t before);
    std::uint32_t& Slot(std::size_t index);

    // Oldest undo word first, newest undo word, then the next redo word first.
    // Undo and Redo exchange the current word with the slot at the border.
    std::vector<std::uint32_t> ring_;
    std::size_t capacity_;
    std::size_t first_ = 0;
    std::size_t undo_count_ = 0;
    std::size_t redo_count_ = 0;
};

}  // namespace vantrel
