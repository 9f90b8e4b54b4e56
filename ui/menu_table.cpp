/*
 * Builds the main menu as a table fixed at compile time and hands it out as a read-only span.
 * Small constexpr helpers, one for each sort of row, take the values that differ and fill in the
 * rest, so the table states only what is particular to an item. The tree is stored flat: a row
 * names its parent, and each parent stands above its children, so the menus can be built in one
 * pass from top to bottom. Nothing here creates a widget or runs a command; a row only carries
 * texts, keys and flags.
 */
#include "ui/menu_table.h"

#include <array>

namespace vantrel::ui {

namespace {

// Fills the shortcut of rows that have none, so the field holds a value in every row and code that
// reads it has to test for this key.
constexpr QKeyCombination kNone{Qt::Key_unknown};

// A row that opens a submenu, or a menu bar entry when `parent` is empty. It gets no shortcut and
// an empty handler, since choosing it only opens what lies below. Hidden1 alone passes false for
// `visible`.
constexpr Menu_Row Menu(std::string_view name, std::string_view parent, std::string_view caption,
                        char mnemonic, bool visible = true) {
    // Values go to fields by position, so a change to the field order has to be repeated in all
    // the helpers; neighbouring flags of the same type would swap without a compile error.
    return {name, parent, caption, mnemonic, kNone, "", 0, false, false, visible};
}

// The caption "-" is what marks the row as a separator; the name only tells N1, N2 and N3 apart.
constexpr Menu_Row Separator(std::string_view name, std::string_view parent) {
    return {name, parent, "-", 0, kNone, "", 0, false, false, true};
}

// A command row. Pass a letter in `mnemonic` only where the caption has no "&" of its own;
// captions such as "E&xit" go with 0, because Menu_Caption ignores the letter once it finds an
// "&".
constexpr Menu_Row Item(std::string_view name, std::string_view parent, std::string_view caption,
                        char mnemonic, QKeyCombination shortcut, std::string_view handler) {
    return {name, parent, caption, mnemonic, shortcut, handler, 0, false, false, true};
}

// A hidden item: digit key `digit` enters that digit.
constexpr Menu_Row Digit(std::string_view name, std::string_view caption, int digit) {
    // Qt's digit keys have consecutive codes, so 7 gives Qt::Key_0 + 7, which is Qt::Key_7;
    // `digit` must stay within 0 to 9. The digit rows share one handler name and differ in the
    // tag, which carries the digit. Tag 0 is also what the other rows hold, so the tag alone does
    // not tell a digit row. The row itself is marked visible: it is its parent, Hidden1, that is
    // hidden.
    return {name,  "Hidden1", caption, 0,   Qt::Key(Qt::Key_0 + digit), "Times10PlusDigit",
            digit, false,     false,   true};
}

// A colouring scheme: a plain check mark, not a radio bullet.
constexpr Menu_Row Check(std::string_view name, std::string_view caption, char mnemonic,
                         bool checked, std::string_view handler) {
    // `checked` is the state at the start. Exactly one scheme row, ColorasInteger1, passes true,
    // so the menu opens with a single tick.
    return {name, "Options1", caption, mnemonic, kNone, handler, 0, true, checked, true};
}

// Within FloatingPoint1, Integer1 and RGBColor1 no mnemonic letter is used twice, which is why
// some are not the first letter: "Set to Pi" takes 'E' because "Set to Phi" has 'P'. Shortcuts are
// unique over the whole table, as Qt does not trigger an action whose key is ambiguous; Shift
// keeps the two square roots apart, Shift+Alt+Q for float and Alt+Q for integer. The array takes
// its size from the list, so a new row needs no count changed.
constexpr std::array kRows = {
    Menu("File1", "", "&File", 0),
    Item("SaveAs1", "File1", "&Save As...", 0, Qt::CTRL | Qt::Key_S, "SaveAs1Click"),
    Item("Exit1", "File1", "E&xit", 0, Qt::ALT | Qt::Key_F4, "Exit1Click"),
    Menu("Edit1", "", "&Edit", 0),
    Item("Copy1", "Edit1", "&Copy", 0, Qt::CTRL | Qt::Key_C, "Copy1Click"),
    Menu("Actions1", "", "&Actions", 0),
    Item("SetToZero", "Actions1", "&Set to Zero", 0, Qt::ALT | Qt::Key_0,
         "SpeedButton_Integer_ZeroClick"),
    Separator("N3", "Actions1"),
    Menu("FloatingPoint1", "Actions1", "&Floating-Point", 0),
    Menu("Integer1", "Actions1", "&Integer", 0),
    Menu("RGBColor1", "Actions1", "RGB Color", 'R'),
    Item("Negate_Float", "FloatingPoint1", "Negate", 'N', kNone, "Negate_FloatClick"),
    Item("SquareRoot_Float", "FloatingPoint1", "Square Root", 'Q', Qt::SHIFT | Qt::ALT | Qt::Key_Q,
         "SquareRoot_FloatClick"),
    Item("Square_Float", "FloatingPoint1", "Square", 'U', kNone, "Square_FloatClick"),
    Item("Invert_Float", "FloatingPoint1", "Invert (1/X)", 'I', kNone, "Invert_FloatClick"),
    Item("Exp_Float", "FloatingPoint1", "Exp (e^x)", 'X', kNone, "Exp_FloatClick"),
    Item("Ln_Float", "FloatingPoint1", "Ln", 'L', kNone, "Ln_FloatClick"),
    Separator("N1", "FloatingPoint1"),
    Item("SetTo_1_0", "FloatingPoint1", "Set to 1.0", 'T', Qt::SHIFT | Qt::ALT | Qt::Key_1,
         "SpeedButton_Float_OneClick"),
    Item("SetTo_0_1", "FloatingPoint1", "Set to 0.1", 'O', kNone, "SpeedButton_Float_TenthClick"),
    Item("SetTo_Phi", "FloatingPoint1", "Set to Phi", 'P', kNone, "SpeedButton_Float_PhiClick"),
    Item("SetTo_E", "FloatingPoint1", "Set to e", 'S', Qt::SHIFT | Qt::ALT | Qt::Key_E,
         "SpeedButton_Float_EClick"),
    Item("SetTo_Pi", "FloatingPoint1", "Set to Pi", 'E', Qt::SHIFT | Qt::ALT | Qt::Key_P,
         "SpeedButton_Float_PiClick"),
    Item("Add_1_0", "FloatingPoint1", "Add 1.0", 'A', Qt::Key_PageUp,
         "SpeedButton_Float_Plus1Click"),
    Item("Subtract_1_0", "FloatingPoint1", "Subtract 1.0", 'B', Qt::Key_PageDown,
         "SpeedButton_Float_Minus1Click"),
    Item("Multiply_10_0", "FloatingPoint1", "Multiply 10.0", 'M', kNone,
         "SpeedButton_Float_Times10Click"),
    Item("Divide_10_0", "FloatingPoint1", "Divide 10.0", 'D', kNone,
         "SpeedButton_Float_Divide10Click"),
    Item("Multiply_2_0", "FloatingPoint1", "Multiply 2.0", 'Y', kNone,
         "SpeedButton_Float_Times2Click"),
    Item("Divide_2_0", "FloatingPoint1", "Divide 2.0", 'V', kNone,
         "SpeedButton_Float_Divide2Click"),
    Item("Negate_Integer", "Integer1", "Negate", 'N', kNone, "Negate_IntegerClick"),
    Item("SquareRoot_Integer", "Integer1", "Square Root", 'S', Qt::ALT | Qt::Key_Q,
         "SquareRoot_IntegerClick"),
    Item("Square_Integer", "Integer1", "Square", 'Q', kNone, "Square_IntegerClick"),
    Separator("N2", "Integer1"),
    Item("SetTo_1", "Integer1", "Set to 1", 'E', Qt::ALT | Qt::Key_1,
         "SpeedButton_Integer_OneClick"),
    Item("NOT_1s_Complement", "Integer1", "NOT (1's Complement)", 'O', kNone,
         "SpeedButton_Integer_NotClick"),
    Item("ArithmeticShiftRight", "Integer1", "Arithmetic Shift Right", 'A', kNone,
         "SpeedButton_Integer_Arithmetic_Shift_RightClick"),
    Item("RotateLeft", "Integer1", "Rotate Left", 'R', kNone,
         "SpeedButton_Integer_Rotate_LeftClick"),
    Item("RotateRight", "Integer1", "Rotate Right", 'T', kNone,
         "SpeedButton_Integer_Rotate_RightClick"),
    Item("Add_1", "Integer1", "Add 1", 'D', Qt::Key_Up, "SpeedButton_Integer_Plus1Click"),
    Item("Subtract_1", "Integer1", "Subtract 1", 'U', Qt::Key_Down,
         "SpeedButton_Integer_Minus1Click"),
    Item("Multiply_10", "Integer1", "Multiply 10", 'M', kNone, "SpeedButton_Integer_Times10Click"),
    Item("Divide_10", "Integer1", "Divide 10", 'I', kNone, "SpeedButton_Integer_Divide10Click"),
    Item("Multiply_2", "Integer1", "Multiply 2 (Shift Left)", 'L', Qt::Key_Left,
         "SpeedButton_Integer_Times2Click"),
    Item("Divide_2", "Integer1", "Divide 2 (Shift Right)", 'V', Qt::Key_Right,
         "SpeedButton_Integer_Divide2Click"),
    Item("SettoBlack", "RGBColor1", "Set to Black", 'S', kNone, "SettoBlackClick"),
    Item("SettoBlue", "RGBColor1", "Set to Blue", 'E', kNone, "SettoBlueClick"),
    Item("SettoGreen", "RGBColor1", "Set to Green", 'T', kNone, "SettoGreenClick"),
    Item("SettoCyan", "RGBColor1", "Set to Cyan", 'O', kNone, "SettoCyanClick"),
    Item("SettoRed", "RGBColor1", "Set to Red", 'R', kNone, "SettoRedClick"),
    Item("SettoMagenta", "RGBColor1", "Set to Magenta", 'M', kNone, "SettoMagentaClick"),
    Item("SettoYellow", "RGBColor1", "Set to Yellow", 'Y', kNone, "SettoYellowClick"),
    Item("SettoWhite", "RGBColor1", "Set to White", 'W', kNone, "SettoWhiteClick"),
    Menu("Hidden1", "", "&Hidden", 0, false),
    Digit("Times10Plus0", "Times 10 Plus 0", 0),
    Digit("Times10plus1", "Times 10 plus 1", 1),
    Digit("Times10plus21", "Times 10 plus 2", 2),
    Digit("Times10plus31", "Times 10 plus 3", 3),
    Digit("Times10plus41", "Times 10 plus 4", 4),
    Digit("Times10plus51", "Times 10 plus 5", 5),
    Digit("Times10plus61", "Times 10 plus 6", 6),
    Digit("Times10plus71", "Times 10 plus 7", 7),
    Digit("Times10plus81", "Times 10 plus 8", 8),
    Digit("Times10plus91", "Times 10 plus 9", 9),
    Menu("Options1", "", "&Options", 0),
    Check("ColorasInteger1", "Color as Integer", 'C', true, "ColorasInteger1Click"),
    Check("ColorasFloatingPoint1", "Color as Floating Point", 'O', false,
          "ColorasFloatingPoint1Click"),
    Check("ColorasBytes1", "Color as Bytes", 'L', false, "ColorasBytes1Click"),
    Check("ColorasHexadecimal1", "Color as Hexadecimal", 'R', false, "ColorasHexadecimal1Click"),
    Check("ColorasIRGB1", "Color as IRGB", 'A', false, "ColorasIRGB1Click"),
    Menu("Help1", "", "&Help", 0),
    Item("About1", "Help1", "&About...", 0, Qt::Key_F1, "About1Click"),
};

}  // namespace

// The span does not own the rows, but it may be kept for the whole run: the array and the literals
// its string views point to have static storage.
std::span<const Menu_Row> Menu_Rows() {
    return kRows;
}

}  // namespace vantrel::ui
