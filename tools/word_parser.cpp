#include "tools/word_parser.h"

namespace vantrel::tool {

namespace {

constexpr std::size_t kMax_Digits = 8;
constexpr std::size_t kMax_Quoted = 40;

bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

int Hex_Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The length of the well-formed UTF-8 character at the start of `text` and its
// code point; 0 when the bytes there are no such character.
std::size_t Utf8_Character(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= lowest && code <= 0x10FFFF && !surrogate ? length : 0;
}

// C1 controls act in a terminal like the C0 ones; the bidirectional
// embeddings, overrides and isolates reorder the rest of the line.
bool Is_Hidden_Control(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

std::string_view Trim_Blanks(std::string_view token) {
    while (!token.empty() && Is_Blank(token.front())) token.remove_prefix(1);
    while (!token.empty() && Is_Blank(token.back())) token.remove_suffix(1);
    return token;
}

std::optional<std::uint32_t> Parse_Word(std::string_view token) {
    std::string_view digits = Trim_Blanks(token);
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
    }
    if (digits.empty() || digits.size() > kMax_Digits) return std::nullopt;
    std::uint32_t word = 0;
    for (const char c : digits) {
        const int value = Hex_Digit_Value(c);
        if (value < 0) return std::nullopt;
        word = (word << 4) | static_cast<std::uint32_t>(value);
    }
    return word;
}

std::string Quote_Token(std::string_view token) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string quoted = "\"";
    std::size_t i = 0;
    while (i < token.size() && i < kMax_Quoted) {
        const auto c = static_cast<unsigned char>(token[i]);
        char32_t code = 0;
        const std::size_t length = c < 0x80 ? 0 : Utf8_Character(token.substr(i), code);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F || (c >= 0x80 && length == 0)) {
            // A C0 control, DEL, or a byte that is no UTF-8 (0x9B alone is CSI to some terminals).
            quoted += "\\x";
            quoted += kHex[c >> 4];
            quoted += kHex[c & 0xF];
        } else if (length > 0) {
            if (Is_Hidden_Control(code)) {
                quoted += "\\u";
                for (int shift = 12; shift >= 0; shift -= 4) quoted += kHex[(code >> shift) & 0xF];
            } else {
                quoted += token.substr(i, length);
            }
            i += length;
            continue;
        } else {
            quoted += static_cast<char>(c);
        }
        ++i;
    }
    if (i < token.size()) quoted += "...";
    quoted += '"';
    return quoted;
}

}  // namespace vantrel::tool
