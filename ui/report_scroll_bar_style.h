// The report area's vertical scroll bar, a few pixels slimmer than the
// style's own (10 pixels, not 14 to 17), so that the widest report line,
// 69 characters of 11 pixels, fits the fixed-width area whole.
//
// The report always fits the area's height, so the bar is never needed to
// reach a line; it stays for its look and for the wheel.
#pragma once

#include <QProxyStyle>

namespace vantrel::ui {

class Report_Scroll_Bar_Style : public QProxyStyle {
    Q_OBJECT

  public:
    static constexpr int kExtent = 10;

    // One for the run, shared by the scroll bars it is set on: it must
    // outlive them, so it is never destroyed.
    static Report_Scroll_Bar_Style& Instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

}  // namespace vantrel::ui
