// The practice tasks of a seed, one after another: of the kinds in turn, each
// at the level given or, with none given, at a level drawn just before it. A
// worksheet is a stream's first tasks; a practice run asks them one at a
// time, so the run a link opens (seed S, kind K, level L) asks what
// `vantrel-report --worksheet S --kinds K --level L` prints.
//
//   Task_Stream(7, {Classify}, Edges).Next() -> a classify task about an edge word
//   Task_Stream(7, {}, std::nullopt)         -> bits_to_value, value_to_bits, ... at drawn levels
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/exercise.h"
#include "model/practice_random.h"

namespace vantrel {

class Task_Stream {
  public:
    // `kinds` empty: all six in their order.
    Task_Stream(std::uint64_t seed, std::vector<Exercise_Kind> kinds,
                std::optional<Exercise_Level> level);

    Exercise Next();

  private:
    Practice_Random random_;
    std::vector<Exercise_Kind> kinds_;
    std::optional<Exercise_Level> level_;
    std::size_t drawn_ = 0;
};

}  // namespace vantrel
