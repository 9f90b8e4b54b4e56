// The tints of the bit cells, each a function of the bit number alone.
//
//   Scheme_Colour(Floating_Point, 31) -> aqua (sign)
//   Scheme_Colour(Floating_Point, 30) -> gray (exponent)
//   Scheme_Colour(IRGB, 16)           -> red
//
// The value never matters: a scheme outlives every change of the word. A new
// scheme is a name here, its tints in Scheme_Colour and its row in the menu table.
#pragma once

#include <QColor>

namespace vantrel::ui {

enum class Colour_Scheme { Integer, Floating_Point, Bytes, Hexadecimal, IRGB };

// Background of bit cell n (0 = least significant) under `scheme`.
QColor Scheme_Colour(Colour_Scheme scheme, int n);

}  // namespace vantrel::ui
