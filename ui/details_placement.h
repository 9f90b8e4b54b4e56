// Where the Details window goes: where it hides the least of the main window.
//   1. below the main window, if it fits on the screen there;
//   2. else beside it, right then left, if it fits there;
//   3. else over the lower part of the report, as low as the screen allows,
//      never above the report's top (so the bits and tool bar stay in view),
//      made shorter if it does not fit even then.
// It always ends fully on the screen's available area (narrowed if wider).
// Every rectangle is an outer frame, in screen coordinates.
//
//   main 100,100 800x450, report from y 230, screen 0,0 1280x1024, details 760x300
//     -> 100,550 760x300 (below)
//   the same main window at y 600 -> 900,600 ... beside, or over the report
#pragma once

#include <QRect>
#include <QSize>

namespace vantrel::ui {

QRect Place_Details(const QRect& main_frame, int report_top, const QRect& screen, QSize details);

}  // namespace vantrel::ui
