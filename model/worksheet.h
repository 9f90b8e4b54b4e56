// A numbered sheet of practice tasks from a seed, its answer key with the
// worked steps, and the same tasks as JSON lines. The texts are the same
// bytes on every platform: the tasks come from Practice_Random alone, and
// every number in them is written by the project's own exact code.
//
//   Make_Worksheet({.seed = 7, .count = 2, .kinds = {Classify}})
//     -> task 1 and 2, both classify, each of a level drawn from the seed
//   Worksheet_Json -> {"number":1,"kind":"classify","level":"edges",
//                      "question":"...","word":"7FA00000","answer":"signalling NaN","steps":[...]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/exercise.h"

namespace vantrel {

struct Worksheet_Request {
    std::uint64_t seed = 0;
    int count = 10;
    std::vector<Exercise_Kind> kinds;     // in turn; empty: all six in their order
    std::optional<Exercise_Level> level;  // none: each task's level drawn from the seed
};

// The first `count` tasks of Task_Stream(seed, kinds, level): task i (from 0) is
// of kinds[i % kinds.size()].
std::vector<Exercise> Make_Worksheet(const Worksheet_Request& request);

// "Worksheet, seed 7: 2 tasks", then each task numbered with its kind, level and question.
std::string Worksheet_Text(const Worksheet_Request& request, const std::vector<Exercise>& tasks);
// "Answer key, seed 7: 2 tasks", then each task's number, answer and worked steps.
std::string Answer_Key_Text(const Worksheet_Request& request, const std::vector<Exercise>& tasks);
// One JSON object a line.
std::string Worksheet_Json(const std::vector<Exercise>& tasks);

}  // namespace vantrel
