// Edit, Copy: the report area's text to the clipboard, every line ending in
// CR LF as in the saved file.
//
//   nothing selected      -> the whole report, caret left where it stood
//   "Hexadecimal" selected -> exactly that word, selection kept
#pragma once

#include <QString>

class QPlainTextEdit;

namespace vantrel::ui {

// The area's lines, each followed by CR LF, the last one too.
QString Report_Area_Text(const QPlainTextEdit& memo);

// The selection (line breaks inside it as CR LF), or the whole text when
// nothing is selected, as plain text on the clipboard.
void Copy_Report_Area(QPlainTextEdit& memo);

}  // namespace vantrel::ui
