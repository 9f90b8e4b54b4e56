// Reads and writes the word through the 32 captions of a Caption_Store.
//
//   Set_Integer(0x80000001)  -> cells 31 and 0 show "1", the rest "0"
//   Get_Integer()            -> bit n is 1 exactly when caption n is "1"
//
// Bit_Strip holds only a reference to the store: never a copy of the word.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/caption_store.h"

namespace vantrel {

// The first text when flag is set, else the second.
constexpr std::string_view Choose_Text(bool flag, std::string_view if_true,
                                       std::string_view if_false) {
    return flag ? if_true : if_false;
}

class Bit_Strip {
  public:
    explicit Bit_Strip(Caption_Store& cells) : cells_(cells) {}

    void Set_Integer(std::uint32_t value);
    std::uint32_t Get_Integer() const;
    // Whether cell n shows "1"; false for any n outside 0..31.
    bool Bit_Is_One(std::int32_t n) const;
    // A click on cell n: "0" becomes "1", anything else becomes "0".
    void Toggle_Bit(int n);

    Caption_Store& Cells() const { return cells_; }

  private:
    Caption_Store& cells_;
};

}  // namespace vantrel
