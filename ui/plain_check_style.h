// Menus whose checkable items show a plain check mark when checked and
// nothing when not, where Qt's own style draws check boxes (an empty square
// beside every unchecked item).
#pragma once

#include <QProxyStyle>

namespace vantrel::ui {

class Plain_Check_Style : public QProxyStyle {
    Q_OBJECT

  public:
    // One for the run, shared by every menu: it must outlive them all, so it
    // is never destroyed.
    static Plain_Check_Style& Instance();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace vantrel::ui
