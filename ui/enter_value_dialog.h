// Edit, Enter Value... (Ctrl+E): one line of typed text in any form of the
// typed-value parser. While the user types, the preview shows the word it
// gives and, for a decimal or hex float, the stored value and its rounding
// error. OK stays disabled, with the reason shown, while the text is invalid.
// The dialog keeps its width; its height follows the preview, whose long
// exact decimals wrap, so every line shows whole.
//
//   Enter_Value_Dialog dialog(window);
//   if (dialog.exec() == QDialog::Accepted) set the word to dialog.Value().word;
#pragma once

#include <QDialog>
#include <cstdint>

#include "core/typed_value.h"

class QLineEdit;
class QPushButton;

namespace vantrel::ui {

class Wrapped_Lines;

class Enter_Value_Dialog : public QDialog {
    Q_OBJECT

  public:
    explicit Enter_Value_Dialog(QWidget* parent = nullptr);

    // The text's value (ok, with its word) once the dialog was accepted.
    const Typed_Value& Value() const { return value_; }
    std::uint32_t Word() const { return value_.word; }

    QLineEdit* Value_Box() const { return value_box_; }
    // The preview, or the reason the text cannot be used.
    Wrapped_Lines* Preview() const { return preview_; }
    // Its lines, one a line.
    QString Preview_Text() const;
    QPushButton* Ok_Button() const { return ok_button_; }

  private:
    void Show_Preview(const QString& text);

    QLineEdit* value_box_;
    Wrapped_Lines* preview_;
    QPushButton* ok_button_;
    Typed_Value value_;
};

}  // namespace vantrel::ui
