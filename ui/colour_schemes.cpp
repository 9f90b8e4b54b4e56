/*
 * Chooses each tint by arithmetic on the bit number: n & 8 alternates by byte, n & 4 by group of
 * four, and n >> 3 is the byte's index.
 */
#include "ui/colour_schemes.h"

namespace vantrel::ui {

namespace {

const QColor kGray(128, 128, 128);
const QColor kAqua(0, 255, 255);
const QColor kBlue(0, 0, 255);
const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

}  // namespace

QColor Scheme_Colour(Colour_Scheme scheme, int n) {
    switch (scheme) {
        case Colour_Scheme::Integer:
            return kGray;
        case Colour_Scheme::Floating_Point:  // sign and mantissa aqua, exponent gray
            return (n >= 23 && n <= 30) ? kGray : kAqua;
        case Colour_Scheme::Bytes:
            return (n & 8) ? kGray : kAqua;
        case Colour_Scheme::Hexadecimal:
            return (n & 4) ? kGray : kAqua;
        case Colour_Scheme::IRGB: {
            static const QColor by_byte[4] = {kBlue, kLime, kRed, kGray};
            // Bit 16 gives 16 >> 3 = 2, red; the mask keeps the index inside the table.
            return by_byte[(n >> 3) & 3];
        }
    }
    return kGray;
}

}  // namespace vantrel::ui
