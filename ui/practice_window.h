// Help, Practice...: a dialog beside the main window, not modal, so the bits
// can still be worked while a task is open. The kind and level are chosen
// here and kept for the program's run; the task, the verdict, the streak and
// the worked steps after a wrong answer are the model's
// (model/practice_session.h), the same in every front end.
//
// Keys: Enter checks the answer, or once it is right, gives the next task;
// Alt+K and Alt+L reach the kind and level, Alt+A the answer, Alt+C, Alt+N
// and Alt+S the buttons; Esc closes the window.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "model/practice_session.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vantrel::ui {

class Practice_Window : public QDialog {
    Q_OBJECT

  public:
    explicit Practice_Window(QWidget* parent);
    ~Practice_Window() override;

    // A new run of the kind and level from the seed (a link's), shown at its first task.
    void Start(const model::Practice_Choice& choice);
    const model::Practice_Session& Session() const { return *session_; }

    // The size its parts need: the worked steps' widest line and 14 of them.
    QSize Opening_Size();

    QComboBox* Kind_Box() const { return kind_box_; }
    QComboBox* Level_Box() const { return level_box_; }
    QLabel* Question() const { return question_; }
    QLineEdit* Answer_Box() const { return answer_box_; }
    QLabel* Verdict() const { return verdict_; }
    QLabel* Status() const { return status_; }
    QPlainTextEdit* Steps_Text() const { return steps_; }
    QPushButton* Show_Button() const { return show_button_; }

  signals:
    // "Show in Window": the main window sets its word from Session().
    void Show_Requested();

  private:
    // A fresh seed's run of the kind and level chosen in the boxes.
    void Start_Chosen();
    void Check();
    void Next();
    void Show_Session();
    // The steps' frame and inner margins, both sides.
    int Frame() const;

    std::unique_ptr<model::Practice_Session> session_;
    QComboBox* kind_box_;
    QComboBox* level_box_;
    QLabel* status_;
    QLabel* question_;
    QLineEdit* answer_box_;
    QPushButton* check_button_;
    QPushButton* next_button_;
    QPushButton* show_button_;
    QLabel* verdict_;
    QPlainTextEdit* steps_;
};

}  // namespace vantrel::ui
