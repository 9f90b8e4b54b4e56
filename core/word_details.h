// Everything a student asks next about one word, read as a single: its
// exact value, the shortest decimal, its neighbours and ULP, the halves as
// binary16 and bfloat16, the bytes in memory and C literals.
//
//   0x3DCCCCCD -> exact "0.100000001490116119384765625", shortest "0.1",
//                 next up 0x3DCCCCCE, bytes "CD CC CC 3D",
//                 literals "0x3DCCCCCDu", "0x1.99999ap-4f", "0.1f"
//
// The window, the page and vantrel-report all show these same texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct Word_Details {
    std::uint32_t word = 0;
    std::string exact;
    std::string shortest;
    std::optional<std::uint32_t> next_up, next_down;  // none for a NaN
    std::optional<std::string> ulp;                   // none for infinities and NaNs
    std::string half_high, half_low, bfloat16;
    std::string bytes_in_memory;  // little-endian: "CD CC CC 3D"
    std::string c_unsigned, c_hex_float, c_decimal;
};

Word_Details Details_Of(std::uint32_t word);

// The next single up (toward +inf) and down; +inf stays +inf going up, -inf stays going down.
std::optional<std::uint32_t> Next_Up(std::uint32_t word);
std::optional<std::uint32_t> Next_Down(std::uint32_t word);
// printf's %a of the value as a double, with an "f": "0x1.99999ap-4f", "-0x0p+0f".
std::string Hex_Float_Literal(std::uint32_t word);

// The details as ASCII lines in the report's layout (values from column 26).
std::vector<std::string> Details_Lines(const Word_Details& details);

}  // namespace vantrel
