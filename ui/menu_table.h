// The main menu, one row per item in menu order: the menu bar entries, their
// submenus, separators and command items. An item's target says what it does,
// typed, so a wrong one fails to compile:
//
//   Command_Id::Float_Ln                 a command of the ops command table
//   Colour_Scheme::IRGB                  a colouring scheme of the bit cells
//   &TForm_Main_Vantrel::SaveAs1Click    a window action (save, copy, exit, a dialog)
#pragma once

#include <QKeyCombination>
#include <span>
#include <string_view>
#include <variant>

#include "ops/command_table.h"
#include "ui/colour_schemes.h"

namespace vantrel::ui {

class TForm_Main_Vantrel;

using Window_Action = void (TForm_Main_Vantrel::*)();
// std::monostate: a menu or a separator, which do nothing themselves.
using Item_Target = std::variant<std::monostate, Command_Id, Colour_Scheme, Window_Action>;

struct Menu_Row {
    std::string_view object_name;
    std::string_view parent;   // object name of the menu it sits in; "" for the menu bar
    std::string_view caption;  // as declared; "&" marks a mnemonic, "-" a separator
    char mnemonic;             // the letter to underline where the caption marks none; 0: none
    QKeyCombination shortcut;  // Qt::Key_unknown: none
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

}  // namespace vantrel::ui
