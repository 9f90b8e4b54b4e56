/*
 * Maps a bit number to its cell's tint by testing the number's own bits or range, and a scheme to
 * its name, from fixed tables without any state.
 */
#include "model/colour_schemes.h"

#include <cassert>

namespace vantrel::model {

namespace {

constexpr Rgb kGray{128, 128, 128};
constexpr Rgb kAqua{0, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kLime{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};

}  // namespace

Rgb Scheme_Colour(Colour_Scheme scheme, int n) {
    assert(n >= 0 && n < 32);
    switch (scheme) {
        case Colour_Scheme::Integer:
            return kGray;
        case Colour_Scheme::Floating_Point:  // sign and mantissa aqua, exponent gray
            return (n >= 23 && n <= 30) ? kGray : kAqua;
        case Colour_Scheme::Bytes:
            // Bit 3 of n is the lowest bit of the byte number, so bytes 1 and 3 are gray.
            return (n & 8) ? kGray : kAqua;
        case Colour_Scheme::Hexadecimal:
            // Bit 2 of n changes with every hex digit, so neighbouring digits alternate.
            return (n & 4) ? kGray : kAqua;
        case Colour_Scheme::IRGB: {
            constexpr Rgb kBy_Byte[4] = {kBlue, kLime, kRed, kGray};
            // n >> 3 is the byte number, 9 giving 1 and so lime; the mask keeps the index inside
            // the table.
            return kBy_Byte[(n >> 3) & 3];
        }
    }
    // Reached only by a value that is no enumerator.
    return kGray;
}

std::string_view Scheme_Name(Colour_Scheme scheme) {
    switch (scheme) {
        case Colour_Scheme::Integer:
            return "Integer";
        case Colour_Scheme::Floating_Point:
            return "Floating_Point";
        case Colour_Scheme::Bytes:
            return "Bytes";
        case Colour_Scheme::Hexadecimal:
            return "Hexadecimal";
        case Colour_Scheme::IRGB:
            return "IRGB";
    }
    return "";
}

}  // namespace vantrel::model
