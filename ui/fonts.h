// The fonts of the window. Sizes are em heights in pixels, except the bit
// cells' 30-point font.
//
// "Courier New" and "Arial" resolve to their metric twins (Liberation Mono and
// Liberation Sans) through fontconfig; "MS Sans Serif" is mapped here.
#pragma once

#include <QFont>

namespace vantrel::ui {

// Registers the substitute of "MS Sans Serif"; call once after the application exists.
void Install_Font_Substitutes();

QFont Pixel_Font(const char* family, int pixels, bool bold, bool italic = false);
// `font` asking for the installed family its family resolves to (Liberation
// Sans for "Arial" where Arial is not installed), found once per family and
// slant. Qt would search fontconfig's fallbacks for a family that is not
// installed again for each size, weight and script; the family found it loads
// directly.
QFont With_Found_Family(QFont font);
QFont Bit_Cell_Font();  // "Courier New", 30 pt, bold
QFont Window_Font();    // "MS Sans Serif", 13 px, bold
QFont Report_Font();    // "Courier New", 19 px, bold
QFont Swatch_Font();    // "Arial", 19 px, bold

}  // namespace vantrel::ui
