// What the page's module and the page's build both write, in one form:
//
//   Report_Utf8(report)  -> "Binary Value ---- ...\nUnsigned Integer ---- 0\n..."
//                           (UTF-8, "\n" between lines)
//   Swatch_Code(swatch)  -> 0xRRGGBB, plus 0x1000000 for white text
//   Start_Json()         -> {"commands":[{"handler":"SpeedButton_Float_ZeroClick",
//                            "name":"f0","kind":"float preset"},...],
//                            "report":"Binary Value ...","swatch":16777216}
//
// The build writes Start_Json() into the page, so that the page draws the
// zero word's window before its module is compiled, and runs a command by
// its index in that table.
#pragma once

#include <string>

#include "core/report.h"

namespace vantrel::web {

std::string Report_Utf8(const Report& report);
int Swatch_Code(const Swatch& swatch);

// The command table, and the zero word's report and swatch; "" if that
// report were not the same with either decimal separator.
std::string Start_Json();

}  // namespace vantrel::web
