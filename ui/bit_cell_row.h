// The 32 bit cells in one row, bit 31 leftmost, on a bevelled panel.
//
// The row is the Caption_Store of the word: the word lives in the texts of its
// 32 cells and nowhere else. A click on a cell toggles that bit and then runs
// the refresh the owner gave. The cells' tints follow a colouring scheme.
#pragma once

#include <QLabel>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/caption_store.h"
#include "ui/bevel_panel.h"
#include "ui/colour_schemes.h"

namespace vantrel::ui {

class Bit_Cell_Row : public Bevel_Panel, public Caption_Store {
    Q_OBJECT

  public:
    // Cells read "0" on the tints of `scheme`; the row's size fits them exactly.
    // `after_toggle` runs after each click has toggled a bit.
    Bit_Cell_Row(QWidget* parent, Colour_Scheme scheme, std::function<void()> after_toggle);

    std::string Caption(int n) const override;
    void Set_Caption(int n, std::string_view text) override;

    void Show_Colour_Scheme(Colour_Scheme scheme);

    // Cell n (0 = least significant bit).
    const std::array<QLabel*, 32>& Cells() const { return cells_; }

  private:
    void Toggle(const QLabel* cell);

    std::array<QLabel*, 32> cells_{};
    std::function<void()> after_toggle_;
};

}  // namespace vantrel::ui
