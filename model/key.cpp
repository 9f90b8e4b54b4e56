/*
 * Builds a shortcut's text by testing modifier bits in one fixed order, so equal keys give equal
 * text.
 */
#include "model/key.h"

namespace vantrel::model {

std::string Key_Text(const Key& key) {
    if (key.Is_None()) return {};
    std::string text;
    if ((key.modifiers & kShift) != 0) text += "Shift+";
    if ((key.modifiers & kCtrl) != 0) text += "Ctrl+";
    if ((key.modifiers & kAlt) != 0) text += "Alt+";
    text += key.name;
    return text;
}

}  // namespace vantrel::model
