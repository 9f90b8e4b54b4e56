// The desktop program's own command line: --help and --version, answered
// before any window or display is needed, and the one value or link the
// window starts on. Qt takes its own options (-platform NAME, ...) first.
#pragma once

#include <optional>
#include <string>

namespace vantrel::app {

// The exit status when argv asks for help or the version (the text is then
// on standard output), else nothing and the program starts as usual.
std::optional<int> Answer_Info_Option(int argc, const char* const* argv);

// What the window starts on, from the arguments Qt left:
//   vantrel                 -> no text: the program starts as it always has
//   vantrel 0.1             -> "0.1" (a typed value, or a link)
//   vantrel -- -1           -> "-1": a value that begins with "-" comes after "--"
//   vantrel -1              -> error: -1 reads as an option
//   vantrel 0.1 0.2         -> error: one value or link at most
struct Start_Argument {
    std::optional<std::string> text;
    std::string error;  // non-empty: why the argument cannot be used
};
Start_Argument Find_Start_Argument(int argc, const char* const* argv);

}  // namespace vantrel::app
