// Every path out of the report area gives the same characters as the saved
// file: Edit, Copy (Ctrl+C), the area's own context-menu Copy, dragging a
// selection out, and the X selection. Line ends become CR LF; every other
// character stays, the no-break space (byte 0xA0 of the report) included.
//
//   nothing selected      -> the whole report, caret left where it stood
//   "Hexadecimal" selected -> exactly that word, selection kept
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace vantrel::ui {

// The report area: read-only text whose copies and drags carry CR LF.
class Report_Area : public QPlainTextEdit {
    Q_OBJECT

  public:
    explicit Report_Area(QWidget* parent = nullptr);

  protected:
    // Qt's own copy, drag and X selection all ask for the selection here.
    QMimeData* createMimeDataFromSelection() const override;
};

// Text as the document holds it (paragraph separators between lines) as it
// goes out: CR LF after each line, nothing else changed.
QString Clipboard_Text(QString raw);

// The area's lines, each followed by CR LF, the last one too.
QString Report_Area_Text(const QPlainTextEdit& memo);

// The selection, or the whole text when nothing is selected, as plain text
// on the clipboard.
void Copy_Report_Area(QPlainTextEdit& memo);

}  // namespace vantrel::ui
