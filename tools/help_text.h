// The texts that describe vantrel-report: --help, and the list of command
// names shown with an unknown-command error. Both list the one command table.
#pragma once

#include <string>

namespace vantrel::tool {

std::string Help_Text();
// The short names grouped by kind, one group a line, ending in a newline.
std::string Command_Names_Text();

}  // namespace vantrel::tool
