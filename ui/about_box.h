// The About box: two pictures, the help text and an OK button, the only way
// out. Created once, hidden, and shown modally again and again, so the help
// text keeps its scroll position for the run.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vantrel::ui {

class TForm_About : public QDialog {
    Q_OBJECT

  public:
    explicit TForm_About(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QPushButton* BitBtn1;
    QPlainTextEdit* Memo1;

  public slots:
    // Esc and the window manager's close lead here: the box stays open.
    void reject() override {}

  protected:
    void showEvent(QShowEvent* event) override;
    // A window manager that keeps its minimise button on the box (openbox
    // does, whatever the hints say) must not hide it: the box is modal, and
    // with it out of sight the program could not be used. It comes straight back.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool fonts_set_ = false;
};

}  // namespace vantrel::ui
