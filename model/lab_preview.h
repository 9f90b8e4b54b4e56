// The lab's live preview, for every front end: the operands as words and
// exact decimals (a typed one with its own rounding error), the exact real
// result, the rounded single, the direction and size of the rounding error,
// the IEEE flags and, for + and -, the bits that cancelled.
//
//   Preview_Lab(Add, 0x3E99999A (0.3), "0.6", "")
//     -> ok, y 0x3F19999A, lines
//        "x = 3E99999A = 0.300000011920928955078125"
//        "y = 3F19999A = 0.60000002384185791015625"
//        "    typed 0.6: rounding error +0.00000002384185791015625 (rounded up)"
//        "Exact result: 0.900000035762786865234375"
//        "Rounded: 3F666667 = 0.900000035762787 = 0.900000035762786865234375"
//        "Rounding: exact, error 0 (0 ULPs)"
//        "Flags: none", "Cancelled bits: 0"
//   Preview_Lab(Divide, 0x3F800000, "3", "")
//     -> "Exact result: 1/3 = 0.3333333333333333333333333333333333333333..."
//   Preview_Lab(Add, x, "0x", "") -> not ok, error "y: hex word: no hex digits after 0x"
//
// Operands follow the lab's rule (core/typed_value.h kOperand_Rules): a plain
// integer is its value as a single, a 0x or 0b word its bit pattern.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ops/lab_operation.h"

namespace vantrel::model {

struct Lab_Preview {
    bool ok = false;
    std::string error;  // when not ok: which operand, and why it is none
    std::uint32_t y = 0, z = 0;
    Lab_Result result;  // when ok
    std::vector<std::string> lines;
};

// z_text is read only by fused multiply-add. `separator`: a decimal
// separator taken beside the point, as Enter Value takes the report's.
Lab_Preview Preview_Lab(Lab_Operation operation, std::uint32_t x, std::string_view y_text,
                        std::string_view z_text, char separator = '.');

// An exact fraction as text: its exact decimal when it ends, else
// "p/q = " and its decimal cut after 40 significant digits with "...".
std::string Fraction_Text(const Exact_Fraction& fraction);

}  // namespace vantrel::model
