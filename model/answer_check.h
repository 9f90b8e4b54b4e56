// Checks a student's answer to a practice task, exactly, and says what was
// wrong in the terms of the format:
//
//   bits_to_value 0x3DCCCCCD, "0.1"     -> right, not the exact value
//   value_to_bits 0.1, "0x3E4CCCCD"     -> wrong: "the exponent is one too high"
//   value_to_bits 0.1, "0x3DCCCCCE"     -> wrong, one ULP off: "that is the next single up, one ULP
//   off" predict fdiv10 on 1.0, "0x3DCCCCCD" -> wrong: "the word is right, but the flags are not:
//   inexact is missing"
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/exercise.h"

namespace vantrel {

struct Verdict {
    bool right = false;
    bool readable = true;      // false: the answer could not be read at all
    bool exact = false;        // bits_to_value: the decimal was also the exact value
    bool one_ulp_off = false;  // a word or value next to the right one
    std::string text;          // one sentence: "Right.", "Wrong: the sign is wrong."
};

Verdict Check_Answer(const Exercise& task, std::string_view answer);

// What the answer key prints: "0x3DCCCCCD", "denormal",
// "sign 0, biased exponent 123, true exponent -4, fraction 0x4CCCCD",
// "0x3F800000, flags: inexact", "fails: divide_by_zero".
std::string Canonical_Answer(const Exercise& task);

// What differs between a wrong word and the right one, as a phrase:
// "the exponent is one too high", "the sign is wrong and the fraction bits are wrong",
// "that is the next single down, one ULP off".
std::string Word_Difference(std::uint32_t answered, std::uint32_t right);

}  // namespace vantrel
