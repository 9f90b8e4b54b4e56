// The program's 32 x 32, 16-colour icon: four bit cells reading 1011 above a
// red, green and blue bar and two report lines. Drawn here so the window, the
// installed PNG and the tests share one picture.
#pragma once

#include <QImage>

namespace vantrel::ui {

inline constexpr int kIcon_Size = 32;

QImage Vantrel_Icon_Image();

}  // namespace vantrel::ui
