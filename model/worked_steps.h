// The worked steps of a practice task's right answer, for a wrong answer and
// for the answer key: the Steps view's own derivations (how a word encodes
// its value, how a decimal becomes a word, how a float command gets its
// result), with the few lines a kind adds (the shortest decimal, the
// neighbour and its rule, the ULP). Plain ASCII, at most 69 wide.
//
//   bits_to_value 0x3DCCCCCD ->
//     "Word 3DCCCCCD = 0011 1101 1100 1100 1100 1100 1100 1101", ...,
//     "      = 0.100000001490116119384765625",
//     "The shortest decimal that reads back to this word: 0.1"
#pragma once

#include <string>
#include <vector>

#include "model/exercise.h"

namespace vantrel {

std::vector<std::string> Worked_Steps(const Exercise& task);

}  // namespace vantrel
