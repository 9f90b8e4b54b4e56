#include "core/windows1252.h"

namespace vantrel {

namespace {
// Bytes 0x80..0x9F; every other byte is the code point of the same number.
constexpr char16_t kHigh_Controls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char32_t Windows1252_To_Unicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHigh_Controls[byte - 0x80];
    return byte;
}

void Append_Utf8_From_Windows1252(std::string& out, std::string_view text) {
    // Report lines are mostly ASCII: copy the run up to the first byte above 127 whole.
    std::size_t ascii = 0;
    while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) ++ascii;
    out.append(text.data(), ascii);
    for (const char ch : text.substr(ascii)) {
        const char32_t code = Windows1252_To_Unicode(static_cast<unsigned char>(ch));
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
}

}  // namespace vantrel
