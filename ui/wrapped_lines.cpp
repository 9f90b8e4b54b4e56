/*
 * Shows the lines as paragraphs of a text document, one each, and sizes the widget from a measured
 * copy of it. Set_Lines fills the document and asks the layout for a new size; the layout then
 * calls the size functions, which all rest on heightForWidth. A resize that changes the wrapping
 * asks again.
 */
#include "ui/wrapped_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

namespace vantrel::ui {

namespace {

// Continuation lines start this many characters in.
constexpr int kHanging_Indent_Characters = 2;
// The width the widget asks for: a line of this many characters fits unwrapped.
constexpr int kPreferred_Characters = 64;

// The two settings cancel out on a paragraph's first row: with an indent of 14 it starts at 14 -
// 14 = 0, and its wrapped rows start at 14.
void Hang_Indent(QTextDocument& document, qreal indent) {
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLeftMargin(indent);
    format.setTextIndent(-indent);
    cursor.mergeBlockFormat(format);
}

}  // namespace

Wrapped_Lines::Wrapped_Lines(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    // Drawn like a label: on the dialog's face, not in a white box.
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Wrapped_Lines::Set_Lines(const QStringList& lines) {
    setPlainText(lines.join(QLatin1Char('\n')));
    // Comes after setPlainText, so that the new paragraphs get the indent.
    Hang_Indent(*document(), kHanging_Indent_Characters * QFontMetricsF(font()).averageCharWidth());
    updateGeometry();
}

QStringList Wrapped_Lines::Lines() const {
    // An empty text gives a list of one empty line, not an empty list.
    return toPlainText().split(QLatin1Char('\n'));
}

int Wrapped_Lines::heightForWidth(int width) const {
    // Measured on a copy, so that trying a width does not lay out the shown text anew.
    const std::unique_ptr<QTextDocument> copy(document()->clone());
    // Holds the wrap mode, without which the copy could break lines elsewhere than the widget.
    copy->setDefaultTextOption(document()->defaultTextOption());
    copy->setDefaultFont(font());
    const QMargins margins = contentsMargins() + viewportMargins();
    copy->setTextWidth(width - margins.left() - margins.right());
    // A text 15.5 high with a minimum of 3 lines of 15.5 counts as 46.5, rounded up to 47 below.
    const qreal text_height =
        std::max(copy->size().height(), minimum_lines_ * QFontMetricsF(font()).lineSpacing());
    return static_cast<int>(std::ceil(text_height)) + margins.top() + margins.bottom();
}

QSize Wrapped_Lines::sizeHint() const {
    const QMargins margins = contentsMargins() + viewportMargins();
    const int width =
        QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * kPreferred_Characters +
        margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize Wrapped_Lines::minimumSizeHint() const {
    return {0, heightForWidth(width())};
}

void Wrapped_Lines::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    // A new width may wrap the lines into more or fewer rows.
    if (height() != heightForWidth(width())) updateGeometry();
    // The scroll bar is hidden but can still move while the widget is too short; this brings the
    // first line back.
    verticalScrollBar()->setValue(0);
}

}  // namespace vantrel::ui
