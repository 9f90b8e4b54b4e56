// The 24 tool bar buttons, one row each: where they stand, what they show and
// which command of the command table they run.
#pragma once

#include <span>
#include <string_view>

#include "ops/command_table.h"

namespace vantrel::ui {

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

}  // namespace vantrel::ui
