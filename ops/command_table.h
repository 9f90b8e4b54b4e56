// Every command of the program, described once.
//
// The menus and tool buttons of the window and of the page name their command
// by Command_Id; the command-line tool finds one by its handler name or by its
// short name:
//
//   Find_Command("fln")            -> the Ln_FloatClick entry
//   Find_Command("Ln_FloatClick")  -> the same entry
//   Command_Of(Command_Id::Float_Ln) -> the same entry, checked by the compiler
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
    Conversion,  // between the integer and the float reading
};

// Every command by a name the compiler checks, in table order. The window's
// menu and tool bar rows name their commands this way.
enum class Command_Id {
    Float_Zero,
    Float_One,
    Float_Tenth,
    Float_Phi,
    Float_E,
    Float_Pi,
    Float_Plus1,
    Float_Minus1,
    Float_Times10,
    Float_Divide10,
    Float_Times2,
    Float_Divide2,
    Float_Negate,
    Float_Square_Root,
    Float_Square,
    Float_Invert,
    Float_Exp,
    Float_Ln,
    Integer_To_Float,
    Float_To_Integer,
    Integer_Zero,
    Integer_One,
    Integer_Not,
    Integer_Shift_Right_Arithmetic,
    Integer_Rotate_Left,
    Integer_Rotate_Right,
    Integer_Plus1,
    Integer_Minus1,
    Integer_Times10,
    Integer_Divide10,
    Integer_Times2,
    Integer_Divide2,
    Integer_Negate,
    Integer_Square_Root,
    Integer_Square,
    Digit_0,
    Digit_1,
    Digit_2,
    Digit_3,
    Digit_4,
    Digit_5,
    Digit_6,
    Digit_7,
    Digit_8,
    Digit_9,
    Set_Black,
    Set_Blue,
    Set_Green,
    Set_Cyan,
    Set_Red,
    Set_Magenta,
    Set_Yellow,
    Set_White,
};

// The float operation of a float command, for the IEEE flags: a switch over
// it has a case for each (the compiler warns of a missing one).
enum class Float_Op {
    None,  // not a float command
    Set_Zero,
    Set_One,
    Set_Tenth,
    Set_Phi,
    Set_E,
    Set_Pi,
    Add_One,
    Subtract_One,
    Times10,
    Divide10,
    Times2,
    Divide2,
    Negate,
    Square_Root,
    Square,
    Invert,
    Exp,
    Ln,
    Integer_To_Float,
    Float_To_Integer,
};

// The digit entry command of `digit`, 0..9.
constexpr Command_Id Digit_Id(int digit) {
    return static_cast<Command_Id>(static_cast<int>(Command_Id::Digit_0) + digit);
}

struct Command {
    Command_Id id;
    std::string_view handler;   // its long name, as in "Ln_FloatClick"; --apply takes it too
    std::string_view cli_name;  // short name for vantrel-report --apply
    Command_Kind kind;
    bool (*run)(Bit_Strip&);   // false: failed, word unchanged
    std::string_view reason;   // float operations: two lines joined by CR
    std::string_view summary;  // what it does, for --help
    Float_Op float_op = Float_Op::None;
};

// Float presets, operations and the conversions: the commands the details
// show as the last float command, with the IEEE flags they raise.
constexpr bool Is_Float_Command(Command_Kind kind) {
    return kind == Command_Kind::Float_Preset || kind == Command_Kind::Float_Operation ||
           kind == Command_Kind::Conversion;
}

std::span<const Command> Commands();

// By short name or by handler name (the ten digits share one handler, so
// they are found by their short names "d0".."d9" only). nullptr if unknown.
const Command* Find_Command(std::string_view name);
const Command& Command_Of(Command_Id id);

// "ERROR", CR CR, reason, CR CR, "Current value not changed.": six lines.
std::string Error_Box_Text(std::string_view reason);

}  // namespace vantrel
