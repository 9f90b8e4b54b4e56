/*
 * Turns a model key, a name plus modifier bits, into a Qt sequence of one chord: the name is
 * matched first by its shape, then against a short table, and the modifier bits are carried over
 * one at a time.
 */
#include "ui/key_sequence.h"

#include <cassert>
#include <string_view>

namespace vantrel::ui {

namespace {

Qt::Key Qt_Key(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return Qt::Key(Qt::Key_A + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return Qt::Key(Qt::Key_0 + (name[0] - '0'));
    // "F12" reads as 1, then 1 * 10 + 2 = 12, and Key_F1 + 11 is Key_F12, as Qt numbers the
    // function keys consecutively.
    if (name.size() >= 2 && name[0] == 'F') {
        int number = 0;
        for (const char c : name.substr(1)) number = number * 10 + (c - '0');
        assert(number >= 1 && number <= 12);
        return Qt::Key(Qt::Key_F1 + number - 1);
    }
    static constexpr std::pair<std::string_view, Qt::Key> kNamed[] = {
        {"PgUp", Qt::Key_PageUp}, {"PgDn", Qt::Key_PageDown}, {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},   {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
    };
    for (const auto& [text, key] : kNamed) {
        if (text == name) return key;
    }
    // Where asserts are compiled out, an unmatched name yields Key_unknown.
    assert(false && "a key name the model does not use");
    return Qt::Key_unknown;
}

}  // namespace

QKeySequence Key_Sequence(const model::Key& key) {
    if (key.Is_None()) return {};
    Qt::KeyboardModifiers modifiers;
    if ((key.modifiers & model::kShift) != 0) modifiers |= Qt::ShiftModifier;
    if ((key.modifiers & model::kCtrl) != 0) modifiers |= Qt::ControlModifier;
    if ((key.modifiers & model::kAlt) != 0) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt_Key(key.name)));
}

}  // namespace vantrel::ui
