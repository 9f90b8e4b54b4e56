// The main menu, one row per item in menu order: the menu bar entries, their
// submenus, separators and command items. A command item names its handler:
// a command of the ops command table, or a window method (Exit1Click, ...).
#pragma once

#include <QKeyCombination>
#include <span>
#include <string_view>

namespace vantrel::ui {

struct Menu_Row {
    std::string_view object_name;
    std::string_view parent;   // object name of the menu it sits in; "" for the menu bar
    std::string_view caption;  // as declared; "&" marks a mnemonic, "-" a separator
    char mnemonic;             // the letter to underline where the caption marks none; 0: none
    QKeyCombination shortcut;  // Qt::Key_unknown: none
    std::string_view handler;  // "" for a menu
    int tag;                   // the digit of a hidden item, else 0
    bool checkable;
    bool checked;
    bool visible;

    bool Is_Separator() const { return caption == "-"; }
    bool Is_Menu() const { return !Is_Separator() && handler.empty(); }
};

std::span<const Menu_Row> Menu_Rows();

}  // namespace vantrel::ui
