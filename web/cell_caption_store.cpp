#include "web/cell_caption_store.h"

#include <emscripten/emscripten.h>

// The page hands its cells to the module as Module.vantrelCells.
// The bodies are JavaScript, which clang-format would respace.
// clang-format off
EM_JS(int, Read_Cell, (int n), {
    const text = Module.vantrelCells[n].firstChild.data;
    return text === "1" ? 1 : text === "0" ? 0 : 2;
});

EM_JS(void, Write_Cell, (int n, const char* text, int length), {
    const node = Module.vantrelCells[n].firstChild;
    const value = length === 1 ? String.fromCharCode(HEAPU8[text]) : UTF8ToString(text, length);
    // An unchanged caption is left alone, so the page repaints only flipped bits.
    if (node.data !== value) node.data = value;
});
// clang-format on

namespace vantrel::web {

std::string Cell_Caption_Store::Caption(int n) const {
    switch (Read_Cell(n)) {
        case 0:
            return "0";
        case 1:
            return "1";
        default:
            return "?";  // neither bit: reads as 0, a click makes it "0"
    }
}

void Cell_Caption_Store::Set_Caption(int n, std::string_view text) {
    Write_Cell(n, text.data(), static_cast<int>(text.size()));
}

}  // namespace vantrel::web
