// Actions, Toggle Bit...: asks for a bit number from 0 to 31. A number that
// is empty or out of range is refused inside the dialog with its reason, so
// the dialog closes with OK only on a bit number.
//
//   Toggle_Bit_Dialog dialog(window);
//   if (dialog.exec() == QDialog::Accepted) toggle dialog.Bit();
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel::ui {

class Toggle_Bit_Dialog : public QDialog {
    Q_OBJECT

  public:
    explicit Toggle_Bit_Dialog(QWidget* parent = nullptr);

    // The bit number once the dialog was accepted.
    int Bit() const { return bit_; }

    QLineEdit* Number_Box() const { return number_box_; }
    // Empty until a number is refused; then the reason.
    QLabel* Reason_Label() const { return reason_label_; }
    QPushButton* Ok_Button() const { return ok_button_; }

  public slots:
    // Accepts a bit number only; otherwise shows why and stays open.
    void accept() override;

  private:
    QLineEdit* number_box_;
    QLabel* reason_label_;
    QPushButton* ok_button_;
    int bit_ = -1;
};

}  // namespace vantrel::ui
