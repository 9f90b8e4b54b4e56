#include "ui/report_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace vantrel::ui {

Report_Area::Report_Area(QWidget* parent) : QPlainTextEdit(parent) {}

QMimeData* Report_Area::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(Clipboard_Text(textCursor().selectedText()));
    return data;
}

QString Clipboard_Text(QString raw) {
    // The document marks line ends with Unicode separators; toPlainText()
    // would also turn each no-break space into a plain one.
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw.replace(u'\n', QStringLiteral("\r\n"));
}

QString Report_Area_Text(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    if (!text.isEmpty() && !text.endsWith(QChar::ParagraphSeparator)) {
        text += QChar::ParagraphSeparator;
    }
    return Clipboard_Text(std::move(text));
}

void Copy_Report_Area(QPlainTextEdit& memo) {
    const QTextCursor cursor = memo.textCursor();
    if (!cursor.hasSelection()) {
        QGuiApplication::clipboard()->setText(Report_Area_Text(memo));
        return;
    }
    QGuiApplication::clipboard()->setText(Clipboard_Text(cursor.selectedText()));
    // The selection stays, read from its start, so the caret ends at its end.
    QTextCursor restored(memo.document());
    restored.setPosition(cursor.selectionStart());
    restored.setPosition(cursor.selectionEnd(), QTextCursor::KeepAnchor);
    memo.setTextCursor(restored);
    memo.ensureCursorVisible();
}

}  // namespace vantrel::ui
