/*
 * Holds the tool bar as one constant table and turns a row's caption into the text to draw. A
 * caller gets a view of the table from Tool_Button_Rows and passes a row to Shown_Button_Caption
 * when it needs UTF-8, since a stored caption is single-byte text whose meaning depends on the
 * row's font. Nothing here changes at run time, and the view and the strings it leads to stay
 * valid for the whole program.
 */
#include "model/tool_button_rows.h"

#include <array>

#include "core/windows1252.h"

namespace vantrel::model {

namespace {

using C = Command_Id;
using F = Button_Font;

// Float commands stand at top 2 and integer commands at top 32, which is 2 plus the button height
// of 30, so the bars touch without overlapping. In each bar six buttons of width 50 are followed
// by six of 60, and each next left is the previous left plus its width: 252 + 50 = 302, 302 + 60 =
// 362. Widening or inserting a button means moving those to its right. Literals with \xD7 and \xF7
// are split because a hex escape takes in the hex digits after it: "\xD710" would be one
// out-of-range character.
constexpr std::array kRows = {
    Tool_Button_Row{"SpeedButton_Float_Zero", 2, 2, 50, "0.0", "Set Floating Point Value to 0.0",
                    F::Arial, C::Float_Zero},
    Tool_Button_Row{"SpeedButton_Float_One", 52, 2, 50, "1.0", "Set Floating Point Value to 1.0",
                    F::Arial, C::Float_One},
    Tool_Button_Row{"SpeedButton_Float_Tenth", 102, 2, 50, "0.1", "Set Floating Point Value to 0.1",
                    F::Arial, C::Float_Tenth},
    Tool_Button_Row{"SpeedButton_Float_Phi", 152, 2, 50, "f",
                    "Set Floating Point Value to 1.618...", F::Symbol, C::Float_Phi},
    Tool_Button_Row{"SpeedButton_Float_E", 202, 2, 50, "e",
                    "Set Floating Point Value to 2.7182818284590...", F::Arial_Italic, C::Float_E},
    Tool_Button_Row{"SpeedButton_Float_Pi", 252, 2, 50, "p",
                    "Set Floating Point Value to 3.14159265358979...", F::Symbol, C::Float_Pi},
    Tool_Button_Row{"SpeedButton_Float_Plus1", 302, 2, 60, "+1.0",
                    "Modify Floating Point Value by +1.0", F::Arial, C::Float_Plus1},
    Tool_Button_Row{"SpeedButton_Float_Minus1", 362, 2, 60, "-1.0",
                    "Modify Floating Point Value by -1.0", F::Arial, C::Float_Minus1},
    Tool_Button_Row{"SpeedButton_Float_Times10", 422, 2, 60,
                    "\xD7"
                    "10.0",
                    "Modify Floating Point Value by \xD7"
                    "10.0",
                    F::Arial, C::Float_Times10},
    Tool_Button_Row{"SpeedButton_Float_Divide10", 482, 2, 60,
                    "\xF7"
                    "10.0",
                    "Modify Floating Point Value by \xF7"
                    "10.0",
                    F::Arial, C::Float_Divide10},
    Tool_Button_Row{"SpeedButton_Float_Times2", 542, 2, 60,
                    "\xD7"
                    "2.0",
                    "Modify Floating Point Value by \xD7"
                    "2.0",
                    F::Arial, C::Float_Times2},
    Tool_Button_Row{"SpeedButton_Float_Divide2", 602, 2, 60,
                    "\xF7"
                    "2.0",
                    "Modify Floating Point Value by \xF7"
                    "2.0",
                    F::Arial, C::Float_Divide2},

    Tool_Button_Row{"SpeedButton_Integer_Zero", 2, 32, 50, "0", "Set Integer Value to 0", F::Arial,
                    C::Integer_Zero},
    Tool_Button_Row{"SpeedButton_Integer_One", 52, 32, 50, "1", "Set Integer Value to 1", F::Arial,
                    C::Integer_One},
    Tool_Button_Row{"SpeedButton_Integer_Not", 102, 32, 50, "NOT",
                    "Set Integer Value to its One's Complement", F::Arial, C::Integer_Not},
    Tool_Button_Row{"SpeedButton_Integer_Arithmetic_Shift_Right", 152, 32, 50, "ASR",
                    "Arithmetic Shift (Sign Extend) Integer Value Right by 1 Bit", F::Arial,
                    C::Integer_Shift_Right_Arithmetic},
    Tool_Button_Row{"SpeedButton_Integer_Rotate_Left", 202, 32, 50, "ROL",
                    "Rotate Integer Value Left by 1 Bit", F::Arial, C::Integer_Rotate_Left},
    Tool_Button_Row{"SpeedButton_Integer_Rotate_Right", 252, 32, 50, "ROR",
                    "Rotate Integer Value Right by 1 Bit", F::Arial, C::Integer_Rotate_Right},
    Tool_Button_Row{"SpeedButton_Integer_Plus1", 302, 32, 60, "+1", "Modify Integer Value by +1",
                    F::Arial, C::Integer_Plus1},
    Tool_Button_Row{"SpeedButton_Integer_Minus1", 362, 32, 60, "-1", "Modify Integer Value by -1",
                    F::Arial, C::Integer_Minus1},
    Tool_Button_Row{"SpeedButton_Integer_Times10", 422, 32, 60,
                    "\xD7"
                    "10",
                    "Modify Integer Value by \xD7"
                    "10",
                    F::Arial, C::Integer_Times10},
    Tool_Button_Row{"SpeedButton_Integer_Divide10", 482, 32, 60,
                    "\xF7"
                    "10",
                    "Modify Integer Value by \xF7"
                    "10",
                    F::Arial, C::Integer_Divide10},
    Tool_Button_Row{"SpeedButton_Integer_Times2", 542, 32, 60,
                    "\xD7"
                    "2",
                    "Modify Integer Value by \xD7"
                    "2 (Shift Left)",
                    F::Arial, C::Integer_Times2},
    Tool_Button_Row{"SpeedButton_Integer_Divide2", 602, 32, 60,
                    "\xF7"
                    "2",
                    "Modify Integer Value by \xF7"
                    "2 (Shift Right)",
                    F::Arial, C::Integer_Divide2},
};

}  // namespace

// The span refers to static storage, so a caller may keep it; its length follows the table because
// the array's size is deduced.
std::span<const Tool_Button_Row> Tool_Button_Rows() {
    return kRows;
}

std::string Shown_Button_Caption(const Tool_Button_Row& row) {
    // Only two letters are mapped; another Symbol caption falls through and is shown as its Latin
    // letter, so a new Greek button needs its own line here. The font test keeps an "f" or "p" in
    // Arial as it is.
    if (row.font == Button_Font::Symbol) {
        if (row.caption == "f") return "\u03C6";  // phi
        if (row.caption == "p") return "\u03C0";  // pi
    }
    std::string text;
    // Appends to text, which starts empty. The byte D7 becomes the two UTF-8 bytes C3 97, while
    // plain ASCII such as "ASR" is unchanged.
    Append_Utf8_From_Windows1252(text, row.caption);
    return text;
}

}  // namespace vantrel::model
