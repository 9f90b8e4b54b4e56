/*
 * Draws the check indicator itself when the widget is a QMenu, and hands check boxes elsewhere and
 * all other primitives to the proxied style.
 */
#include "ui/plain_check_style.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace vantrel::ui {

Plain_Check_Style& Plain_Check_Style::Instance() {
    static auto* const style = new Plain_Check_Style;
    return *style;
}

void Plain_Check_Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
    if (element != PE_IndicatorCheckBox || qobject_cast<const QMenu*>(widget) == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!(option->state & State_On)) return;
    // A tick in the menu's text colour: down from the left, up to the right.
    const QRectF box = QRectF(option->rect).adjusted(2, 2, -2, -2);
    QPainterPath tick;
    // A 16 by 16 rectangle at the origin leaves a box from 2 to 14, so the tick runs (2, 8.6),
    // (6.56, 14), (14, 2).
    tick.moveTo(box.left(), box.top() + box.height() * 0.55);
    tick.lineTo(box.left() + box.width() * 0.38, box.bottom());
    tick.lineTo(box.right(), box.top());
    const QPalette::ColorRole role =
        (option->state & State_Selected) ? QPalette::HighlightedText : QPalette::WindowText;
    // The caller goes on with the same painter, so the pen and hint must be put back.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(role), 2.0));
    painter->drawPath(tick);
    painter->restore();
}

}  // namespace vantrel::ui
