#include "ops/command_table.h"

#include <array>

#include "ops/float_commands.h"
#include "ops/integer_commands.h"

namespace vantrel {

namespace {

template <int D>
bool Digit(Bit_Strip& strip) {
    return Times10_Plus_Digit(strip, D);
}

template <std::uint32_t Word>
bool Colour(Bit_Strip& strip) {
    return Set_Word(strip, Word);
}

using K = Command_Kind;

constexpr std::array kCommands = {
    Command{"SpeedButton_Float_ZeroClick", "f0", K::Float_Preset, Float_Set_Zero, "", "set to 0.0"},
    Command{"SpeedButton_Float_OneClick", "f1", K::Float_Preset, Float_Set_One, "", "set to 1.0"},
    Command{"SpeedButton_Float_TenthClick", "f0.1", K::Float_Preset, Float_Set_Tenth, "",
            "set to 0.1"},
    Command{"SpeedButton_Float_PhiClick", "fphi", K::Float_Preset, Float_Set_Phi, "", "set to phi"},
    Command{"SpeedButton_Float_EClick", "fe", K::Float_Preset, Float_Set_E, "", "set to e"},
    Command{"SpeedButton_Float_PiClick", "fpi", K::Float_Preset, Float_Set_Pi, "", "set to pi"},

    Command{"SpeedButton_Float_Plus1Click", "fadd1", K::Float_Operation, Float_Plus1,
            "Cannot add 1.0 in Floating Point\rNumber was probably Infinite or NaN", "x + 1.0"},
    Command{"SpeedButton_Float_Minus1Click", "fsub1", K::Float_Operation, Float_Minus1,
            "Cannot subtract 1.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x - 1.0"},
    Command{"SpeedButton_Float_Times10Click", "fmul10", K::Float_Operation, Float_Times10,
            "Cannot multiply by 10.0 in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "x * 10.0"},
    Command{"SpeedButton_Float_Divide10Click", "fdiv10", K::Float_Operation, Float_Divide10,
            "Cannot divide by 10.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x / 10.0"},
    Command{"SpeedButton_Float_Times2Click", "fmul2", K::Float_Operation, Float_Times2,
            "Cannot multiply by 2.0 in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "x * 2.0"},
    Command{"SpeedButton_Float_Divide2Click", "fdiv2", K::Float_Operation, Float_Divide2,
            "Cannot divide by 2.0 in Floating Point\rNumber was probably Infinite or NaN",
            "x / 2.0"},
    Command{"Negate_FloatClick", "fneg", K::Float_Operation, Float_Negate,
            "Cannot negate in Floating Point\rNumber was probably Infinite or NaN", "-x"},
    Command{"SquareRoot_FloatClick", "fsqrt", K::Float_Operation, Float_Square_Root,
            "Cannot compute square root in Floating Point\r"
            "Number was probably negative, Infinite or NaN",
            "square root of x"},
    Command{"Square_FloatClick", "fsquare", K::Float_Operation, Float_Square,
            "Cannot square in Floating Point\rNumber was probably too large, Infinite or NaN",
            "x * x"},
    Command{"Invert_FloatClick", "finv", K::Float_Operation, Float_Invert,
            "Cannot invert in Floating Point\rNumber was probably zero, Infinite or NaN",
            "1.0 / x"},
    Command{"Exp_FloatClick", "fexp", K::Float_Operation, Float_Exp,
            "Cannot compute e^x in Floating Point\r"
            "Number was probably too large, Infinite or NaN",
            "e^x"},
    Command{"Ln_FloatClick", "fln", K::Float_Operation, Float_Ln,
            "Cannot compute Ln in Floating Point\r"
            "Number was probably zero, negative, Infinite or NaN",
            "natural logarithm of x"},

    Command{"SpeedButton_Integer_ZeroClick", "i0", K::Integer_Preset, Integer_Set_Zero, "",
            "set to 0"},
    Command{"SpeedButton_Integer_OneClick", "i1", K::Integer_Preset, Integer_Set_One, "",
            "set to 1"},
    Command{"SpeedButton_Integer_NotClick", "not", K::Integer_Operation, Integer_Not, "",
            "one's complement"},
    Command{"SpeedButton_Integer_Arithmetic_Shift_RightClick", "asr", K::Integer_Operation,
            Integer_Shift_Right_Arithmetic, "", "arithmetic shift right by 1"},
    Command{"SpeedButton_Integer_Rotate_LeftClick", "rol", K::Integer_Operation,
            Integer_Rotate_Left, "", "rotate left by 1"},
    Command{"SpeedButton_Integer_Rotate_RightClick", "ror", K::Integer_Operation,
            Integer_Rotate_Right, "", "rotate right by 1"},
    Command{"SpeedButton_Integer_Plus1Click", "iadd1", K::Integer_Operation, Integer_Plus1, "",
            "w + 1"},
    Command{"SpeedButton_Integer_Minus1Click", "isub1", K::Integer_Operation, Integer_Minus1, "",
            "w - 1"},
    Command{"SpeedButton_Integer_Times10Click", "imul10", K::Integer_Operation, Integer_Times10, "",
            "w * 10"},
    Command{"SpeedButton_Integer_Divide10Click", "idiv10", K::Integer_Operation, Integer_Divide10,
            "", "w / 10, unsigned"},
    Command{"SpeedButton_Integer_Times2Click", "imul2", K::Integer_Operation, Integer_Times2, "",
            "w * 2 (shift left)"},
    Command{"SpeedButton_Integer_Divide2Click", "idiv2", K::Integer_Operation, Integer_Divide2, "",
            "w / 2, unsigned (shift right)"},
    Command{"Negate_IntegerClick", "ineg", K::Integer_Operation, Integer_Negate, "",
            "two's complement negation"},
    Command{"SquareRoot_IntegerClick", "isqrt", K::Integer_Operation, Integer_Square_Root, "",
            "integer square root, unsigned"},
    Command{"Square_IntegerClick", "isquare", K::Integer_Operation, Integer_Square, "", "w * w"},

    Command{"Times10PlusDigit", "d0", K::Digit, Digit<0>, "", "w * 10 + 0"},
    Command{"Times10PlusDigit", "d1", K::Digit, Digit<1>, "", "w * 10 + 1"},
    Command{"Times10PlusDigit", "d2", K::Digit, Digit<2>, "", "w * 10 + 2"},
    Command{"Times10PlusDigit", "d3", K::Digit, Digit<3>, "", "w * 10 + 3"},
    Command{"Times10PlusDigit", "d4", K::Digit, Digit<4>, "", "w * 10 + 4"},
    Command{"Times10PlusDigit", "d5", K::Digit, Digit<5>, "", "w * 10 + 5"},
    Command{"Times10PlusDigit", "d6", K::Digit, Digit<6>, "", "w * 10 + 6"},
    Command{"Times10PlusDigit", "d7", K::Digit, Digit<7>, "", "w * 10 + 7"},
    Command{"Times10PlusDigit", "d8", K::Digit, Digit<8>, "", "w * 10 + 8"},
    Command{"Times10PlusDigit", "d9", K::Digit, Digit<9>, "", "w * 10 + 9"},

    Command{"SettoBlackClick", "black", K::Colour_Preset, Colour<0x00000000>, "", "0x00000000"},
    Command{"SettoBlueClick", "blue", K::Colour_Preset, Colour<0x000000FF>, "", "0x000000FF"},
    Command{"SettoGreenClick", "green", K::Colour_Preset, Colour<0x0000FF00>, "", "0x0000FF00"},
    Command{"SettoCyanClick", "cyan", K::Colour_Preset, Colour<0x0000FFFF>, "", "0x0000FFFF"},
    Command{"SettoRedClick", "red", K::Colour_Preset, Colour<0x00FF0000>, "", "0x00FF0000"},
    Command{"SettoMagentaClick", "magenta", K::Colour_Preset, Colour<0x00FF00FF>, "", "0x00FF00FF"},
    Command{"SettoYellowClick", "yellow", K::Colour_Preset, Colour<0x00FFFF00>, "", "0x00FFFF00"},
    Command{"SettoWhiteClick", "white", K::Colour_Preset, Colour<0x00FFFFFF>, "", "0x00FFFFFF"},
};

constexpr std::size_t kFirst_Digit = 33;
static_assert(kCommands[kFirst_Digit].cli_name == "d0");

}  // namespace

std::span<const Command> Commands() {
    return kCommands;
}

const Command* Find_Command(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.cli_name == name) return &command;
        if (command.kind != Command_Kind::Digit && command.handler == name) return &command;
    }
    return nullptr;
}

const Command& Digit_Command(int digit) {
    return kCommands[kFirst_Digit + digit];
}

std::string Error_Box_Text(std::string_view reason) {
    std::string text = "ERROR\r\r";
    text += reason;
    text += "\r\rCurrent value not changed.";
    return text;
}

}  // namespace vantrel
