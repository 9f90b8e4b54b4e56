// Texts shown on menu items: the caption with its mnemonic fixed, and the
// shortcut text beside it.
//
//   Menu_Caption("Set to Pi", 'E')          -> "S&et to Pi"
//   Shortcut_Text(Qt::SHIFT | Qt::ALT | Qt::Key_E) -> "Shift+Alt+E"
//   Shortcut_Text(Qt::Key_PageDown)         -> "PgDn"
#pragma once

#include <QKeyCombination>
#include <QString>
#include <string_view>

namespace vantrel::ui {

// The caption with "&" before the first letter equal to `mnemonic` (ignoring
// case), unless it already marks one or mnemonic is 0.
QString Menu_Caption(std::string_view caption, char mnemonic);

// "Shift+", "Ctrl+", "Alt+" in that order, then the key's name.
QString Shortcut_Text(QKeyCombination shortcut);

}  // namespace vantrel::ui
