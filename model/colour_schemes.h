// The colouring schemes of the bit cells, by name: a link carries one, and
// every front end maps it to its own tints.
//
//   Colour_Scheme::Floating_Point -> "float" in a link
//
// The value never matters: a scheme outlives every change of the word.
#pragma once

namespace vantrel::model {

enum class Colour_Scheme { Integer, Floating_Point, Bytes, Hexadecimal, IRGB };

inline constexpr Colour_Scheme kColour_Schemes[] = {
    Colour_Scheme::Integer, Colour_Scheme::Floating_Point, Colour_Scheme::Bytes,
    Colour_Scheme::Hexadecimal, Colour_Scheme::IRGB};

}  // namespace vantrel::model
