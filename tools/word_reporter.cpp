/*
 * Carries one input at a time, a hex word, a typed value or a link, from its text to its output.
 * Report_Token or Report_Link sets state_, link_ and word_was_typed_, then Run_Commands changes
 * the word in state_ and fills traces_, and Append_Report reads them all, so the stages must run
 * in this order. A refused token skips the last two and goes to Report_Bad_Word. Reports collect
 * in the output buffer, while messages go straight to standard error. The two saw_ flags stay set
 * once raised.
 */
#include "tools/word_reporter.h"

#include <unistd.h>

#include <string>

#include "core/number_texts.h"
#include "core/text_scan.h"
#include "core/windows1252.h"
#include "core/word_details.h"
#include "model/page_address.h"
#include "model/word_steps.h"
#include "tools/word_json.h"
#include "tools/word_parser.h"

namespace vantrel::tool {

namespace {

void Append_Place(std::string& text, Input_Place place) {
    text += place.kind;
    text += ' ';
    Append_Decimal(text, place.number);
}

}  // namespace

void Write_Diagnostic(Output_Buffer& out, std::string_view text) {
    out.Flush();
    while (!text.empty()) {
        // write() may take only part of the text, so the loop goes on with what is left.
        const ssize_t written = ::write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) return;  // nowhere left to complain to
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

// The reporter keeps a reference to the buffer and a view of the steps, so both must outlive it.
Word_Reporter::Word_Reporter(Output_Buffer& out, std::span<const Apply_Step> commands, bool raw,
                             char separator)
    : out_(out), commands_(commands), raw_(raw), separator_(separator) {}

void Word_Reporter::Report_Token(std::string_view token, Input_Place place) {
    if (extra_.typed_values) {
        // typed_ points into the caller's token, so those bytes must stay in place until
        // Append_Report has used them.
        typed_ = Trim_Blanks(token);
        // Enter Value's rules, with the report's decimal separator taken as a point too.
        typed_value_ = Parse_Typed_Value(typed_, {.decimal_separator = separator_});
        if (!typed_value_.ok) {
            Report_Bad_Word(token, place, "is not a value (" + typed_value_.error + ")");
            return;
        }
        state_.Start_At(typed_value_.word);
        word_was_typed_ = true;
        link_ = model::Link_State{};
        link_.word = typed_value_.word;
        // A link reads its value with '.' alone: a text that needs the other separator
        // goes into the link as its word.
        if (separator_ == '.' || typed_.find(separator_) == std::string_view::npos ||
            Parse_Typed_Value(typed_).word == typed_value_.word) {
            link_.typed = std::string(typed_);
        }
        Run_Commands(place);
        Append_Report(token, place);
        out_.Flush_If_Full();
        return;
    }
    const std::optional<std::uint32_t> word = Parse_Word(token);
    if (!word) {
        Report_Bad_Word(token, place,
                        "is not a word (1 to 8 hexadecimal digits, optionally after 0x)");
        return;
    }
    state_.Start_At(*word);
    word_was_typed_ = false;
    link_ = model::Link_State{};
    link_.word = *word;
    Run_Commands(place);
    Append_Report(token, place);
    out_.Flush_If_Full();
}

void Word_Reporter::Report_Link(std::string_view link, Input_Place place) {
    model::Decoded_Link decoded = model::Decode_Link(link);
    for (const std::string& why : decoded.messages) {
        // The rest of the link still applies, and its word is reported.
        saw_bad_word_ = true;
        std::string message = "vantrel-report: ";
        Append_Place(message, place);
        message += ": link: ";
        message += why;
        message += '\n';
        Write_Diagnostic(out_, message);
    }
    link_ = std::move(decoded.state);
    state_.Start_At(link_.word);
    word_was_typed_ = link_.typed.has_value();
    if (word_was_typed_) {
        // typed_ is a view into link_.typed, so link_ must be in place before the view is taken
        // and keep that text until the report is written.
        typed_ = Trim_Blanks(*link_.typed);
        typed_value_ = Parse_Typed_Value(typed_);
    }
    Run_Commands(place);
    Append_Report(link, place);
    out_.Flush_If_Full();
}

void Word_Reporter::Report_Too_Long_Line(std::string_view prefix, Input_Place place) {
    Report_Bad_Word(prefix, place,
                    extra_.typed_values ? "is not a value (the line is longer than 4096 bytes)"
                                        : "is not a word (the line is longer than 4096 bytes)");
}

void Word_Reporter::Report_Bad_Word(std::string_view token, Input_Place place,
                                    std::string_view why) {
    saw_bad_word_ = true;
    std::string error = Quote_Token(token);
    error += ' ';
    error += why;
    // The error object enters the buffer before the message is written, because Write_Diagnostic
    // flushes the buffer: it then comes out after the earlier reports and ahead of its message.
    if (extra_.json) Append_Json_Error_Line(out_.Text(), place.number, error);
    std::string message = "vantrel-report: ";
    Append_Place(message, place);
    message += ": ";
    message += error;
    message += '\n';
    Write_Diagnostic(out_, message);
}

// Each step works on the word the step before it left on the strip, and adds one trace. A failed
// command does not end the run: the steps after it go on with the unchanged word.
void Word_Reporter::Run_Commands(Input_Place place) {
    // Steps and Append_Details search the traces from the end, so none of an earlier word may
    // remain.
    traces_.clear();
    for (const Apply_Step& step : commands_) {
        if (step.command == nullptr) {
            // IEEE 754's default results are results: a lab step never fails.
            Lab_Trace lab = Run_Lab_Traced(step.operation, state_.Word(), step.y, step.z);
            state_.Set_Word(lab.result.word);
            traces_.push_back({{}, std::move(lab)});
            continue;
        }
        const Command* command = step.command;
        traces_.push_back({state_.Run(*command), std::nullopt});
        if (!traces_.back().command.failed) continue;
        saw_failed_command_ = true;
        // A failed command leaves the word as it was: the strip still holds the word before it.
        std::string message = "vantrel-report: ";
        Append_Place(message, place);
        message += ": word ";
        Append_Hex(message, state_.Word(), 8);
        message += ": ";
        message += command->cli_name;
        message += " (";
        message += command->handler;
        message += ") failed\n";
        // A bare CR would send a terminal's cursor back over the line just written, so it becomes
        // a line feed.
        for (const char c : Error_Box_Text(command->reason)) message += c == '\r' ? '\n' : c;
        message += '\n';
        Write_Diagnostic(out_, message);
    }
}

void Word_Reporter::Append_Report(std::string_view token, Input_Place place) {
    Build_Report(state_.Strip(), report_, separator_);
    std::string& text = out_.Text();
    // JSON is tested first, so it wins over raw_. Both branches return early: details, steps as
    // text, the link's lab and the closing blank line follow only the UTF-8 report.
    if (extra_.json) {
        Json_Word word;
        word.word = state_.Word();
        word.report = &report_;
        if (word_was_typed_) {
            word.typed = typed_;
            word.typed_value = &typed_value_;
        }
        if (!commands_.empty()) word.commands = &traces_;
        // Declared outside the if because word.steps points to it until the line is written.
        std::vector<std::string> steps;
        if (extra_.steps) {
            steps = Steps();
            word.steps = &steps;
        }
        // The link of the word as reported: after --apply, of the word it came to.
        model::Link_State shown = link_;
        if (state_.Word() != shown.word) {
            // Only the copy changes, since typed_ may point into link_.typed and is still to be
            // written. If a typed 0.1 (3DCCCCCD) became 3DCCCCCE, the link names 3DCCCCCE and
            // drops the text.
            shown.word = state_.Word();
            shown.typed.reset();
        }
        word.link = model::Link_Address(model::Page_Address(), shown);
        if (link_.lab) word.lab = model::Lab_Spelling(*link_.lab);
        // On false the buffer is as it was, so the error object takes the place of the word's
        // line.
        if (!Append_Json_Line(text, word)) Report_Bad_Word(token, place, "is not valid UTF-8");
        return;
    }
    if (raw_) {
        Append_Report_Text(text, report_);
        return;
    }
    for (int i = 0; i < report_.line_count; ++i) {
        Append_Utf8_From_Windows1252(text, report_.Line(i));
        text += '\n';
    }
    if (extra_.details) Append_Details();
    if (extra_.steps) {
        for (const std::string& line : Steps()) {
            text += line;
            text += '\n';
        }
    }
    Append_Link_Lab();
    text += '\n';
}

// Hands on at most one step: the walk from the end stops at the last lab step or float command and
// passes over other commands. A float command that failed counts too, as its trace is kept.
std::vector<std::string> Word_Reporter::Steps() const {
    model::Steps_Input input;
    input.word = state_.Word();
    if (word_was_typed_) input.typed = model::Typed_Origin_Of(typed_, typed_value_);
    for (auto trace = traces_.rbegin(); trace != traces_.rend(); ++trace) {
        // A lab step's command.command is null, so this test has to come before the kind is read.
        if (trace->lab) {
            input.operation = model::Operation_Origin_Of(*trace->lab);
            break;
        }
        if (!Is_Float_Command(trace->command.command->kind)) continue;
        input.command = &trace->command;
        break;
    }
    return model::Word_Steps(input);
}

void Word_Reporter::Append_Link_Lab() {
    if (!link_.lab) return;
    std::string& text = out_.Text();
    text += "Link Lab --------------- ";
    text += model::Lab_Spelling(*link_.lab);
    text += " (";
    text += model::Lab_Formula(link_.lab->operation);
    text += "), opened, not applied\n";
}

void Word_Reporter::Append_Details() {
    std::string& text = out_.Text();
    for (const std::string& line : Details_Lines(Details_Of(state_.Word()))) {
        text += line;
        text += '\n';
    }
    // The last float command of --apply, as the window's details show it.
    for (auto trace = traces_.rbegin(); trace != traces_.rend(); ++trace) {
        // The same walk as in Steps, so both pick the same step; without a lab step or float
        // command no line is added.
        if (trace->lab) {
            text += Last_Command_Line(Lab_Trace_Text(*trace->lab));
            text += '\n';
            break;
        }
        if (!Is_Float_Command(trace->command.command->kind)) continue;
        text += Last_Command_Line(&trace->command);
        text += '\n';
        break;
    }
}

}  // namespace vantrel::tool
