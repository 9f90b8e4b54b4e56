// The shared text scans: the strict UTF-8 decoder against a table of the
// boundary cases and, over every two- and three-byte sequence, against the
// canonical encodings of all code points; the escaping of echoed characters.
#include "core/text_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// The one canonical encoding of a code point, written from the definition.
std::string Encode(char32_t code) {
    std::string bytes;
    auto add = [&](unsigned value) { bytes += static_cast<char>(value); };
    if (code < 0x80) {
        add(code);
    } else if (code < 0x800) {
        add(0xC0 | (code >> 6)), add(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        add(0xE0 | (code >> 12)), add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
    } else {
        add(0xF0 | (code >> 18)), add(0x80 | ((code >> 12) & 0x3F));
        add(0x80 | ((code >> 6) & 0x3F)), add(0x80 | (code & 0x3F));
    }
    return bytes;
}

TEST(Text_Scan, DecodesUtf8StrictlyAtEveryBoundary) {
    const struct {
        std::string bytes;
        char32_t code;
        std::size_t length;  // 0: no character
    } cases[] = {
        {std::string(1, '\0'), 0, 1},
        {"\x7F", 0x7F, 1},
        {"A\xC3\xA9", 'A', 1},
        {"\xC2\x80", 0x80, 2},
        {"\xDF\xBF", 0x7FF, 2},
        {"\xE0\xA0\x80", 0x800, 3},
        {"\xED\x9F\xBF", 0xD7FF, 3},
        {"\xEE\x80\x80", 0xE000, 3},
        {"\xEF\xBF\xBF", 0xFFFF, 3},
        {"\xF0\x90\x80\x80", 0x10000, 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\xC3\xA9xyz", 0xE9, 2},  // only the front character
        // overlong forms
        {"\xC0\x80", 0, 0},
        {"\xC0\x81", 0, 0},
        {"\xC1\xBF", 0, 0},
        {"\xE0\x9F\xBF", 0, 0},
        {"\xE0\x80\xA7", 0, 0},
        {"\xF0\x8F\xBF\xBF", 0, 0},
        // surrogates and code points past U+10FFFF
        {"\xED\xA0\x80", 0, 0},
        {"\xED\xBF\xBF", 0, 0},
        {"\xF4\x90\x80\x80", 0, 0},
        {"\xF5\x80\x80\x80", 0, 0},
        {"\xF7\xBF\xBF\xBF", 0, 0},
        // stray, cut-off and broken sequences
        {"\x80", 0, 0},
        {"\xBF", 0, 0},
        {"\xFE", 0, 0},
        {"\xFF", 0, 0},
        {"\xC2", 0, 0},
        {"\xE2\x82", 0, 0},
        {"\xF0\x9F\x98", 0, 0},
        {"\xC2\x41", 0, 0},
        {"\xE2\x28\xA1", 0, 0},
        {"\xF0\x90\x28\xBC", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const Utf8_Character character = Decode_Utf8(c.bytes);
        EXPECT_EQ(character.length, c.length) << testing::PrintToString(c.bytes);
        if (c.length != 0) {
            EXPECT_EQ(character.code, c.code) << testing::PrintToString(c.bytes);
        }
    }
    EXPECT_TRUE(Is_Valid_Utf8("plain \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"));
    EXPECT_TRUE(Is_Valid_Utf8(""));
    EXPECT_FALSE(Is_Valid_Utf8("abc\xC0\x81"));
    EXPECT_FALSE(Is_Valid_Utf8("\xE2\x82\xAC\xE2\x82"));
}

// Exactly the canonical encodings of the Unicode scalar values decode, each
// to its code point: every code point, and every two- and three-byte sequence.
TEST(Text_Scan, AcceptsExactlyTheCanonicalEncodings) {
    // Indexed by the bytes of a two- or three-byte sequence read as a number.
    std::vector<bool> two_byte(1 << 16), three_byte(1 << 24);
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) continue;
        const std::string bytes = Encode(code);
        const Utf8_Character character = Decode_Utf8(bytes);
        ASSERT_EQ(character.code, code);
        ASSERT_EQ(character.length, bytes.size());
        std::uint32_t index = 0;
        for (const char b : bytes) index = index << 8 | static_cast<unsigned char>(b);
        if (bytes.size() == 2) two_byte[index] = true;
        if (bytes.size() == 3) three_byte[index] = true;
    }
    std::string bytes(3, '\0');
    for (std::uint32_t index = 0x800000; index < (1u << 24); ++index) {
        bytes[0] = static_cast<char>(index >> 16);
        bytes[1] = static_cast<char>(index >> 8);
        bytes[2] = static_cast<char>(index);
        const std::size_t length = Decode_Utf8(bytes).length;
        const bool two = two_byte[index >> 8], three = three_byte[index];
        ASSERT_EQ(length, two ? 2u : three ? 3u : 0u) << std::hex << index;
    }
}

TEST(Text_Scan, EscapesWhatCouldActOnATerminalOrPage) {
    const struct {
        std::string text;
        const char* escaped;
        std::size_t length;
    } cases[] = {
        {"a", "a", 1},
        {"\"x", "\\\"", 1},
        {"\\", "\\\\", 1},
        {std::string(1, '\0'), "\\x00", 1},
        {"\x1B[2J", "\\x1B", 1},
        {"\x7F", "\\x7F", 1},
        {"\x9B", "\\x9B", 1},            // alone: no UTF-8, CSI to some terminals
        {"\xC0\x81", "\\xC0", 1},        // overlong: its bytes one at a time
        {"\xC2\x9B", "\\u009B", 2},      // the C1 control as a character
        {"\xE2\x80\xAE", "\\u202E", 3},  // right-to-left override
        {"\xE2\x81\xA6", "\\u2066", 3},  // left-to-right isolate
        {"\xC3\xA9", "\xC3\xA9", 2},     // é stays
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 4},
    };
    for (const auto& c : cases) {
        const Escaped escaped = Escaped_Character(c.text);
        EXPECT_EQ(escaped.text, c.escaped) << testing::PrintToString(c.text);
        EXPECT_EQ(escaped.length, c.length) << testing::PrintToString(c.text);
    }
}

TEST(Text_Scan, TrimsBlanksAndReadsDigits) {
    EXPECT_EQ(Trim_Blanks(" \t\r\n\f\v0x1A \r\n"), "0x1A");
    EXPECT_EQ(Trim_Blanks(" \t "), "");
    EXPECT_EQ(Trim_Blanks("a b"), "a b");
    const std::string hex = "0123456789abcdefABCDEF";
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const std::size_t at = hex.find(ch);
        const int expected = at == std::string::npos ? -1
                             : at < 16               ? static_cast<int>(at)
                                                     : static_cast<int>(at) - 6;
        EXPECT_EQ(Hex_Digit_Value(ch), expected) << c;
        EXPECT_EQ(Is_Digit(ch), c >= '0' && c <= '9') << c;
    }
    EXPECT_TRUE(Only_Digits("0123"));
    EXPECT_FALSE(Only_Digits(""));
    EXPECT_FALSE(Only_Digits("12a"));
    EXPECT_TRUE(Equals_Ignoring_Case("InFiNiTy", "infinity"));
    EXPECT_FALSE(Equals_Ignoring_Case("inf", "infinity"));
}

}  // namespace
}  // namespace vantrel
