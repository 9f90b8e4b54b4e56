// The interpretation report of the word: swatch colours and 9 to 11 lines of
// Windows-1252 text, each value starting in column 26.
//
//   0x41200000 -> "Single Precision ------- +10"
//                 "Binary Scientific ------ +1.01\xD7" "2^(3)"
//
// The report is a pure function of the strip; it is rebuilt whole every time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/bit_strip.h"

namespace vantrel {

struct Swatch {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool white_text = true;  // white when the brightness is at most 128
};

struct Report {
    Swatch swatch;
    std::array<std::string, 11> lines;  // Windows-1252 bytes
    int line_count = 0;

    std::string_view Line(int i) const { return lines[i]; }
};

// Fills `report` in place (its line buffers are reused from call to call).
void Build_Report(const Bit_Strip& strip, Report& report, char separator);
// The same with the current Decimal_Separator().
Report Build_Report(const Bit_Strip& strip);

// Every line followed by CR LF, the last one too: the saved file's bytes.
std::string Report_Text(const Report& report);
void Append_Report_Text(std::string& out, const Report& report);

// The text builders, exposed for tests.
void Add_Line(std::string& line, std::string_view caption, std::string_view value);
std::string Binary_String(std::uint32_t w);
std::string IRGB_String(std::uint32_t w);
unsigned RGB_Brightness(std::uint32_t w);
std::string ASCII_Char(std::uint8_t c);
std::string ASCII_String(std::uint32_t w);
std::string Mantissa_Normal(std::uint32_t m, int digits);
std::string Mantissa_DeNormal(std::uint32_t m, int digits);

}  // namespace vantrel
