// Part 1 of the steps: how a word encodes its value as a single.
//
//   3F400000 -> sign 0, exponent field 0111 1110 = 126, 126 - 127 = -1,
//               significand 1.1 = 3/2, value = +1.1 * 2^-1 = 0.75
//   00000001 -> a denormal: 0.f * 2^-126 = 1 * 2^-149 = 0.0000...1401...
//   7FC00000 -> a quiet NaN, payload 0
#pragma once

#include <cstdint>

#include "model/step_lines.h"

namespace vantrel::model {

void Add_Encoding_Steps(std::uint32_t word, Step_Lines& lines);

}  // namespace vantrel::model
