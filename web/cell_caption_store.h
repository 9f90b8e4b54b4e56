// The page's 32 bit cells as the caption store: every read and write of the
// word goes to the text of the cells Bit_Label_0 .. Bit_Label_31 in the page.
#pragma once

#include <string>
#include <string_view>

#include "core/caption_store.h"

namespace vantrel::web {

class Cell_Caption_Store final : public Caption_Store {
  public:
    std::string Caption(int n) const override;
    void Set_Caption(int n, std::string_view text) override;
};

}  // namespace vantrel::web
