// vantrel-report: the program's report of 32-bit words, in a terminal.
// See Help_Text() for the command line, the output forms and exit statuses.
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/decimal_separator.h"
#include "core/float_settings.h"
#include "core/text_scan.h"
#include "model/worksheet.h"
#include "tools/cli_options.h"
#include "tools/help_text.h"
#include "tools/line_reader.h"
#include "tools/output_buffer.h"
#include "tools/word_parser.h"
#include "tools/word_reporter.h"

namespace {

using namespace vantrel::tool;

constexpr int kExit_Command_Failed = 1;
constexpr int kExit_Bad_Input = 2;
constexpr int kExit_Io_Error = 3;

// Fits the callback of Line_Reader, whose context pointer is the output buffer given in main().
void Flush_Output(void* out) {
    static_cast<Output_Buffer*>(out)->Flush();
}

// Takes the saved error number, since errno itself may have changed by the time the message is
// built.
int Io_Error(Output_Buffer& out, std::string_view what, int error) {
    std::string message = "vantrel-report: cannot ";
    message += what;
    message += ": ";
    message += std::strerror(error);
    message += '\n';
    Write_Diagnostic(out, message);
    return kExit_Io_Error;
}

}  // namespace

// Settles the options first, then takes one of three ways: help or version, a worksheet, or
// reports. The first two write one text and return before any word is read.
int main(int argc, char** argv) {
    Output_Buffer out(STDOUT_FILENO);
    const Cli_Parse_Result parsed = Parse_Cli(argc, argv);
    if (!parsed.error.empty()) {
        Write_Diagnostic(out, parsed.error);
        return kExit_Bad_Input;
    }
    const Cli_Options& options = parsed.options;
    if (options.help || options.version) {
        // VANTREL_VERSION: the project's version, set by the build.
        out.Text() = options.help ? Help_Text() : "vantrel-report " VANTREL_VERSION "\n";
        out.Flush();
        if (out.Failed()) return Io_Error(out, "write standard output", out.Error());
        return 0;
    }

    // The program's start-up settings: round to nearest even, no traps, no flags.
    vantrel::Establish_Float_Settings();
    if (options.worksheet_seed) {
        const vantrel::Worksheet_Request request{.seed = *options.worksheet_seed,
                                                 .count = options.worksheet_count,
                                                 .kinds = options.worksheet_kinds,
                                                 .level = options.worksheet_level};
        const auto tasks = vantrel::Make_Worksheet(request);
        // --json is tested first, so it decides the form even when --answers is given too.
        out.Text() = options.json      ? vantrel::Worksheet_Json(tasks)
                     : options.answers ? vantrel::Answer_Key_Text(request, tasks)
                                       : vantrel::Worksheet_Text(request, tasks);
        out.Flush();
        if (out.Failed()) return Io_Error(out, "write standard output", out.Error());
        return 0;
    }
    // Settled before the reporter is built, because its constructor is handed the separator.
    if (options.separator) {
        vantrel::Set_Decimal_Separator(*options.separator);
    } else {
        vantrel::Read_Decimal_Separator();
    }

    Word_Reporter reporter(out, options.commands, options.raw, vantrel::Decimal_Separator());
    reporter.Set_Extra_Output({.typed_values = options.value,
                               .details = options.details && !options.raw,
                               .steps = options.steps && !options.raw,
                               .json = options.json});
    // Standard input is read only when no word or link was given as an argument.
    if (!options.words.empty()) {
        for (const Word_Argument& word : options.words) {
            if (word.link) {
                reporter.Report_Link(word.text, {"argument", word.position});
            } else {
                reporter.Report_Token(word.text, {"argument", word.position});
            }
            // After a failed write the buffer drops its text, so further reports would be wasted
            // work; the exit status is settled after the final Flush().
            if (out.Failed()) break;
        }
    } else {
        Line_Reader reader(STDIN_FILENO, Flush_Output, &out);
        Line_Reader::Line line;
        long number = 0;
        while (!out.Failed() && reader.Next(line)) {
            ++number;
            if (line.too_long) {
                reporter.Report_Too_Long_Line(line.text, {"line", number});
            } else if (!vantrel::Trim_Blanks(line.text).empty()) {
                reporter.Report_Token(line.text, {"line", number});
            }
        }
        // Returning before the last Flush() leaves no report behind in the buffer, since Fill()
        // calls Flush_Output() just before the read that failed.
        if (reader.Error() != 0) return Io_Error(out, "read standard input", reader.Error());
    }
    out.Flush();
    if (out.Failed()) return Io_Error(out, "write standard output", out.Error());

    // Tested before failed commands so that 2 wins over 1 when both happened.
    if (reporter.Saw_Bad_Word()) return kExit_Bad_Input;
    if (reporter.Saw_Failed_Command()) return kExit_Command_Failed;
    return 0;
}
