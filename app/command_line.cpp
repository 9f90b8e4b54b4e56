/*
 * Reads the argument list in two separate passes that main calls at different times.
 * Answer_Info_Option runs first, before the display check, and its status ends the program.
 * Find_Start_Argument runs once QApplication has taken its own options out of argv, and reduces
 * the rest to one text or one error. Neither pass keeps state or interprets the value; main hands
 * the text on to be decoded.
 */
#include "app/command_line.h"

#include <cstdio>
#include <string_view>

namespace vantrel::app {

namespace {

constexpr std::string_view kHelp_Text =
    R"(Usage: vantrel [QT-OPTION ...] [VALUE | LINK]
  or:  vantrel [QT-OPTION ...] -- VALUE
  or:  vantrel --help | --version

Opens the window that shows one 32-bit word under every reading at once:
binary, unsigned and signed integer, hexadecimal, HTML colour, bytes, RGB
brightness, characters, and the single-precision value with its binary
scientific form and exponent. Click a bit cell to flip it; the tool bar, the
Actions menu and the keys change the word; the report below the cells can be
copied or saved as Windows-1252 text. F1 opens a short guide.

With a VALUE or a LINK the window starts on it instead of on zero. A VALUE
is typed as in Edit, Enter Value...: 0.1, 0x3DCCCCCD, 0b101, 0x1p-3, 'AB';
one that begins with "-" comes after "--" (vantrel -- -1). A LINK is the
page's address with its fragment, or the fragment alone, as the "link" of
vantrel-report --json gives it: 'https://.../vantrel.html#v1;w=3DCCCCCD' or
'#v1;value=0.1;scheme=float;show=details'. It also sets the colouring scheme
and opens Details and Steps when the link names them. A VALUE or LINK that
cannot be read starts the window on zero, or on what of the link could be
read, with a message box saying why.

The same report and commands are at hand in a terminal: see vantrel-report
(vantrel-report --link LINK reports the word of a link).

Options:
  -h, --help       Show this text and stop.
  --version        Show the version and stop.

Qt takes its standard options, such as -platform NAME, -style NAME and
-reverse, before the VALUE or LINK is looked for.

The program needs a display (DISPLAY or WAYLAND_DISPLAY, or a Qt platform
chosen through QT_QPA_PLATFORM). Without one, start it as: xvfb-run vantrel

Exit status:
  0  the window was closed, or --help or --version was answered
  1  no display was found, or this text could not be written
)";

// The argument in quotes, cut after 40 bytes: a message box line, not a dump.
std::string Quoted_Argument(std::string_view arg) {
    // An argument of exactly 40 bytes is shown whole; one of 41 shows its first 40 bytes and then
    // the dots. substr takes a shorter argument as it is.
    constexpr std::size_t kShown = 40;
    std::string text = "\"";
    text += arg.substr(0, kShown);
    if (arg.size() > kShown) text += "...";
    text += '"';
    return text;
}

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
            // Anything else is passed over without complaint here, since Qt's options are still in
            // argv at this point.
            continue;
        }
        // Output is buffered, so a full disk or closed pipe may only show at the flush; ferror
        // also catches a write that failed before it. The first option that matches decides:
        // "--version --help" prints the version alone.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // Distinct from a status of 0: main tests whether there is a value, not what it is, so an
    // answered option ends the program even on success.
    return std::nullopt;
}

Start_Argument Find_Start_Argument(int argc, const char* const* argv) {
    Start_Argument result;
    bool options_ended = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view arg = argv[index];
        // Only the first "--" is a marker. After it, a second one is an ordinary value, so "-- --"
        // yields the text "--".
        if (!options_ended && arg == "--") {
            options_ended = true;
            continue;
        }
        // The size test lets a lone "-" and an empty argument through as values, and keeps arg[0]
        // from being read on an empty one.
        if (!options_ended && arg.size() > 1 && arg[0] == '-') {
            result.error = Quoted_Argument(arg) +
                           " is no option of the program; a value that begins with \"-\" "
                           "comes after \"--\", as in: vantrel -- -1";
            // A value may already have been taken, as in "0.1 -x"; dropping it keeps the rule that
            // an error comes without a text.
            result.text.reset();
            return result;
        }
        // Tests whether a text was taken, not whether it has characters, so an empty first
        // argument counts as the one value.
        if (result.text) {
            result.error = "one value or link at most, not also " + Quoted_Argument(arg);
            result.text.reset();
            return result;
        }
        result.text = std::string(arg);
    }
    return result;
}

}  // namespace vantrel::app
