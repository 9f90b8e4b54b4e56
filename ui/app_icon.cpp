#include "ui/app_icon.h"

#include <array>

namespace vantrel::ui {

namespace {

// The 16 colours of the classic desktop palette, by the index used below.
enum Colour : int {
    Black,
    Maroon,
    Green,
    Olive,
    Navy,
    Purple,
    Teal,
    Silver,
    Gray,
    Red,
    Lime,
    Yellow,
    Blue,
    Fuchsia,
    Aqua,
    White,
};

constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// 5 x 5 digit glyphs, drawn twice as tall.
constexpr std::array<const char*, 5> kOne = {"..#..", ".##..", "..#..", "..#..", ".###."};
constexpr std::array<const char*, 5> kZero = {".###.", "#...#", "#...#", "#...#", ".###."};

void Fill(QImage& image, int left, int top, int width, int height, Colour colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) image.setPixel(x, y, colour);
}

void Draw_Digit(QImage& image, int left, int top, const std::array<const char*, 5>& glyph) {
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (glyph[row][column] == '#') Fill(image, left + column, top + 2 * row, 1, 2, Black);
}

}  // namespace

QImage Vantrel_Icon_Image() {
    QImage image(kIcon_Size, kIcon_Size, QImage::Format_Indexed8);
    image.setColorTable(QList<QRgb>(kPalette.begin(), kPalette.end()));
    Fill(image, 0, 0, kIcon_Size, kIcon_Size, Black);  // outline
    Fill(image, 1, 1, kIcon_Size - 2, kIcon_Size - 2, Silver);

    // Four bit cells, 7 x 12 each, touching, like the window's strip.
    constexpr bool kBits[4] = {true, false, true, true};
    for (int cell = 0; cell < 4; ++cell) {
        const int left = 2 + 7 * cell;
        Fill(image, left, 2, 7, 12, Gray);
        Draw_Digit(image, left + 1, 3, kBits[cell] ? kOne : kZero);
    }
    // The swatch's three colours.
    Fill(image, 2, 16, 9, 6, Red);
    Fill(image, 11, 16, 10, 6, Lime);
    Fill(image, 21, 16, 9, 6, Blue);
    // The report: two lines of text on white.
    Fill(image, 2, 23, 28, 7, White);
    Fill(image, 4, 25, 18, 1, Black);
    Fill(image, 4, 27, 24, 1, Black);
    return image;
}

}  // namespace vantrel::ui
