// The binary expansion of an exact rational: where it ends or repeats, and
// its digits written out with the repeating block in parentheses.
//
//   0.1   (1/10)   -> pre-period 1, period 4:  "0.0(0011)"
//   1/3            -> pre-period 0, period 2:  "0.(01)"
//   0.75           -> ends after 2 bits:       "0.11"
//   1e-45          -> period 4 * 5^44 bits, too long to mark: the digits up to
//                     a given weight, the leading zeros as a count, then "..."
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/exact_rational.h"
#include "model/step_lines.h"

namespace vantrel::model {

constexpr int kLongest_Marked_Period = 24;

struct Binary_Period {
    bool ends = false;                    // a finite expansion
    int pre_period = 0;                   // bits after the point before the block starts
    std::optional<std::uint64_t> length;  // the block's length when it fits
    std::string length_text;              // its length: "4", "4 * 5^44" when long; "" when unknown
};

// x in lowest terms (numerator and denominator coprime, both odd or zero).
Exact_Rational Reduced(Exact_Rational x);

// The period of |x|'s fraction; x not zero.
Binary_Period Period_Of(const Exact_Rational& x);

// The multiplicative order of 2 modulo odd n (1 < n < 2^32): the period of 1/n.
std::uint64_t Order_Of_Two(std::uint64_t n);

// |x| in binary down to the bit of weight 2^last_weight (or further, to the end
// of a short repeating block): "0.0(0011)", "1.1", "0.{149 zeros}1011 0111...".
std::string Expansion_Text(const Exact_Rational& x, int last_weight);
// The same with x's period known.
std::string Expansion_Text(const Exact_Rational& x, int last_weight, const Binary_Period& period);

// A finite binary value (its expansion ends) normalised with every bit:
// "1.0000 0000 0000 0000 0000 0000 1 * 2^24" for 2^24 + 1; "0" for zero.
std::string Normalised_Binary(const Exact_Rational& x);

// "The block in parentheses repeats forever: a period of 4 bits." and the like.
void Add_Period_Line(const Binary_Period& period, Step_Lines& lines);

// An integer's bits grouped in fours from the right: "1 0000 0001".
std::string Integer_Fours(std::string_view bits);

}  // namespace vantrel::model
