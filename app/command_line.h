// The desktop program's own command-line options, answered before any window
// or display is needed: --help and --version. Every other argument is Qt's.
#pragma once

#include <optional>

namespace vantrel::app {

// The exit status when argv asks for help or the version (the text is then
// on standard output), else nothing and the program starts as usual.
std::optional<int> Answer_Info_Option(int argc, const char* const* argv);

}  // namespace vantrel::app
