// The 32 bit cells in one row, bit 31 leftmost, on a bevelled panel.
//
// The row is the Caption_Store of the word: the word lives in the texts of its
// 32 cells and nowhere else. A click on a cell (or its accessible press action)
// hands the bit number to the owner, whose one path for changes toggles it.
// The cells' tints follow a colouring scheme.
#pragma once

#include <QLabel>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/caption_store.h"
#include "model/colour_schemes.h"
#include "ui/bevel_panel.h"

namespace vantrel::ui {

using model::Colour_Scheme;

class Bit_Cell_Row : public Bevel_Panel, public Caption_Store {
    Q_OBJECT

  public:
    // Cells read "0" on the tints of `scheme`; the row's size fits them exactly.
    // `on_click` gets the bit number of each clicked cell.
    Bit_Cell_Row(QWidget* parent, Colour_Scheme scheme, std::function<void(int bit)> on_click);

    std::string Caption(int n) const override;
    void Set_Caption(int n, std::string_view text) override;

    void Show_Colour_Scheme(Colour_Scheme scheme);

    // Cell n (0 = least significant bit).
    const std::array<QLabel*, 32>& Cells() const { return cells_; }

  private:
    void Clicked(const QLabel* cell);

    std::array<QLabel*, 32> cells_{};
    std::function<void(int bit)> on_click_;
};

}  // namespace vantrel::ui
