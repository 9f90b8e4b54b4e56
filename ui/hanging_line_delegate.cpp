#include "ui/hanging_line_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace vantrel::ui {

namespace {

// Padding left and right of the text inside its row.
constexpr int kText_Margin = 2;

// Lays `text` out in rows of `width` pixels, the first at x = 0 and the others
// at `indent`; returns the height the rows take.
qreal Lay_Out(QTextLayout& layout, qreal width, qreal indent) {
    QTextOption wrap(Qt::AlignLeft);
    // Anywhere: the value keeps to the caption's row rather than start a row of its own.
    wrap.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(wrap);
    layout.setCacheEnabled(true);
    const qreal line_spacing = QFontMetricsF(layout.font()).lineSpacing();
    qreal y = 0;
    bool first = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qreal x = first ? 0 : indent;
        line.setLineWidth(std::max<qreal>(1, width - x));
        line.setPosition(QPointF(x, y));
        y += line_spacing;
        first = false;
    }
    layout.endLayout();
    return y;
}

}  // namespace

Hanging_Line_Delegate::Hanging_Line_Delegate(QAbstractItemView* view, int indent_characters)
    : QStyledItemDelegate(view), view_(view), indent_characters_(indent_characters) {}

void Hanging_Line_Delegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QTextLayout layout(text, item.font);
    const QRect box = item.rect.adjusted(kText_Margin, 0, -kText_Margin, 0);
    const qreal indent = indent_characters_ * QFontMetricsF(item.font).horizontalAdvance(u'0');
    Lay_Out(layout, box.width(), std::min<qreal>(indent, box.width() / 2.0));
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    layout.draw(painter, box.topLeft());
    painter->restore();
}

QSize Hanging_Line_Delegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // Before the list is first shown its viewport has no size yet: its frame's inside has.
    const int view_width =
        view_->isVisible() ? view_->viewport()->width() : view_->contentsRect().width();
    const int width = view_width - 2 * kText_Margin;
    const qreal indent = indent_characters_ * QFontMetricsF(item.font).horizontalAdvance(u'0');
    QTextLayout layout(item.text, item.font);
    const qreal height = Lay_Out(layout, width, std::min<qreal>(indent, width / 2.0));
    return {view_width, static_cast<int>(std::ceil(height))};
}

}  // namespace vantrel::ui
