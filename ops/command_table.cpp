/*
 * Keeps one constant row for each command, with its names, the function that runs it, its texts
 * and its float operation, and finds rows by id or by name. Two checks at compile time tie the row
 * order to Command_Id and the float operation to the kind, which lets Command_Of index the table
 * without a search. The table is never changed and lives as long as the program, so the spans,
 * pointers and references handed out stay valid. Error_Box_Text wraps a row's reason into the full
 * message.
 */
#include "ops/command_table.h"

#include <array>

#include "ops/conversion_commands.h"
#include "ops/float_commands.h"
#include "ops/integer_commands.h"

namespace vantrel {

namespace {

// Command::run is a plain function pointer that takes the strip and nothing else, so the digit has
// to be part of the function itself. Each Digit<D> is a function of its own: Digit<7> on a word of
// 12 asks for 12 * 10 + 7.
template <int D>
bool Digit(Bit_Strip& strip) {
    return Times10_Plus_Digit(strip, D);
}

// The word is a template argument for the same reason as the digit above. The table's colours keep
// the top byte zero, then red, green and blue from high to low, so yellow is red and green
// together, 0x00FFFF00.
template <std::uint32_t Word>
bool Colour(Bit_Strip& strip) {
    return Set_Word(strip, Word);
}

using K = Command_Kind;
using I = Command_Id;
using F = Float_Op;

// Rows must stand in the order of Command_Id, and a new command goes into the enum and into this
// table at the same place. The ten digit rows also have to stay together and ascending, because
// Digit_Id adds the digit to Digit_0. The array takes its size from the number of rows. A reason
// is given for the float operations and for Float_To_Integer and is empty elsewhere; its CR splits
// it into two lines. Rows that leave out the last field get Float_Op::None, which is right for
// integer, digit and colour commands alone. A colour's summary repeats its word as text, so change
// both together.
constexpr std::array kCommands = {
    Command{I::Float_Zero, "SpeedButton_Float_ZeroClick", "f0", K::Float_Preset, Float_Set_Zero, "",
            "set to 0.0", F::Set_Zero},
    Command{I::Float_One, "SpeedButton_Float_OneClick", "f1", K::Float_Preset, Float_Set_One, "",
            "set to 1.0", F::Set_One},
    Command{I::Float_Tenth, "SpeedButton_Float_TenthClick", "f0.1", K::Float_Preset,
            Float_Set_Tenth, "", "set to 0.1", F::Set_Tenth},
    Command{I::Float_Phi, "SpeedButton_Float_PhiClick", "fphi", K::Float_Preset, Float_Set_Phi, "",
            "set to phi", F::Set_Phi},
    Command{I::Float_E, "SpeedButton_Float_EClick", "fe", K::Float_Preset, Float_Set_E, "",
            "set to e", F::Set_E},
    Command{I::Float_Pi, "SpeedButton_Float_PiClick", "fpi", K::Float_Preset, Float_Set_Pi, "",
            "set to pi", F::Set_Pi},

    Command{I::Float_Plus1, "SpeedButton_Float_Plus1Click", "fadd1", K::Float_Operation,
            Float_Plus1, "Cannot add 1.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x + 1.0", F::Add_One},
    Command{I::Float_Minus1, "SpeedButton_Float_Minus1Click", "fsub1", K::Float_Operation,
            Float_Minus1,
            "Cannot subtract 1.0 in Floating Point\rNumber was probably Infinite or NaN", "x - 1.0",
            F::Subtract_One},
    Command{I::Float_Times10, "SpeedButton_Float_Times10Click", "fmul10", K::Float_Operation,
            Float_Times10,
            "Cannot multiply by 10.0 in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "x * 10.0", F::Times10},
    Command{I::Float_Divide10, "SpeedButton_Float_Divide10Click", "fdiv10", K::Float_Operation,
            Float_Divide10,
            "Cannot divide by 10.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x / 10.0", F::Divide10},
    Command{I::Float_Times2, "SpeedButton_Float_Times2Click", "fmul2", K::Float_Operation,
            Float_Times2,
            "Cannot multiply by 2.0 in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "x * 2.0", F::Times2},
    Command{I::Float_Divide2, "SpeedButton_Float_Divide2Click", "fdiv2", K::Float_Operation,
            Float_Divide2,
            "Cannot divide by 2.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x / 2.0", F::Divide2},
    Command{I::Float_Negate, "Negate_FloatClick", "fneg", K::Float_Operation, Float_Negate,
            "Cannot negate in Floating Point\rNumber was probably Infinite or NaN", "-x",
            F::Negate},
    Command{I::Float_Square_Root, "SquareRoot_FloatClick", "fsqrt", K::Float_Operation,
            Float_Square_Root,
            "Cannot compute square root in Floating Point\r"
            "Number was probably negative, Infinite or NaN",
            "square root of x", F::Square_Root},
    Command{I::Float_Square, "Square_FloatClick", "fsquare", K::Float_Operation, Float_Square,
            "Cannot square in Floating Point\rNumber was probably too large, Infinite or NaN",
            "x * x", F::Square},
    Command{I::Float_Invert, "Invert_FloatClick", "finv", K::Float_Operation, Float_Invert,
            "Cannot invert in Floating Point\rNumber was probably zero, Infinite or NaN", "1.0 / x",
            F::Invert},
    Command{I::Float_Exp, "Exp_FloatClick", "fexp", K::Float_Operation, Float_Exp,
            "Cannot compute e^x in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "e^x", F::Exp},
    Command{I::Float_Ln, "Ln_FloatClick", "fln", K::Float_Operation, Float_Ln,
            "Cannot compute Ln in Floating Point\r"
            "Number was probably zero, negative, Infinite or NaN",
            "natural logarithm of x", F::Ln},

    Command{I::Integer_To_Float, "Integer_To_FloatClick", "itof", K::Conversion, Integer_To_Float,
            "", "signed integer to the nearest single", F::Integer_To_Float},
    Command{I::Float_To_Integer, "Float_To_IntegerClick", "ftoi", K::Conversion, Float_To_Integer,
            "Cannot convert to Integer\rNumber was probably too large, Infinite or NaN",
            "single to signed integer, toward zero", F::Float_To_Integer},

    Command{I::Integer_Zero, "SpeedButton_Integer_ZeroClick", "i0", K::Integer_Preset,
            Integer_Set_Zero, "", "set to 0"},
    Command{I::Integer_One, "SpeedButton_Integer_OneClick", "i1", K::Integer_Preset,
            Integer_Set_One, "", "set to 1"},
    Command{I::Integer_Not, "SpeedButton_Integer_NotClick", "not", K::Integer_Operation,
            Integer_Not, "", "one's complement"},
    Command{I::Integer_Shift_Right_Arithmetic, "SpeedButton_Integer_Arithmetic_Shift_RightClick",
            "asr", K::Integer_Operation, Integer_Shift_Right_Arithmetic, "",
            "arithmetic shift right by 1"},
    Command{I::Integer_Rotate_Left, "SpeedButton_Integer_Rotate_LeftClick", "rol",
            K::Integer_Operation, Integer_Rotate_Left, "", "rotate left by 1"},
    Command{I::Integer_Rotate_Right, "SpeedButton_Integer_Rotate_RightClick", "ror",
            K::Integer_Operation, Integer_Rotate_Right, "", "rotate right by 1"},
    Command{I::Integer_Plus1, "SpeedButton_Integer_Plus1Click", "iadd1", K::Integer_Operation,
            Integer_Plus1, "", "w + 1"},
    Command{I::Integer_Minus1, "SpeedButton_Integer_Minus1Click", "isub1", K::Integer_Operation,
            Integer_Minus1, "", "w - 1"},
    Command{I::Integer_Times10, "SpeedButton_Integer_Times10Click", "imul10", K::Integer_Operation,
            Integer_Times10, "", "w * 10"},
    Command{I::Integer_Divide10, "SpeedButton_Integer_Divide10Click", "idiv10",
            K::Integer_Operation, Integer_Divide10, "", "w / 10, unsigned"},
    Command{I::Integer_Times2, "SpeedButton_Integer_Times2Click", "imul2", K::Integer_Operation,
            Integer_Times2, "", "w * 2 (shift left)"},
    Command{I::Integer_Divide2, "SpeedButton_Integer_Divide2Click", "idiv2", K::Integer_Operation,
            Integer_Divide2, "", "w / 2, unsigned (shift right)"},
    Command{I::Integer_Negate, "Negate_IntegerClick", "ineg", K::Integer_Operation, Integer_Negate,
            "", "two's complement negation"},
    Command{I::Integer_Square_Root, "SquareRoot_IntegerClick", "isqrt", K::Integer_Operation,
            Integer_Square_Root, "", "integer square root, unsigned"},
    Command{I::Integer_Square, "Square_IntegerClick", "isquare", K::Integer_Operation,
            Integer_Square, "", "w * w"},

    Command{I::Digit_0, "Times10PlusDigit", "d0", K::Digit, Digit<0>, "", "w * 10 + 0"},
    Command{I::Digit_1, "Times10PlusDigit", "d1", K::Digit, Digit<1>, "", "w * 10 + 1"},
    Command{I::Digit_2, "Times10PlusDigit", "d2", K::Digit, Digit<2>, "", "w * 10 + 2"},
    Command{I::Digit_3, "Times10PlusDigit", "d3", K::Digit, Digit<3>, "", "w * 10 + 3"},
    Command{I::Digit_4, "Times10PlusDigit", "d4", K::Digit, Digit<4>, "", "w * 10 + 4"},
    Command{I::Digit_5, "Times10PlusDigit", "d5", K::Digit, Digit<5>, "", "w * 10 + 5"},
    Command{I::Digit_6, "Times10PlusDigit", "d6", K::Digit, Digit<6>, "", "w * 10 + 6"},
    Command{I::Digit_7, "Times10PlusDigit", "d7", K::Digit, Digit<7>, "", "w * 10 + 7"},
    Command{I::Digit_8, "Times10PlusDigit", "d8", K::Digit, Digit<8>, "", "w * 10 + 8"},
    Command{I::Digit_9, "Times10PlusDigit", "d9", K::Digit, Digit<9>, "", "w * 10 + 9"},

    Command{I::Set_Black, "SettoBlackClick", "black", K::Colour_Preset, Colour<0x00000000>, "",
            "0x00000000"},
    Command{I::Set_Blue, "SettoBlueClick", "blue", K::Colour_Preset, Colour<0x000000FF>, "",
            "0x000000FF"},
    Command{I::Set_Green, "SettoGreenClick", "green", K::Colour_Preset, Colour<0x0000FF00>, "",
            "0x0000FF00"},
    Command{I::Set_Cyan, "SettoCyanClick", "cyan", K::Colour_Preset, Colour<0x0000FFFF>, "",
            "0x0000FFFF"},
    Command{I::Set_Red, "SettoRedClick", "red", K::Colour_Preset, Colour<0x00FF0000>, "",
            "0x00FF0000"},
    Command{I::Set_Magenta, "SettoMagentaClick", "magenta", K::Colour_Preset, Colour<0x00FF00FF>,
            "", "0x00FF00FF"},
    Command{I::Set_Yellow, "SettoYellowClick", "yellow", K::Colour_Preset, Colour<0x00FFFF00>, "",
            "0x00FFFF00"},
    Command{I::Set_White, "SettoWhiteClick", "white", K::Colour_Preset, Colour<0x00FFFFFF>, "",
            "0x00FFFFFF"},
};

// Command_Of indexes the table by id.
constexpr bool Ids_In_Table_Order() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        // A row that is swapped, doubled or left out before the end shifts an id off its index and
        // is caught here. Float_Ln, for example, is 17 and must be in row 17, counted from 0.
        if (static_cast<std::size_t>(kCommands[i].id) != i) return false;
    }
    return true;
}
// Being constexpr, the check costs nothing at run time: a misplaced row stops the build.
static_assert(Ids_In_Table_Order());

// Exactly the float commands name a float operation.
constexpr bool Float_Ops_Match_Kinds() {
    for (const Command& command : kCommands) {
        // Both sides are bools, so the row fails when just one of them holds: a float command
        // without its operation, which would have no case for its IEEE flags, or an integer
        // command that names one.
        if (Is_Float_Command(command.kind) != (command.float_op != Float_Op::None)) return false;
    }
    return true;
}
static_assert(Float_Ops_Match_Kinds());

}  // namespace

std::span<const Command> Commands() {
    // The span refers to the table itself, in Command_Id order, so a position in it is also the
    // id's number.
    return kCommands;
}

const Command* Find_Command(std::string_view name) {
    for (const Command& command : kCommands) {
        // Names must match exactly, case included, and the first matching row wins; the short
        // names in the table are all different, so a new one must differ from them too.
        if (command.cli_name == name) return &command;
        // The ten digit rows share the handler "Times10PlusDigit". Without the kind test that name
        // would return the first of them, d0, whichever digit was meant; with it the name is
        // unknown and gives nullptr, while "d7" is found by its short name above.
        if (command.kind != Command_Kind::Digit && command.handler == name) return &command;
    }
    return nullptr;
}

const Command& Command_Of(Command_Id id) {
    // There is no range check, so id must be a real enumerator. One made by Digit_Id needs a digit
    // from 0 to 9: Digit_Id(10) would land on Set_Black, the row after Digit_9.
    return kCommands[static_cast<std::size_t>(id)];
}

std::string Error_Box_Text(std::string_view reason) {
    // Each CR pair ends a line and leaves an empty one. With a two-line reason that makes six
    // lines: ERROR, empty, the two reason lines, empty, and the closing sentence. A reason without
    // a CR would give five.
    std::string text = "ERROR\r\r";
    text += reason;
    text += "\r\rCurrent value not changed.";
    return text;
}

}  // namespace vantrel
