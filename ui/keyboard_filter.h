// Keeps the window's shortcuts in charge of the keyboard.
//
// Installed on the application, it sees every ShortcutOverride before the
// focused widget does:
//  - a digit of the numeric keypad is claimed for the focused widget, so it
//    never reaches the digit shortcuts (those are for the main keyboard's
//    digits only), wherever the focus is;
//  - the report area is never allowed to claim a key, so arrows, page keys,
//    digits and Ctrl+C always run their commands.
#pragma once

#include <QObject>

namespace vantrel::ui {

class Keyboard_Filter : public QObject {
    Q_OBJECT

  public:
    // `report_area` (and its viewport) may never claim a shortcut key.
    Keyboard_Filter(QWidget* report_area, QObject* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* report_area_;
};

}  // namespace vantrel::ui
