// The five tints of the bit cells, each a function of the bit number alone.
//
//   Scheme_Colour(Floating_Point, 31) -> aqua (sign)
//   Scheme_Colour(Floating_Point, 30) -> gray (exponent)
//   Scheme_Colour(IRGB, 16)           -> red
//
// The value never matters: a scheme outlives every change of the word.
#pragma once

#include <QColor>
#include <array>

namespace vantrel::ui {

// In the order of the Options menu.
enum class Colour_Scheme { Integer, Floating_Point, Bytes, Hexadecimal, IRGB };

inline constexpr std::array<Colour_Scheme, 5> All_Colour_Schemes = {
    Colour_Scheme::Integer, Colour_Scheme::Floating_Point, Colour_Scheme::Bytes,
    Colour_Scheme::Hexadecimal, Colour_Scheme::IRGB};

inline constexpr int Colour_Scheme_Count = static_cast<int>(All_Colour_Schemes.size());

// Background of bit cell n (0 = least significant) under `scheme`.
QColor Scheme_Colour(Colour_Scheme scheme, int n);

}  // namespace vantrel::ui
