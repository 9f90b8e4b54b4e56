// The worked steps of a practice task's right answer, one short line each,
// for a wrong answer and for the answer key:
//
//   bits_to_value 0x3DCCCCCD ->
//     "0x3DCCCCCD = 0 01111011 10011001100110011001101 (sign, exponent field, fraction)"
//     "sign 0: positive"
//     "exponent field 123: normal, true exponent 123 - 127 = -4"
//     "significand 1 + 0x4CCCCD / 2^23 = 1.60000002384185791015625"
//     "value 1.60000002384185791015625 * 2^-4 = 0.100000001490116119384765625"
//     "the shortest decimal that reads back to it: 0.1"
#pragma once

#include <string>
#include <vector>

#include "model/exercise.h"

namespace vantrel {

std::vector<std::string> Worked_Steps(const Exercise& task);

}  // namespace vantrel
