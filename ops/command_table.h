// Every command of the program, described once.
//
// Buttons, menu items, shortcuts and the command-line tool all find their
// command here, by the window handler's name or by the short name:
//
//   Find_Command("fln")            -> the Ln_FloatClick entry
//   Find_Command("Ln_FloatClick")  -> the same entry
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/bit_strip.h"

namespace vantrel {

enum class Command_Kind {
    Float_Preset,
    Float_Operation,
    Integer_Preset,
    Integer_Operation,
    Digit,
    Colour_Preset,
};

struct Command {
    std::string_view handler;   // the window method that runs it
    std::string_view cli_name;  // short name for vantrel-report --apply
    Command_Kind kind;
    bool (*run)(Bit_Strip&);   // false: failed, word unchanged
    std::string_view reason;   // float operations: two lines joined by CR
    std::string_view summary;  // what it does, for --help
};

std::span<const Command> Commands();

// By short name or by handler name (the ten digits share one handler, so
// they are found by their short names "d0".."d9" only). nullptr if unknown.
const Command* Find_Command(std::string_view name);
// The digit entry command of a hidden menu item's tag, 0..9.
const Command& Digit_Command(int digit);

// "ERROR", CR CR, reason, CR CR, "Current value not changed.": six lines.
std::string Error_Box_Text(std::string_view reason);

}  // namespace vantrel
