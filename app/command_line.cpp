#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace vantrel::app {

namespace {

constexpr std::string_view kHelp_Text =
    R"(Usage: vantrel [QT-OPTION ...]
  or:  vantrel --help | --version

Opens the window that shows one 32-bit word under every reading at once:
binary, unsigned and signed integer, hexadecimal, HTML colour, bytes, RGB
brightness, characters, and the single-precision value with its binary
scientific form and exponent. Click a bit cell to flip it; the tool bar, the
Actions menu and the keys change the word; the report below the cells can be
copied or saved as Windows-1252 text. F1 opens a short guide.

The same report and commands are at hand in a terminal: see vantrel-report.

Options:
  -h, --help       Show this text and stop.
  --version        Show the version and stop.

Any other argument goes to Qt, which takes its standard options such as
-platform NAME, -style NAME and -reverse.

The program needs a display (DISPLAY or WAYLAND_DISPLAY, or a Qt platform
chosen through QT_QPA_PLATFORM). Without one, start it as: xvfb-run vantrel

Exit status:
  0  the window was closed, or --help or --version was answered
  1  no display was found, or this text could not be written
)";

}  // namespace

std::optional<int> Answer_Info_Option(int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view arg = argv[index];
        if (arg == "-h" || arg == "--help") {
            std::fwrite(kHelp_Text.data(), 1, kHelp_Text.size(), stdout);
        } else if (arg == "--version") {
            // VANTREL_VERSION: the project's version, set by the build.
            std::fputs("vantrel " VANTREL_VERSION "\n", stdout);
        } else {
            continue;
        }
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    return std::nullopt;
}

}  // namespace vantrel::app
