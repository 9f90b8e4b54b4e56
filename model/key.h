// A shortcut key in the program's own form, the same for every front end:
// Shift, Ctrl and Alt, and the key's name as menus show it.
//
//   Key{kCtrl, "S"}                 -> Key_Text: "Ctrl+S"
//   Key{kShift | kAlt, "E"}         -> "Shift+Alt+E"
//   Key{0, "PgDn"}                  -> "PgDn"
//   Key{}                           -> "" (no key)
//
// Names: one letter "A".."Z" or digit "0".."9", "F1".."F12", "PgUp", "PgDn",
// "Up", "Down", "Left", "Right". The desktop turns a Key into its key
// sequence in one place (ui/key_sequence.cpp); the page matches key presses
// by Key_Text.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::model {

enum Key_Modifier : unsigned {
    kShift = 1,
    kCtrl = 2,
    kAlt = 4,
};

struct Key {
    unsigned modifiers = 0;
    std::string_view name;  // "" for no key

    bool Is_None() const { return name.empty(); }
};

// "Shift+", "Ctrl+", "Alt+" in that order, then the name; "" for no key.
std::string Key_Text(const Key& key);

}  // namespace vantrel::model
