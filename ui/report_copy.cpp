#include "ui/report_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace vantrel::ui {

namespace {

// Qt marks line ends inside a selection with Unicode separators.
QString With_CR_LF(QString text) {
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

}  // namespace

QString Report_Area_Text(const QPlainTextEdit& memo) {
    QString text = memo.toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
    return With_CR_LF(std::move(text));
}

void Copy_Report_Area(QPlainTextEdit& memo) {
    const QTextCursor cursor = memo.textCursor();
    if (!cursor.hasSelection()) {
        QGuiApplication::clipboard()->setText(Report_Area_Text(memo));
        return;
    }
    QGuiApplication::clipboard()->setText(With_CR_LF(cursor.selectedText()));
    // The selection stays, read from its start, so the caret ends at its end.
    QTextCursor restored(memo.document());
    restored.setPosition(cursor.selectionStart());
    restored.setPosition(cursor.selectionEnd(), QTextCursor::KeepAnchor);
    memo.setTextCursor(restored);
    memo.ensureCursorVisible();
}

}  // namespace vantrel::ui
