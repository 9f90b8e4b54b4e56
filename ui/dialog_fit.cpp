/*
 * Sizes a window from its layout, which is activated first so that its hints reflect the current
 * contents.
 */
#include "ui/dialog_fit.h"

#include <QLayout>
#include <QWidget>
#include <cassert>

namespace vantrel::ui {

void Fix_Width(QWidget& window) {
    assert(window.layout() != nullptr);
    window.layout()->activate();
    window.setFixedWidth(window.layout()->totalSizeHint().width());
}

void Fit_Height(QWidget& window) {
    QLayout* layout = window.layout();
    assert(layout != nullptr);
    layout->activate();
    // Wrapped text needs more height at a smaller width, so the plain hint could be wrong for the
    // width the window has.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(window.width())
                                                   : layout->totalSizeHint().height();
    window.setFixedHeight(needed);
}

}  // namespace vantrel::ui
