/*
 * A label with a ridge for a border: the outer bevel is light at the top left and the inner one
 * has the colours swapped. The contents margins keep the text clear of the border, and the size
 * hints count those margins when there is no text. Each resize is passed on through the Resized
 * signal.
 */
#include "ui/bevel_panel.h"

#include <QPainter>

namespace vantrel::ui {

namespace {

// One 1-pixel bevel along the inside of `box`: `top_left` on the top and
// left edges, `bottom_right` on the bottom and right edges.
void Draw_Bevel(QPainter& painter, const QRect& box, const QColor& top_left,
                const QColor& bottom_right) {
    painter.setPen(top_left);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    // Drawn second, this colour takes the two corners both pairs of lines share, top right and
    // bottom left.
    painter.setPen(bottom_right);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

}  // namespace

Bevel_Panel::Bevel_Panel(QWidget* parent) : QLabel(parent) {
    setContentsMargins(kBevel_Width, kBevel_Width, kBevel_Width, kBevel_Width);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
}

QSize Bevel_Panel::sizeHint() const {
    return text().isEmpty() ? minimumSizeHint() : QLabel::sizeHint();
}

QSize Bevel_Panel::minimumSizeHint() const {
    // Without text the panel can shrink to its margins, but not below a minimumSize() that was
    // set.
    if (!text().isEmpty()) return QLabel::minimumSizeHint();
    const QMargins bevel = contentsMargins();
    return QSize(bevel.left() + bevel.right(), bevel.top() + bevel.bottom())
        .expandedTo(minimumSize());
}

void Bevel_Panel::paintEvent(QPaintEvent* event) {
    // The label paints first, so that the bevels end up on top.
    QLabel::paintEvent(event);
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRect outer = rect();
    Draw_Bevel(painter, outer, colours.color(QPalette::Light), colours.color(QPalette::Dark));
    Draw_Bevel(painter, outer.adjusted(1, 1, -1, -1), colours.color(QPalette::Dark),
               colours.color(QPalette::Light));
}

void Bevel_Panel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    emit Resized();
}

}  // namespace vantrel::ui
