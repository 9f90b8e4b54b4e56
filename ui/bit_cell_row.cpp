/*
 * Builds the cells from bit 31 down to bit 0, left to right, but stores them by bit number, so
 * cells_[n] is bit n wherever it stands. Captions are read from and written to the labels
 * themselves. A click arrives as a label pointer, is turned back into its index and goes to
 * on_click_; the click handler itself changes no caption.
 */
#include "ui/bit_cell_row.h"

#include <algorithm>

#include "core/float_field.h"
#include "ui/bit_cell_accessible.h"
#include "ui/bit_label.h"
#include "ui/fonts.h"

namespace vantrel::ui {

namespace {

QColor Cell_Colour(Colour_Scheme scheme, int n) {
    const model::Rgb colour = model::Scheme_Colour(scheme, n);
    return QColor(colour.red, colour.green, colour.blue);
}

// Both offsets equal the panel's bevel width, so the cells start just inside the bevel.
constexpr int kCell_Top = 2;
constexpr int kFirst_Cell_Left = 2;

QString To_QString(std::string_view text) {
    // A string_view need not end in a null, so its size is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Bit_Cell_Row::Bit_Cell_Row(QWidget* parent, Colour_Scheme scheme,
                           std::function<void(int bit)> on_click)
    : Bevel_Panel(parent), on_click_(std::move(on_click)) {
    // Installed before the first cell exists, so no cell can be given Qt's default interface
    // first.
    Install_Bit_Cell_Accessibility();
    setObjectName(QStringLiteral("Panel_Top"));
    QPalette cell_colours;
    cell_colours.setColor(QPalette::WindowText, Qt::black);
    const QFont cell_font = Bit_Cell_Font();
    int x = kFirst_Cell_Left;
    for (int n = 31; n >= 0; --n) {
        auto* cell = new Bit_Label(this);
        cells_[n] = cell;
        cell->setObjectName(QStringLiteral("Bit_Label_%1").arg(n));
        cell->setFont(cell_font);
        cell_colours.setColor(QPalette::Window, Cell_Colour(scheme, n));
        cell->setPalette(cell_colours);
        // Without this the label would not paint its Window colour, and the tint would not show.
        cell->setAutoFillBackground(true);
        cell->setText(QStringLiteral("0"));
        // Every cell starts as "0" in the same font: measured once.
        if (n == 31) {
            cell->adjustSize();
        } else {
            // Relies on the loop starting at 31, whose cell is already measured.
            cell->resize(cells_[31]->size());
        }
        cell->move(x, kCell_Top);
        connect(cell, &Bit_Label::Clicked, this, &Bit_Cell_Row::Clicked);
        cell->setToolTip(QStringLiteral("Bit %1").arg(n));
        cell->setAccessibleName(cell->toolTip());
        cell->setAccessibleDescription(To_QString(Float_Field_Name(Float_Field_Of(n))));
        x += cell->width();
    }
    // x already holds the left margin and all the widths: cells 24 wide give 2 + 32 * 24 = 770,
    // and a row of 772.
    setFixedSize(x + kFirst_Cell_Left, cells_[0]->height() + 2 * kCell_Top);
}

std::string Bit_Cell_Row::Caption(int n) const {
    return cells_[n]->text().toStdString();
}

void Bit_Cell_Row::Set_Caption(int n, std::string_view text) {
    const QString caption = To_QString(text);
    if (cells_[n]->text() == caption) return;  // a screen reader hears changed cells only
    cells_[n]->setText(caption);
    Announce_Caption_Change(cells_[n]);
}

void Bit_Cell_Row::Show_Colour_Scheme(Colour_Scheme scheme) {
    for (int n = 0; n < 32; ++n) {
        // Starts from the cell's own palette, so the black text colour is kept.
        QPalette colours = cells_[n]->palette();
        colours.setColor(QPalette::Window, Cell_Colour(scheme, n));
        cells_[n]->setPalette(colours);
    }
}

void Bit_Cell_Row::Clicked(const QLabel* cell) {
    const auto found = std::find(cells_.begin(), cells_.end(), cell);
    // The position in the array is the bit number. The test of on_click_ matters because calling
    // an empty std::function throws.
    if (found != cells_.end() && on_click_) on_click_(static_cast<int>(found - cells_.begin()));
}

}  // namespace vantrel::ui
