// The 24 tool bar buttons, one row each: where they stand, what they show and
// which command of the command table they run. A new button is one row here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ops/command_table.h"

namespace vantrel::model {

enum class Button_Font {
    Arial,         // bold, 19 px
    Arial_Italic,  // bold italic, 19 px
    Symbol,        // the caption's Latin letter stands for a Greek one ("f" is phi)
};

struct Tool_Button_Row {
    std::string_view object_name;
    int left;
    int top;
    int width;
    std::string_view caption;  // Windows-1252
    std::string_view hint;     // Windows-1252
    Button_Font font;
    Command_Id command;
};

inline constexpr int kTool_Button_Height = 30;
inline constexpr int kTool_Font_Pixels = 19;

std::span<const Tool_Button_Row> Tool_Button_Rows();

// The caption as drawn, in UTF-8: a Symbol-font letter as the Greek letter it
// draws ("f" -> "\u03C6", "p" -> "\u03C0"), "\xD7" "10" -> "\u00D7" "10".
std::string Shown_Button_Caption(const Tool_Button_Row& row);

}  // namespace vantrel::model
