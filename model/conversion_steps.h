// Part 2 of the steps: how a typed decimal (or hex float) became a word. The
// exact fraction, the integer part by repeated division by 2, the fraction by
// repeated doubling up to the kept bits, guard and round, the repeating block
// or the period's length, then the rounding (model/rounding_walk.h).
//
//   "0.1" -> 0.1 = 1/10; 0.1 * 2 = 0.2 -> 0 ... 0.2 again: the bits repeat;
//            0.0(0011); G = 1, R|S = 1: round up; 3DCCCCCD
#pragma once

#include <string_view>

#include "core/exact_decimal.h"
#include "model/step_lines.h"

namespace vantrel::model {

// text: as typed, for the wording; value: its exact value.
void Add_Conversion_Steps(std::string_view text, const Scaled_Decimal& value, Step_Lines& lines);

}  // namespace vantrel::model
