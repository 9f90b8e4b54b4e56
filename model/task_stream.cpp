/*
 * Cycles through the kinds while one seeded generator feeds both the levels and the exercises.
 */
#include "model/task_stream.h"

#include <cassert>
#include <utility>

namespace vantrel {

Task_Stream::Task_Stream(std::uint64_t seed, std::vector<Exercise_Kind> kinds,
                         std::optional<Exercise_Level> level)
    : random_(seed), kinds_(std::move(kinds)), level_(level) {
    if (kinds_.empty()) {
        for (int kind = 0; kind < kExercise_Kind_Count; ++kind) {
            kinds_.push_back(static_cast<Exercise_Kind>(kind));
        }
    }
}

Exercise Task_Stream::Next() {
    assert(!kinds_.empty());
    // A fixed level takes no draw here; moving a drawn one after Make_Exercise, which shares
    // random_, would change the tasks of a seed.
    const Exercise_Level level =
        level_ ? *level_ : static_cast<Exercise_Level>(random_.Below(kExercise_Level_Count));
    const Exercise_Kind kind = kinds_[drawn_ % kinds_.size()];
    ++drawn_;
    return Make_Exercise(kind, level, random_);
}

}  // namespace vantrel
