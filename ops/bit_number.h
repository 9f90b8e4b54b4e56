// The bit number typed into the Toggle Bit dialog: 0 to 31 in decimal,
// blanks around it allowed. Anything else is refused with a reason to show.
//
//   " 7 "  -> bit 7
//   ""     -> refused: "Type a bit number from 0 to 31."
//   "32"   -> refused: "32 is out of range: a bit number is 0 to 31."
//   "x"    -> refused: "x is not a number: type 0 to 31."
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

struct Bit_Number_Reading {
    std::optional<int> bit;  // set when the text is a bit number
    std::string reason;      // why not, when it is not
};

Bit_Number_Reading Read_Bit_Number(std::string_view text);

}  // namespace vantrel
