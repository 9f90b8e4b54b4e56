// The two worked examples that the tests of every layer check the report
// against: the zero word and 10.0 (0x41200000). Lines as the core builds them,
// in Windows-1252 (0xD7 is the multiplication sign), without line ends.
#pragma once

#include <string>
#include <vector>

namespace vantrel::test_support {

inline const std::vector<std::string> kZero_Report_Lines = {
    "Binary Value ----------- 00000000000000000000000000000000",
    "Unsigned Integer ------- 0",
    "Signed Integer --------- 0",
    "Hexadecimal ------------ 00000000",
    "HTML Color ------------- \"#000000\"",
    "Red-Green-Blue --------- I:0 R:0 G:0 B:0",
    "RGB Brightness --------- 0",
    "ASCII Characters ------- NUL     NUL     NUL     NUL    ",
    "Single Precision ------- +Zero",
    "Binary Scientific ------ +0.0",
};

inline const std::vector<std::string> kTen_Report_Lines = {
    "Binary Value ----------- 01000001001000000000000000000000",
    "Unsigned Integer ------- 1092616192",
    "Signed Integer --------- 1092616192",
    "Hexadecimal ------------ 41200000",
    "HTML Color ------------- \"#200000\"",
    "Red-Green-Blue --------- I:65 R:32 G:0 B:0",
    "RGB Brightness --------- 10",
    "ASCII Characters ------- \"A\"     \" \"     NUL     NUL    ",
    "Single Precision ------- +10",
    "Binary Scientific ------ +1.01\xD7"
    "2^(3)",
    "Exponent (of 2) -------- 130(biased) - 127(bias) = 3(true exponent)",
};

// The saved file of a report: CR LF after every line, the last one too.
inline std::string Report_File_Bytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace vantrel::test_support
