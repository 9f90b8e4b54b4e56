#include "ui/colour_schemes.h"

namespace vantrel::ui {

namespace {

const QColor Gray(128, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Blue(0, 0, 255);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);

}  // namespace

QColor Scheme_Colour(Colour_Scheme scheme, int n) {
    switch (scheme) {
        case Colour_Scheme::Integer:
            return Gray;
        case Colour_Scheme::Floating_Point:  // sign and mantissa aqua, exponent gray
            return (n >= 23 && n <= 30) ? Gray : Aqua;
        case Colour_Scheme::Bytes:
            return (n & 8) ? Gray : Aqua;
        case Colour_Scheme::Hexadecimal:
            return (n & 4) ? Gray : Aqua;
        case Colour_Scheme::IRGB: {
            static const QColor by_byte[4] = {Blue, Lime, Red, Gray};
            return by_byte[(n >> 3) & 3];
        }
    }
    return Gray;
}

}  // namespace vantrel::ui
