// The main menu, one row per item in menu order: the menu bar entries, their
// submenus, separators and items. An item's target says what it does, typed,
// so a wrong one fails to compile:
//
//   Command_Id::Float_Ln          a command of the ops command table
//   Colour_Scheme::IRGB           a colouring scheme of the bit cells
//   Window_Action::Save_As        something the window itself does (save,
//                                 copy, undo, a dialog)
//
// A new menu item is one row here; a new window action is also one name in
// Window_Action, which every front end must then handle (the desktop's switch
// in ui/main_window_actions.cpp, the page's table of actions).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/colour_schemes.h"
#include "model/key.h"
#include "ops/command_table.h"

namespace vantrel::model {

enum class Window_Action {
    Save_As,
    Exit,
    Undo,
    Redo,
    Copy,
    Copy_Link,
    Open_Link,
    Enter_Value,
    Operate,
    Details,
    Steps,
    Toggle_Bit,
    About,
    Practice,
};

// "Save_As", "Exit", ...: the action's name where the page names it.
std::string_view Window_Action_Name(Window_Action action);

// std::monostate: a menu or a separator, which do nothing themselves.
using Item_Target = std::variant<std::monostate, Command_Id, Colour_Scheme, Window_Action>;

struct Menu_Row {
    std::string_view object_name;
    std::string_view parent;   // object name of the menu it sits in; "" for the menu bar
    std::string_view caption;  // as declared; "&" marks a mnemonic, "-" a separator
    char mnemonic;             // the letter to underline where the caption marks none; 0: none
    Key shortcut;              // the key the menu shows
    Key second_shortcut;       // a further key with the same effect, not shown
    Item_Target target;
    int tag;  // the digit of a hidden item, else 0
    bool checked;
    bool visible;

    bool Is_Separator() const { return caption == "-"; }
    bool Is_Menu() const {
        return !Is_Separator() && std::holds_alternative<std::monostate>(target);
    }
    // Colouring schemes show a check mark.
    bool Is_Checkable() const { return std::holds_alternative<Colour_Scheme>(target); }
};

std::span<const Menu_Row> Menu_Rows();

// The caption as shown, "&" before its mnemonic:
//   "Set to Pi" with mnemonic 'E'  -> "S&et to Pi"
//   "&Save As..."                  -> "&Save As..." (marks its own)
// A row never shown claims no mnemonic: "&Hidden" would share Alt+H with
// "&Help", and the menu bar would take turns between the two.
std::string Shown_Caption(const Menu_Row& row);

}  // namespace vantrel::model
