/*
 * Holds the window's menus as one constant table, in which a row names its parent instead of being
 * nested in it. Small constexpr builders fill the rows, so the table is made at compile time and
 * Menu_Rows hands out a view of it. What a row does is its target: a window action, a command, a
 * colouring scheme, or nothing for menus and separators. Captions are stored with their mnemonic
 * either marked by "&" or given as a separate letter, and Shown_Caption merges the two forms.
 */
#include "model/menu_rows.h"

#include <array>
#include <cctype>

namespace vantrel::model {

namespace {

using A = Window_Action;
using C = Command_Id;

// Stands for "no key" in both the shortcut and the second shortcut of a row.
constexpr Key kNone{};

// The builders fill Menu_Row by position, so a change in the order of its fields has to be
// followed in all five of them. The monostate target means that choosing the row runs nothing.
constexpr Menu_Row Menu(std::string_view name, std::string_view parent, std::string_view caption,
                        char mnemonic, bool visible = true) {
    return {name, parent, caption, mnemonic, kNone, kNone, std::monostate{}, 0, false, visible};
}

// A separator has the same empty target as a menu; its caption "-" tells them apart.
constexpr Menu_Row Separator(std::string_view name, std::string_view parent) {
    return {name, parent, "-", 0, kNone, kNone, std::monostate{}, 0, false, true};
}

// `target` takes a window action or a command. `second` is a further key for the same item, as
// Redo has both Ctrl+Y and Shift+Ctrl+Z; it comes last so that the other rows can leave it out.
constexpr Menu_Row Item(std::string_view name, std::string_view parent, std::string_view caption,
                        char mnemonic, Key shortcut, Item_Target target, Key second = kNone) {
    return {name, parent, caption, mnemonic, shortcut, second, target, 0, false, true};
}

// Digit uses its number as the index here, so it must be 0 to 9. As kRows is constexpr, a number
// outside that range stops the build instead of reading past the array.
constexpr std::string_view kDigit_Names[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// A hidden item: digit key `digit` enters that digit.
constexpr Menu_Row Digit(std::string_view name, std::string_view caption, int digit) {
    // The digit is stored twice, in the command from Digit_Id and as a plain number. The row
    // itself is marked visible; it is the parent, Hidden1, that is not.
    return {name,  "Hidden1",       caption, 0,     Key{0, kDigit_Names[digit]},
            kNone, Digit_Id(digit), digit,   false, true};
}

// A colouring scheme: a plain check mark, not a radio bullet.
constexpr Menu_Row Check(std::string_view name, std::string_view caption, char mnemonic,
                         bool checked, Colour_Scheme scheme) {
    // `checked` is the state at the start. One row of the five passes true, Integer, which is also
    // the default scheme of a Link_State, so the two have to change together.
    return {name, "Options1", caption, mnemonic, kNone, kNone, scheme, 0, checked, true};
}

// A parent stands before its children here, but they need not follow it directly: FloatingPoint1
// sits among the rows of Actions1 and its own items come after them. An empty parent makes a
// top-level menu. A caption with "&" passes 0 as its mnemonic, the others a letter that occurs in
// the caption, and the letters differ within each visible menu. When adding a row, keep its name
// unique, as children find their parent by it.
constexpr std::array kRows = {
    Menu("File1", "", "&File", 0),
    Item("SaveAs1", "File1", "&Save As...", 0, Key{kCtrl, "S"}, A::Save_As),
    Item("Exit1", "File1", "E&xit", 0, Key{kAlt, "F4"}, A::Exit),
    Menu("Edit1", "", "&Edit", 0),
    Item("Undo1", "Edit1", "&Undo", 0, Key{kCtrl, "Z"}, A::Undo),
    Item("Redo1", "Edit1", "&Redo", 0, Key{kCtrl, "Y"}, A::Redo, Key{kShift | kCtrl, "Z"}),
    Separator("N4", "Edit1"),
    Item("Copy1", "Edit1", "&Copy", 0, Key{kCtrl, "C"}, A::Copy),
    Item("CopyLink1", "Edit1", "Copy Link", 'L', kNone, A::Copy_Link),
    Item("OpenLink1", "Edit1", "Open Link...", 'P', kNone, A::Open_Link),
    Separator("N5", "Edit1"),
    Item("EnterValue1", "Edit1", "&Enter Value...", 0, Key{kCtrl, "E"}, A::Enter_Value),
    Item("Operate1", "Edit1", "&Operate...", 0, Key{kCtrl, "K"}, A::Operate),
    Item("Details1", "Edit1", "&Details", 0, Key{0, "F2"}, A::Details),
    Item("Steps1", "Edit1", "&Steps", 0, Key{0, "F3"}, A::Steps),
    Menu("Actions1", "", "&Actions", 0),
    Item("SetToZero", "Actions1", "&Set to Zero", 0, Key{kAlt, "0"}, C::Integer_Zero),
    Item("ToggleBit1", "Actions1", "&Toggle Bit...", 0, Key{kCtrl, "B"}, A::Toggle_Bit),
    Separator("N3", "Actions1"),
    Menu("FloatingPoint1", "Actions1", "&Floating-Point", 0),
    Menu("Integer1", "Actions1", "&Integer", 0),
    Menu("RGBColor1", "Actions1", "RGB Color", 'R'),
    Separator("N6", "Actions1"),
    Item("IntegerToFloat1", "Actions1", "I&nteger to Float", 0, kNone, C::Integer_To_Float),
    Item("FloatToInteger1", "Actions1", "Float to Inte&ger", 0, kNone, C::Float_To_Integer),
    Item("Negate_Float", "FloatingPoint1", "Negate", 'N', kNone, C::Float_Negate),
    Item("SquareRoot_Float", "FloatingPoint1", "Square Root", 'Q', Key{kShift | kAlt, "Q"},
         C::Float_Square_Root),
    Item("Square_Float", "FloatingPoint1", "Square", 'U', kNone, C::Float_Square),
    Item("Invert_Float", "FloatingPoint1", "Invert (1/X)", 'I', kNone, C::Float_Invert),
    Item("Exp_Float", "FloatingPoint1", "Exp (e^x)", 'X', kNone, C::Float_Exp),
    Item("Ln_Float", "FloatingPoint1", "Ln", 'L', kNone, C::Float_Ln),
    Separator("N1", "FloatingPoint1"),
    Item("SetTo_1_0", "FloatingPoint1", "Set to 1.0", 'T', Key{kShift | kAlt, "1"}, C::Float_One),
    Item("SetTo_0_1", "FloatingPoint1", "Set to 0.1", 'O', kNone, C::Float_Tenth),
    Item("SetTo_Phi", "FloatingPoint1", "Set to Phi", 'P', kNone, C::Float_Phi),
    Item("SetTo_E", "FloatingPoint1", "Set to e", 'S', Key{kShift | kAlt, "E"}, C::Float_E),
    Item("SetTo_Pi", "FloatingPoint1", "Set to Pi", 'E', Key{kShift | kAlt, "P"}, C::Float_Pi),
    Item("Add_1_0", "FloatingPoint1", "Add 1.0", 'A', Key{0, "PgUp"}, C::Float_Plus1),
    Item("Subtract_1_0", "FloatingPoint1", "Subtract 1.0", 'B', Key{0, "PgDn"}, C::Float_Minus1),
    Item("Multiply_10_0", "FloatingPoint1", "Multiply 10.0", 'M', kNone, C::Float_Times10),
    Item("Divide_10_0", "FloatingPoint1", "Divide 10.0", 'D', kNone, C::Float_Divide10),
    Item("Multiply_2_0", "FloatingPoint1", "Multiply 2.0", 'Y', kNone, C::Float_Times2),
    Item("Divide_2_0", "FloatingPoint1", "Divide 2.0", 'V', kNone, C::Float_Divide2),
    Item("Negate_Integer", "Integer1", "Negate", 'N', kNone, C::Integer_Negate),
    Item("SquareRoot_Integer", "Integer1", "Square Root", 'S', Key{kAlt, "Q"},
         C::Integer_Square_Root),
    Item("Square_Integer", "Integer1", "Square", 'Q', kNone, C::Integer_Square),
    Separator("N2", "Integer1"),
    Item("SetTo_1", "Integer1", "Set to 1", 'E', Key{kAlt, "1"}, C::Integer_One),
    Item("NOT_1s_Complement", "Integer1", "NOT (1's Complement)", 'O', kNone, C::Integer_Not),
    Item("ArithmeticShiftRight", "Integer1", "Arithmetic Shift Right", 'A', kNone,
         C::Integer_Shift_Right_Arithmetic),
    Item("RotateLeft", "Integer1", "Rotate Left", 'R', kNone, C::Integer_Rotate_Left),
    Item("RotateRight", "Integer1", "Rotate Right", 'T', kNone, C::Integer_Rotate_Right),
    Item("Add_1", "Integer1", "Add 1", 'D', Key{0, "Up"}, C::Integer_Plus1),
    Item("Subtract_1", "Integer1", "Subtract 1", 'U', Key{0, "Down"}, C::Integer_Minus1),
    Item("Multiply_10", "Integer1", "Multiply 10", 'M', kNone, C::Integer_Times10),
    Item("Divide_10", "Integer1", "Divide 10", 'I', kNone, C::Integer_Divide10),
    Item("Multiply_2", "Integer1", "Multiply 2 (Shift Left)", 'L', Key{0, "Left"},
         C::Integer_Times2),
    Item("Divide_2", "Integer1", "Divide 2 (Shift Right)", 'V', Key{0, "Right"},
         C::Integer_Divide2),
    Item("SettoBlack", "RGBColor1", "Set to Black", 'S', kNone, C::Set_Black),
    Item("SettoBlue", "RGBColor1", "Set to Blue", 'E', kNone, C::Set_Blue),
    Item("SettoGreen", "RGBColor1", "Set to Green", 'T', kNone, C::Set_Green),
    Item("SettoCyan", "RGBColor1", "Set to Cyan", 'O', kNone, C::Set_Cyan),
    Item("SettoRed", "RGBColor1", "Set to Red", 'R', kNone, C::Set_Red),
    Item("SettoMagenta", "RGBColor1", "Set to Magenta", 'M', kNone, C::Set_Magenta),
    Item("SettoYellow", "RGBColor1", "Set to Yellow", 'Y', kNone, C::Set_Yellow),
    Item("SettoWhite", "RGBColor1", "Set to White", 'W', kNone, C::Set_White),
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
    Check("ColorasInteger1", "Color as Integer", 'C', true, Colour_Scheme::Integer),
    Check("ColorasFloatingPoint1", "Color as Floating Point", 'O', false,
          Colour_Scheme::Floating_Point),
    Check("ColorasBytes1", "Color as Bytes", 'L', false, Colour_Scheme::Bytes),
    Check("ColorasHexadecimal1", "Color as Hexadecimal", 'R', false, Colour_Scheme::Hexadecimal),
    Check("ColorasIRGB1", "Color as IRGB", 'A', false, Colour_Scheme::IRGB),
    Menu("Help1", "", "&Help", 0),
    Item("About1", "Help1", "&About...", 0, Key{0, "F1"}, A::About),
    Item("Practice1", "Help1", "&Practice...", 0, kNone, A::Practice),
};

}  // namespace

// Gives the enumerator's own spelling. The switch has no default, so a compiler that warns about
// unhandled enumerators points here when an action is added.
std::string_view Window_Action_Name(Window_Action action) {
    switch (action) {
        case A::Save_As:
            return "Save_As";
        case A::Exit:
            return "Exit";
        case A::Undo:
            return "Undo";
        case A::Redo:
            return "Redo";
        case A::Copy:
            return "Copy";
        case A::Copy_Link:
            return "Copy_Link";
        case A::Open_Link:
            return "Open_Link";
        case A::Enter_Value:
            return "Enter_Value";
        case A::Operate:
            return "Operate";
        case A::Details:
            return "Details";
        case A::Steps:
            return "Steps";
        case A::Toggle_Bit:
            return "Toggle_Bit";
        case A::About:
            return "About";
        case A::Practice:
            return "Practice";
    }
    // Reached by a value that no case names, such as a number cast to the enum.
    return "";
}

// The span views a constant with static lifetime, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const Menu_Row> Menu_Rows() {
    return kRows;
}

// Gives the caption with "&" before its mnemonic letter. A row that is not visible loses the mark
// instead: "&Hidden" becomes "Hidden" and does not claim the H that "&Help" uses.
std::string Shown_Caption(const Menu_Row& row) {
    std::string text(row.caption);
    if (!row.visible) {
        std::erase(text, '&');
        return text;
    }
    // A mark already in the caption wins over the separate letter; adding another would give the
    // item two mnemonics.
    if (row.mnemonic == 0 || text.find('&') != std::string::npos) return text;
    // tolower is undefined for a negative value other than EOF, which a signed char can hold,
    // hence the casts here and in the loop.
    const int wanted = std::tolower(static_cast<unsigned char>(row.mnemonic));
    // The first match counts, whatever its case: "Copy Link" with 'L' becomes "Copy &Link", and
    // "Set to Pi" with 'E' becomes "S&et to Pi".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) == wanted) {
            // The insertion moves the matched letter to i + 1, so without the break the next turn
            // would find it again and the loop would go on inserting.
            text.insert(i, 1, '&');
            break;
        }
    }
    // Also reached when the letter does not occur in the caption, which is then returned without a
    // mark.
    return text;
}

}  // namespace vantrel::model
