// Edit, Steps (F3): a window beside the main one, not modal, that follows the
// word live and shows the work: how the word encodes its value, how the last
// typed value became it, how the last float command got it (each part while
// the word is still the one it explains). The text is the model's, the same
// in every front end; it can be selected and copied (Ctrl+C, "Copy All",
// lines end in CR LF as the report's Copy). Esc closes the window.
//
// It keeps no word of its own: the main window hands it the lines on every refresh.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace vantrel::ui {

class Steps_Window : public QWidget {
    Q_OBJECT

  public:
    explicit Steps_Window(QWidget* parent);

    void Show_Lines(const std::vector<std::string>& lines);

    QPlainTextEdit* Text() const { return text_; }
    void Copy_All() const;
    // The size it opens with: wide enough for the widest line (69 characters),
    // as tall as its lines or a screenful.
    QSize Opening_Size();

  private:
    QPlainTextEdit* text_;
};

}  // namespace vantrel::ui
