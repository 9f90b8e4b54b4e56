// Words as the user types them: 1 to 8 hexadecimal digits, optionally after
// 0x or 0X, in either case. Blanks, tabs and a CR around the digits are
// ignored (core/text_scan.h's Trim_Blanks), so lines from a file written on
// any system read the same.
//
//   Parse_Word("3dcccccd")      -> 0x3DCCCCCD
//   Parse_Word(" 0XA\r")        -> 0x0000000A
//   Parse_Word("123456789")     -> nullopt (nine digits)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel::tool {

std::optional<std::uint32_t> Parse_Word(std::string_view token);

// The token in double quotes, safe for one line of a terminal, escaped as
// core/text_scan.h's Escaped_Character does (\x1B, \u202E, \"); a long
// token is cut after 40 bytes, never inside a character, with "...".
std::string Quote_Token(std::string_view token);

}  // namespace vantrel::tool
