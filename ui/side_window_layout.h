// The frame shared by the windows beside the main one (Details, Steps): their
// content above a row of "Copy All" and "Close", and Esc closing the window.
//
//   Lay_Out_Side_Window(*this, *lines_, [this] { Copy_All(); });
#pragma once

#include <QWidget>
#include <functional>

namespace vantrel::ui {

void Lay_Out_Side_Window(QWidget& window, QWidget& content, std::function<void()> copy_all);

}  // namespace vantrel::ui
