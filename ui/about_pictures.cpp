/*
 * Paints two small pictures and a check mark with QPainter. Both pictures are drawn in 32-bit
 * colour, because QPainter cannot paint on an indexed image, and are reduced to a colour table at
 * the end: Word_Picture with dithering for its gradient, Lens_Picture to the fixed list of
 * Palette16 without any.
 */
#include "ui/about_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <array>

namespace vantrel::ui {

namespace {

// The sixteen colours of the classic 4-bit palette.
QList<QRgb> Palette16() {
    // Each colour Lens_Picture draws with must be in this list, or the conversion would replace it
    // with a near one.
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QFont Digit_Font(int pixel_size) {
    QFont font(QStringLiteral("Liberation Sans"));
    // The hint picks another sans serif where the named font is not installed. Sizes are in
    // pixels, so the digits fit their cells at any screen resolution.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel_size);
    font.setBold(true);
    return font;
}

void Draw_Bit_Cell(QPainter& painter, const QRect& cell, QColor fill, char bit) {
    painter.fillRect(cell, fill);
    painter.setPen(Qt::black);
    // drawRect with a 1-pixel pen covers one pixel more than the rectangle's width and height.
    // Made one smaller, the outline of an 8-pixel cell at x = 3 covers 3 to 10 and stays off the
    // next cell at 11.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.drawText(cell, Qt::AlignCenter, QString(QChar(bit)));
}

}  // namespace

QImage Word_Picture() {
    // Flat areas use colours of Qt's 6x6x6 colour cube, so that only the
    // gradient is dithered when the picture drops to 256 colours.
    QImage image(kWord_Picture_Size, QImage::Format_RGB32);
    image.fill(QColor(204, 204, 204));
    QPainter painter(&image);
    QFont font = Digit_Font(9);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);

    // One byte of the word, 0xB5, tinted like the Bytes colouring.
    constexpr std::array<char, 8> kBits = {'1', '0', '1', '1', '0', '1', '0', '1'};
    for (int i = 0; i < 8; ++i) {
        Draw_Bit_Cell(painter, QRect(3 + 8 * i, 3, 8, 14), QColor(0, 255, 255), kBits[i]);
    }

    // The colours a word can stand for: hue across, brightness down.
    const QRect field(3, 21, 64, 35);
    for (int x = 0; x < field.width(); ++x) {
        QLinearGradient fade(0, field.top(), 0, field.bottom());
        // x runs from 0 to 63, so the hue runs from 0 to 359, its whole range; x = 32 gives 182.
        const QColor hue = QColor::fromHsv(x * 359 / (field.width() - 1), 255, 255);
        fade.setColorAt(0.0, Qt::white);
        fade.setColorAt(0.45, hue);
        fade.setColorAt(1.0, Qt::black);
        painter.fillRect(QRect(field.left() + x, field.top(), 1, field.height()), fade);
    }
    painter.setPen(Qt::black);
    // The frame lies just outside the field: columns 2 and 67 around 3 to 66.
    painter.drawRect(field.adjusted(-1, -1, 0, 0));
    painter.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
}

QImage Lens_Picture() {
    QImage canvas(kLens_Picture_Size, QImage::Format_RGB32);
    const QColor key(255, 0, 255);  // shows the dialog's background
    canvas.fill(key);
    QPainter painter(&canvas);
    QFont font = Digit_Font(14);
    font.setStyleStrategy(QFont::NoAntialias);  // every pixel one of the sixteen
    painter.setFont(font);

    constexpr std::array<char, 4> kBits = {'1', '0', '0', '1'};
    for (int i = 0; i < 4; ++i) {
        Draw_Bit_Cell(painter, QRect(3 + 13 * i, 6, 13, 18), QColor(192, 192, 192), kBits[i]);
    }

    // The lens magnifies one cell of the row.
    const QRect lens(10, 20, 36, 36);
    painter.setPen(QPen(QColor(0, 0, 128), 4));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawEllipse(lens);
    QFont big = Digit_Font(26);
    big.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(big);
    painter.setPen(QColor(0, 128, 128));
    painter.drawText(lens, Qt::AlignCenter, QStringLiteral("0"));

    painter.setPen(QPen(QColor(128, 0, 0), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(45, 55, 62, 66);
    painter.end();

    QImage image = canvas.convertToFormat(QImage::Format_Indexed8, Palette16(),
                                          Qt::ThresholdDither | Qt::AvoidDither);
    // Nothing is drawn in the bottom-left corner, so its pixel still has the key colour and gives
    // that colour's index.
    const int key_index = image.pixelIndex(0, image.height() - 1);
    // Clearing the alpha of this one table entry makes all pixels that use it transparent, so the
    // drawing itself must not use the key colour.
    image.setColor(key_index, image.color(key_index) & 0x00FFFFFFu);
    return image;
}

QIcon Check_Mark_Icon() {
    QPixmap pixmap(18, 18);
    // A new pixmap's pixels are undefined until filled. The smoothed edges can stay here, as the
    // icon is not reduced to a palette.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 150, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({QPoint(3, 9), QPoint(7, 14), QPoint(15, 3)}));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace vantrel::ui
