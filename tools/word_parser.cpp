/*
 * Reads a typed token as a 32-bit word, and quotes a token for use in messages; neither function
 * keeps any state.
 */
#include "tools/word_parser.h"

#include "core/text_scan.h"

namespace vantrel::tool {

namespace {
constexpr std::size_t kMax_Digits = 8;
constexpr std::size_t kMax_Quoted = 40;
}  // namespace

std::optional<std::uint32_t> Parse_Word(std::string_view token) {
    std::string_view digits = Trim_Blanks(token);
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
    }
    // Eight digits of four bits fill the word exactly, so the shift below never pushes one out. A
    // bare "0x" has nothing left here and is refused.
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
    std::string quoted = "\"";
    std::size_t i = 0;
    while (i < token.size() && i < kMax_Quoted) {
        const Escaped escaped = Escaped_Character(token.substr(i));
        quoted += escaped.text;
        i += escaped.length;
    }
    if (i < token.size()) quoted += "...";
    quoted += '"';
    return quoted;
}

}  // namespace vantrel::tool
