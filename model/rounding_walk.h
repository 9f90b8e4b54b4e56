// One exact value rounded to a single by hand: normalise to 1.f * 2^e (or
// 0.f * 2^-126 below the normals), keep 24 bits (fewer for a denormal), read
// the guard, round and sticky bits, decide by ties to even, carry into the
// exponent, and find overflow and underflow. The facts first, then the lines.
//
//   0.1 -> exponent -4, kept 110011001100110011001100, G = 1, R = 1, S = 1,
//          rounds up, word 3DCCCCCD
//   2^24 + 1 -> G = 1, R = 0, S = 0: a tie, the last kept bit 0 stays: 4B800000
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/exact_rational.h"
#include "model/step_lines.h"

namespace vantrel::model {

struct Rounding_Walk {
    bool negative = false;
    bool zero = false;       // the exact value is zero
    int exponent = 0;        // floor(log2 |x|)
    int low = 0;             // the last kept bit weighs 2^low
    int kept_count = 0;      // bits from 2^exponent down to 2^low, 0 when none
    std::uint64_t kept = 0;  // floor(|x| / 2^low)
    int guard = 0;
    int round = 0;
    bool sticky = false;
    bool rounds_up = false;
    bool carry = false;  // rounding up made the kept bits a power of two one bit longer
    bool overflow = false;
    bool tiny = false;  // below 2^-126 after rounding to 24 bits, exponent unbounded
    bool inexact = false;
    std::uint32_t word = 0;  // the rounded single; infinity on overflow
};

Rounding_Walk Walk_Rounding(const Exact_Rational& x);

// "G = 1, R|S = 1: more than half an ulp, round up."
std::string Decision_Text(const Rounding_Walk& walk);

// The lines from normalisation to the final word.
void Add_Rounding_Lines(const Exact_Rational& x, const Rounding_Walk& walk, Step_Lines& lines);

// "0 | 0111 1011 | 1001 1001 1001 1001 1001 101"
std::string Field_Bits(std::uint32_t word);

}  // namespace vantrel::model
