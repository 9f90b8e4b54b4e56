// Edit, Details (F2): a window beside the main one, not modal, that follows
// the word live: its exact value, shortest decimal, neighbours and ULP, the
// halves as binary16 and bfloat16, the bytes in memory, C literals and the
// last float command with the IEEE flags it raised. Every line can be copied:
// Ctrl+C (or the context menu) copies the selected lines, "Copy All" all of
// them, as the report's Copy does: lines end in CR LF. Long values wrap
// inside the list. Esc closes the window.
//
// It keeps no word of its own: the main window hands it the word on every refresh.
#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

class QListWidget;

namespace vantrel::ui {

class Details_Window : public QWidget {
    Q_OBJECT

  public:
    explicit Details_Window(QWidget* parent);

    // Shows the details of `word`, then `last_line`: the last float command's line.
    void Show_Word(std::uint32_t word, const std::string& last_line);

    QListWidget* Lines() const { return lines_; }
    // The selected lines, one a line, to the clipboard.
    void Copy_Selected() const;
    void Copy_All() const;
    // The size it opens with: the usual width, tall enough for every line shown.
    QSize Opening_Size();

  private:
    QListWidget* lines_;
};

// The details lines of the window: the word's details, then the last float command's line.
QStringList Details_Window_Lines(std::uint32_t word, const std::string& last_line);

}  // namespace vantrel::ui
