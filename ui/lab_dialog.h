// Edit, Operate... (Ctrl+K): the two-operand lab over the current word x.
// The operation (+, -, *, / or x * y + z with one rounding), the operand y
// (and z) typed in the forms of Enter Value with the lab's integer rule, and
// a live preview of the model's (model/lab_preview.h): the operands, the
// exact result, the rounded single, the rounding, the flags and the
// cancelled bits. OK stays disabled, with the reason shown, while an operand
// is no value.
//
//   Lab_Dialog dialog(window, x);
//   if (dialog.exec() == QDialog::Accepted) run dialog.Operation() with dialog.Y(), dialog.Z()
#pragma once

#include <QDialog>
#include <cstdint>

#include "ops/lab_operation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel::ui {

class Wrapped_Lines;

class Lab_Dialog : public QDialog {
    Q_OBJECT

  public:
    Lab_Dialog(QWidget* parent, std::uint32_t x);

    // Opens on `operation` with the operands typed as given (a link's lab).
    void Preset(Lab_Operation operation, const QString& y, const QString& z);

    // Valid once the dialog was accepted.
    Lab_Operation Operation() const;
    std::uint32_t Y() const { return y_; }
    std::uint32_t Z() const { return z_; }

    QComboBox* Operation_Box() const { return operation_box_; }
    QLineEdit* Y_Box() const { return y_box_; }
    QLineEdit* Z_Box() const { return z_box_; }
    // The preview's lines, one a line, or the reason an operand is none.
    QString Preview_Text() const;
    QPushButton* Ok_Button() const { return ok_button_; }

  private:
    void Show_Preview();

    std::uint32_t x_;
    QComboBox* operation_box_;
    QLineEdit* y_box_;
    QLabel* z_prompt_;
    QLineEdit* z_box_;
    Wrapped_Lines* preview_;
    QPushButton* ok_button_;
    std::uint32_t y_ = 0, z_ = 0;
};

}  // namespace vantrel::ui
