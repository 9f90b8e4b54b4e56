/*
 * Narrows the details to the screen, then tries each place in turn and returns at the first that
 * fits; only the last one cuts the height. QRect's right() and bottom() are the last pixels
 * inside, hence the ones added and subtracted.
 */
#include "ui/details_placement.h"

#include <algorithm>
#include <cassert>

namespace vantrel::ui {

namespace {

// The start that keeps `length` pixels from `wanted` on inside [low, high].
int Clamp_Start(int wanted, int length, int low, int high) {
    // The low limit wins if the length does not fit. Wanted 900, length 760 in [0, 1279] gives
    // 520.
    return std::max(low, std::min(wanted, high - length + 1));
}

}  // namespace

QRect Place_Details(const QRect& main_frame, int report_top, const QRect& screen, QSize details) {
    assert(screen.isValid());
    details.setWidth(std::min(details.width(), screen.width()));
    const int left = Clamp_Start(main_frame.left(), details.width(), screen.left(), screen.right());

    // Below.
    if (main_frame.bottom() + details.height() <= screen.bottom()) {
        return {QPoint(left, main_frame.bottom() + 1), details};
    }
    // Beside: right, then left.
    const int top = Clamp_Start(main_frame.top(), details.height(), screen.top(), screen.bottom());
    if (details.height() <= screen.height()) {
        if (main_frame.right() + details.width() <= screen.right()) {
            return {QPoint(main_frame.right() + 1, top), details};
        }
        if (main_frame.left() - details.width() >= screen.left()) {
            return {QPoint(main_frame.left() - details.width(), top), details};
        }
    }
    // Over the lower part of the report.
    const int lowest_top = std::max(screen.top(), report_top);
    // Zero or negative if the report starts below the screen, so the height is kept at 1 or more.
    // With report_top 730 and screen bottom 1023, room is 294 and a height of 300 becomes 294.
    const int room = screen.bottom() - lowest_top + 1;
    details.setHeight(std::min(details.height(), std::max(room, 1)));
    const int over_top = std::max(lowest_top, screen.bottom() - details.height() + 1);
    return {QPoint(left, over_top), details};
}

}  // namespace vantrel::ui
