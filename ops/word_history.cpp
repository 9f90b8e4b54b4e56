/*
 * Undo and redo as swaps within one ring: the undo words start at first_, the redo words follow
 * them directly, and the two counts together never exceed capacity_. Undo and Redo only move the
 * border between them, so neither allocates.
 */
#include "ops/word_history.h"

#include <stdexcept>

namespace vantrel {

Word_History::Word_History(std::size_t capacity) : capacity_(capacity) {
    if (capacity == 0) throw std::invalid_argument("a word history needs at least one step");
}

std::uint32_t& Word_History::Slot(std::size_t index) {
    return ring_[(first_ + index) % capacity_];
}

void Word_History::Record(std::uint32_t before) {
    // Allocated at the first change only: a run without changes costs nothing.
    if (ring_.empty()) ring_.resize(capacity_);
    // The write below lands on the first redo slot, so the redo words go first.
    redo_count_ = 0;
    // Full ring with capacity 3 and first_ 2: first_ becomes 0, and the new word goes to slot (0 +
    // 2) % 3 = 2, over the oldest.
    if (undo_count_ == capacity_) {
        first_ = (first_ + 1) % capacity_;
        --undo_count_;
    }
    Slot(undo_count_) = before;
    ++undo_count_;
}

bool Word_History::Undo(Bit_Strip& strip) {
    if (undo_count_ == 0) return false;
    --undo_count_;
    std::uint32_t& border = Slot(undo_count_);
    const std::uint32_t earlier = border;
    border = strip.Get_Integer();
    ++redo_count_;
    strip.Set_Integer(earlier);
    return true;
}

bool Word_History::Redo(Bit_Strip& strip) {
    if (redo_count_ == 0) return false;
    std::uint32_t& border = Slot(undo_count_);
    const std::uint32_t later = border;
    border = strip.Get_Integer();
    ++undo_count_;
    --redo_count_;
    strip.Set_Integer(later);
    return true;
}

}  // namespace vantrel
