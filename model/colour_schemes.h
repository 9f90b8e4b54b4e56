// The colouring schemes of the bit cells, each tint a function of the bit
// number alone.
//
//   Scheme_Colour(Floating_Point, 31) -> aqua (sign)
//   Scheme_Colour(Floating_Point, 30) -> gray (exponent)
//   Scheme_Colour(IRGB, 16)           -> red
//
// The value never matters: a scheme outlives every change of the word. A new
// scheme is a name here, its tints in Scheme_Colour and its row in the menu rows.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel::model {

enum class Colour_Scheme { Integer, Floating_Point, Bytes, Hexadecimal, IRGB };

inline constexpr Colour_Scheme kColour_Schemes[] = {
    Colour_Scheme::Integer, Colour_Scheme::Floating_Point, Colour_Scheme::Bytes,
    Colour_Scheme::Hexadecimal, Colour_Scheme::IRGB};

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Background of bit cell n (0 = least significant, 0..31) under `scheme`.
Rgb Scheme_Colour(Colour_Scheme scheme, int n);

// "Integer", "Floating_Point", ...: the scheme's name where the page names it.
std::string_view Scheme_Name(Colour_Scheme scheme);

}  // namespace vantrel::model
