// Small scans of text that every reader of typed input shares: blanks,
// digits, hex digits, one strict UTF-8 decoder, and the escaping that makes
// any bytes safe to echo on one line of a terminal, window or page.
//
//   Trim_Blanks(" \t0x1A\r\n")        -> "0x1A"
//   Hex_Digit_Value('b')              -> 11      Hex_Digit_Value('g') -> -1
//   Decode_Utf8("\xC3\xA9x")          -> {U+00E9, 2}
//   Decode_Utf8("\xC0\x81")           -> {0, 0}  (overlong: no character)
//   Escaped_Character("\x1B[2J")      -> {"\\x1B", 1}
//   Escaped_Character("\xE2\x80\xAE") -> {"\\u202E", 3} (a right-to-left override)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Space, tab, CR, LF, form feed and vertical tab.
bool Is_Blank(char c);
std::string_view Trim_Blanks(std::string_view text);

bool Is_Digit(char c);
bool Only_Digits(std::string_view text);  // false for ""
// 0..15, or -1 when c is no hex digit.
int Hex_Digit_Value(char c);
// `lower` is in lower case: Equals_Ignoring_Case("NaN", "nan") -> true.
bool Equals_Ignoring_Case(std::string_view text, std::string_view lower);

// The UTF-8 character at the front of text. Strict: an overlong form, a
// surrogate (U+D800..U+DFFF), a code point past U+10FFFF, a stray
// continuation byte or a cut-off sequence is no character (length 0).
struct Utf8_Character {
    char32_t code = 0;
    std::size_t length = 0;
};
Utf8_Character Decode_Utf8(std::string_view text);
bool Is_Valid_Utf8(std::string_view text);

// The character at the front of text (one UTF-8 character, or one byte that
// begins none) as it may be echoed: '"' and '\' get a backslash, control
// bytes, DEL and bytes that are no UTF-8 become \xHH, and the C1 controls
// and the bidirectional embeddings, overrides and isolates \uHHHH.
struct Escaped {
    std::string text;
    std::size_t length = 0;  // of the input taken, at least 1
};
Escaped Escaped_Character(std::string_view text);  // text not empty

}  // namespace vantrel
