// The About box's pictures and the OK button's check mark, drawn in code.
//
//   Word_Picture()      70 x 59, 256 colours: a row of bits over the colours they can make
//   Lens_Picture()      70 x 70, 16 colours: a lens over bits; the colour of its
//                       bottom-left pixel is transparent
//   Check_Mark_Icon()   a green check mark for the OK button
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

namespace vantrel::ui {

inline constexpr QSize kWord_Picture_Size{70, 59};
inline constexpr QSize kLens_Picture_Size{70, 70};

QImage Word_Picture();
QImage Lens_Picture();
QIcon Check_Mark_Icon();

}  // namespace vantrel::ui
