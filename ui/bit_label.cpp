#include "ui/bit_label.h"

#include <QMouseEvent>

namespace vantrel::ui {

void Bit_Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Bit_Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool was_pressed = pressed_;
    pressed_ = false;
    event->accept();
    // A press that is dragged off the cell before release is no click.
    if (was_pressed && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint()))
        Click();
}

}  // namespace vantrel::ui
