/*
 * Answers the scroll bar extent with kExtent, whatever the option or widget, and leaves all other
 * metrics to the proxied style.
 */
#include "ui/report_scroll_bar_style.h"

namespace vantrel::ui {

Report_Scroll_Bar_Style& Report_Scroll_Bar_Style::Instance() {
    static auto* const style = new Report_Scroll_Bar_Style;
    return *style;
}

int Report_Scroll_Bar_Style::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                         const QWidget* widget) const {
    if (metric == PM_ScrollBarExtent) return kExtent;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

}  // namespace vantrel::ui
