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
    for (std::size_t i = 0; i < token.size() && i < kMax_Quoted; ++i) {
        const auto c = static_cast<unsigned char>(token[i]);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            quoted += "\\x";
            quoted += kHex[c >> 4];
            quoted += kHex[c & 0xF];
        } else {
            quoted += static_cast<char>(c);
        }
    }
    if (token.size() > kMax_Quoted) quoted += "...";
    quoted += '"';
    return quoted;
}

}  // namespace vantrel::tool
