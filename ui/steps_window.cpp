#include "ui/steps_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "model/window_texts.h"
#include "ui/side_window_layout.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

namespace {

// The steps' widest line, in characters, and the most lines it opens showing.
constexpr int kLine_Width = 69;
// Room beyond the widest line for the caret and the text's own inner margin.
constexpr int kSpare_Columns = 2;
constexpr int kOpening_Lines = 30;

}  // namespace

Steps_Window::Steps_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Steps_Window"));
    setWindowTitle(From_Utf8(model::kSteps_Caption));

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Steps_Text"));
    text_->setAccessibleName(From_Utf8(model::kSteps_Caption));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    Lay_Out_Side_Window(*this, *text_, [this] { Copy_All(); });
}

void Steps_Window::Show_Lines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(line);
    }
    if (text == text_->toPlainText()) return;  // keep the selection and the place read
    const int scrolled = text_->verticalScrollBar()->value();
    text_->setPlainText(text);
    text_->verticalScrollBar()->setValue(scrolled);
}

void Steps_Window::Copy_All() const {
    // As the report's Copy: every line ends in CR LF, the last one too.
    QString text = text_->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QApplication::clipboard()->setText(text + QStringLiteral("\r\n"));
}

QSize Steps_Window::Opening_Size() {
    const QFontMetrics metrics(text_->font());
    const int frame =
        2 * text_->frameWidth() + 2 * static_cast<int>(text_->document()->documentMargin());
    const int lines = std::min(text_->blockCount(), kOpening_Lines);
    const QSize text_size(
        metrics.horizontalAdvance(QLatin1Char('0')) * (kLine_Width + kSpare_Columns) + frame +
            text_->verticalScrollBar()->sizeHint().width(),
        metrics.lineSpacing() * lines + frame);
    text_->setMinimumSize(text_size);
    layout()->activate();
    const QSize size = layout()->totalSizeHint();
    text_->setMinimumSize(0, 0);
    return size;
}

}  // namespace vantrel::ui
