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

// Pieces of the lines, also for the other line builders and for tests.
//
//   Add_Line(line, "Binary Scientific", "x")   -> "Binary Scientific ------ x"
//   RGB_Brightness(0x00818181)                 -> 129 (the top byte is ignored)
//   Append_ASCII_Char(out, 9)                  -> out + "HT     " (7 chars for every byte)
//   Append_Mantissa_Normal(out, 0x200000, 23)  -> out + "1.01"
//   Append_Mantissa_DeNormal(out, 0x200000, 23) -> out + "0.1"
void Add_Line(std::string& line, std::string_view caption, std::string_view value);
unsigned RGB_Brightness(std::uint32_t w);
void Append_ASCII_Char(std::string& out, std::uint8_t c);
// The `digits` low bits of m after "1." (normal) or after their own first bit
// (denormal), trailing '0's dropped down to one digit after the point.
void Append_Mantissa_Normal(std::string& out, std::uint32_t m, int digits);
void Append_Mantissa_DeNormal(std::string& out, std::uint32_t m, int digits);

}  // namespace vantrel
