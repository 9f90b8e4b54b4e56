// Windows-1252, the character set of every text of the report, to Unicode.
// Used only at the edges: the screen, the clipboard and a UTF-8 terminal.
//
//   0xD7 -> U+00D7 "×"      0x80 -> U+20AC "€"
//   0x81, 0x8D, 0x8F, 0x90, 0x9D (unassigned) -> U+0081 ... as themselves
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

char32_t Windows1252_To_Unicode(unsigned char byte);
void Append_Utf8_From_Windows1252(std::string& out, std::string_view text);

}  // namespace vantrel
