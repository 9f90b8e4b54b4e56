// Read-only lines that always show whole: a line too long for the width
// (a 150-digit exact decimal) wraps anywhere, its continuation indented, and
// the widget is as tall as the wrapped text at its width. The text stays the
// lines as given, so what is selected and copied has no added breaks.
//
//   auto* preview = new Wrapped_Lines(dialog);
//   preview->Set_Lines({"Word: 00000001 (decimal real)", "Stored value: 0.000...125"});
//   preview->Lines() -> the same two lines
#pragma once

#include <QStringList>
#include <QTextEdit>

namespace vantrel::ui {

class Wrapped_Lines : public QTextEdit {
    Q_OBJECT

  public:
    explicit Wrapped_Lines(QWidget* parent);

    void Set_Lines(const QStringList& lines);
    // Room for at least this many lines, so a short text does not shrink the widget.
    void Set_Minimum_Lines(int lines) { minimum_lines_ = lines; }
    QStringList Lines() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    int minimum_lines_ = 1;
};

}  // namespace vantrel::ui
