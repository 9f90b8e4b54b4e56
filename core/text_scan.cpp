#include "core/text_scan.h"

#include <cassert>

namespace vantrel {

namespace {

// C1 controls act in a terminal like the C0 ones; the bidirectional
// embeddings, overrides and isolates reorder the rest of the line.
bool Is_Hidden_Control(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

}  // namespace

bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim_Blanks(std::string_view text) {
    while (!text.empty() && Is_Blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && Is_Blank(text.back())) text.remove_suffix(1);
    return text;
}

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

bool Only_Digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!Is_Digit(c)) return false;
    }
    return true;
}

int Hex_Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Equals_Ignoring_Case(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char folded = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded != lower[i]) return false;
    }
    return true;
}

Utf8_Character Decode_Utf8(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    // The lead byte gives the length and the smallest code point that needs it;
    // C0, C1 and F5..FF never begin a character.
    std::size_t length = 0;
    char32_t lowest = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, code = lead & 0x07u;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < lowest || code > 0x10FFFF || surrogate) return {};
    return {code, length};
}

bool Is_Valid_Utf8(std::string_view text) {
    while (!text.empty()) {
        // ASCII runs are the common case: skip them a byte at a time without decoding.
        if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = Decode_Utf8(text).length;
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

Escaped Escaped_Character(std::string_view text) {
    assert(!text.empty());
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto c = static_cast<unsigned char>(text[0]);
    if (c == '"' || c == '\\') return {std::string{'\\', static_cast<char>(c)}, 1};
    const Utf8_Character character = c < 0x80 ? Utf8_Character{c, 1} : Decode_Utf8(text);
    if (c < 0x20 || c == 0x7F || character.length == 0) {
        // A C0 control, DEL, or a byte that is no UTF-8 (0x9B alone is CSI to some terminals).
        return {std::string{'\\', 'x', kHex[c >> 4], kHex[c & 0xF]}, 1};
    }
    if (Is_Hidden_Control(character.code)) {
        std::string escaped = "\\u";
        for (int shift = 12; shift >= 0; shift -= 4)
            escaped += kHex[(character.code >> shift) & 0xF];
        return {escaped, character.length};
    }
    return {std::string(text.substr(0, character.length)), character.length};
}

}  // namespace vantrel
