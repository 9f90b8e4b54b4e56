/*
 * Answers ShortcutOverride events ahead of their receiver: Qt sends an accepted one on as a key
 * press and lets an ignored one trigger its shortcut, and returning true keeps the receiver from
 * changing that answer.
 */
#include "ui/keyboard_filter.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>

namespace vantrel::ui {

namespace {

bool Is_Keypad_Digit(const QKeyEvent& key) {
    return (key.modifiers() & Qt::KeypadModifier) && key.key() >= Qt::Key_0 &&
           key.key() <= Qt::Key_9;
}

}  // namespace

Keyboard_Filter::Keyboard_Filter(QWidget* report_area, QObject* parent)
    : QObject(parent), report_area_(report_area) {}

bool Keyboard_Filter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    // Tested before the report area, so a keypad digit is claimed there too.
    if (Is_Keypad_Digit(*static_cast<QKeyEvent*>(event))) {
        // Accepted here: the key goes to the focused widget as a plain key press.
        event->accept();
        return true;
    }
    const auto* area = qobject_cast<QAbstractScrollArea*>(report_area_);
    if (watched == report_area_ || (area != nullptr && watched == area->viewport())) {
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace vantrel::ui
