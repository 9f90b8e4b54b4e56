/*
 * Turns a menu row's letter and key into display text: a caption with its "&" placed, and a
 * shortcut spelled out.
 */
#include "ui/menu_texts.h"

#include <QKeySequence>
#include <cctype>

namespace vantrel::ui {

QString Menu_Caption(std::string_view caption, char mnemonic) {
    QString text = QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size()));
    if (mnemonic == 0 || text.contains(QLatin1Char('&'))) return text;
    const int wanted = std::tolower(static_cast<unsigned char>(mnemonic));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The first match wins, in either case: 'X' turns "Exp (e^x)" into "E&xp (e^x)".
        if (std::tolower(text[i].toLatin1()) == wanted) {
            text.insert(i, QLatin1Char('&'));
            // The letter now sits at i + 1, so going on would match it again and insert without
            // end.
            break;
        }
    }
    return text;
}

QString Shortcut_Text(QKeyCombination shortcut) {
    QString text;
    const Qt::KeyboardModifiers modifiers = shortcut.keyboardModifiers();
    if (modifiers & Qt::ShiftModifier) text += QLatin1String("Shift+");
    if (modifiers & Qt::ControlModifier) text += QLatin1String("Ctrl+");
    if (modifiers & Qt::AltModifier) text += QLatin1String("Alt+");
    switch (shortcut.key()) {
        case Qt::Key_PageUp:
            return text + QLatin1String("PgUp");
        case Qt::Key_PageDown:
            return text + QLatin1String("PgDn");
        // Only the bare key is passed, as the modifiers are already in `text`: Shift+Alt+Q gets
        // just "Q" here.
        default:
            // Letters, digits, F1..F12 and the arrows ("Up", "Left") by their own names.
            return text + QKeySequence(shortcut.key()).toString(QKeySequence::PortableText);
    }
}

}  // namespace vantrel::ui
