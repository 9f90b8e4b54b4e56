// The functions the page calls: run a command of the command table, flip a
// bit, set a typed value, and build the report and the details, all straight
// on the page's 32 cells.
//
// Strings come back as pointers to UTF-8 text (or, for the saved file, to
// Windows-1252 bytes) that stay valid until the next call of the same kind.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_separator.h"
#include "core/report.h"
#include "core/typed_value.h"
#include "core/value_preview.h"
#include "core/windows1252.h"
#include "core/word_details.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"
#include "web/cell_caption_store.h"

namespace {

using vantrel::Bit_Strip;
using vantrel::web::Cell_Caption_Store;

Bit_Strip& Strip() {
    static Cell_Caption_Store cells;
    static Bit_Strip strip(cells);
    return strip;
}

std::string& Text_Buffer() {
    static std::string text;
    return text;
}

// The last float command run, for the details: the command and the words
// it took, never the current word (that lives in the cells).
std::optional<vantrel::Command_Trace>& Last_Float_Command() {
    static std::optional<vantrel::Command_Trace> trace;
    return trace;
}

const char* Joined_Lines(const std::vector<std::string>& lines) {
    std::string& text = Text_Buffer();
    text.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += '\n';
        text += lines[i];
    }
    return text.c_str();
}

vantrel::Report& Last_Report() {
    static vantrel::Report report;
    return report;
}

const char* Kind_Name(vantrel::Command_Kind kind) {
    using K = vantrel::Command_Kind;
    switch (kind) {
        case K::Float_Preset:
            return "float preset";
        case K::Float_Operation:
            return "float operation";
        case K::Integer_Preset:
            return "integer preset";
        case K::Integer_Operation:
            return "integer operation";
        case K::Digit:
            return "digit";
        case K::Colour_Preset:
            return "colour preset";
        case K::Conversion:
            return "conversion";
    }
    return "";
}

// The typed text as the page passes it: `length` UTF-8 bytes at `typed`, so
// that a NUL inside it is read (and refused) like any other character.
// The page's decimal separator is taken as a point too.
vantrel::Typed_Value Parse_Typed(const char* typed, int length) {
    return vantrel::Parse_Typed_Value(
        std::string_view(typed, static_cast<std::size_t>(length < 0 ? 0 : length)),
        {.decimal_separator = vantrel::Decimal_Separator()});
}

}  // namespace

extern "C" {

// The command table as JSON: [{"handler":..,"name":..,"kind":..}, ...] in
// table order; the index is what vantrel_run takes. All names are ASCII.
EMSCRIPTEN_KEEPALIVE const char* vantrel_commands() {
    std::string& json = Text_Buffer();
    json = "[";
    for (const vantrel::Command& command : vantrel::Commands()) {
        if (json.size() > 1) json += ',';
        json += "{\"handler\":\"";
        json += command.handler;
        json += "\",\"name\":\"";
        json += command.cli_name;
        json += "\",\"kind\":\"";
        json += Kind_Name(command.kind);
        json += "\"}";
    }
    json += ']';
    return json.c_str();
}

// 1 when the command changed (or kept) the word, 0 when it failed and left it.
EMSCRIPTEN_KEEPALIVE int vantrel_run(int index) {
    const auto commands = vantrel::Commands();
    if (index < 0 || index >= static_cast<int>(commands.size())) return 0;
    const vantrel::Command& command = commands[index];
    if (!vantrel::Is_Float_Command(command.kind)) return command.run(Strip()) ? 1 : 0;
    Last_Float_Command() = vantrel::Run_Traced(command, Strip());
    return Last_Float_Command()->failed ? 0 : 1;
}

// What the typed UTF-8 text would give, as the Enter Value prompt previews
// it: the lines of the preview, or the reason the text is no value.
EMSCRIPTEN_KEEPALIVE const char* vantrel_value_preview(const char* typed, int length) {
    return Joined_Lines(vantrel::Value_Preview(Parse_Typed(typed, length)));
}

// 1 when the typed text is a value: the prompt's OK is enabled.
EMSCRIPTEN_KEEPALIVE int vantrel_is_value(const char* typed, int length) {
    return Parse_Typed(typed, length).ok ? 1 : 0;
}

// Sets the word to the typed text's value: 1, or 0 (word kept) when it is none.
EMSCRIPTEN_KEEPALIVE int vantrel_enter_value(const char* typed, int length) {
    const vantrel::Typed_Value value = Parse_Typed(typed, length);
    if (!value.ok) return 0;
    Strip().Set_Integer(value.word);
    return 1;
}

// The details of the cells' word, then the last float command's line.
EMSCRIPTEN_KEEPALIVE const char* vantrel_details() {
    std::vector<std::string> lines =
        vantrel::Details_Lines(vantrel::Details_Of(Strip().Get_Integer()));
    const auto& last = Last_Float_Command();
    lines.push_back(vantrel::Last_Command_Line(last ? &*last : nullptr));
    return Joined_Lines(lines);
}

// The error box's text of a float command, lines separated by "\n".
EMSCRIPTEN_KEEPALIVE const char* vantrel_error_text(int index) {
    const auto commands = vantrel::Commands();
    std::string& text = Text_Buffer();
    text.clear();
    if (index < 0 || index >= static_cast<int>(commands.size())) return text.c_str();
    for (const char ch : vantrel::Error_Box_Text(commands[index].reason)) {
        text += ch == '\r' ? '\n' : ch;
    }
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void vantrel_toggle_bit(int n) {
    if (n >= 0 && n < 32) Strip().Toggle_Bit(n);
}

// Builds the report from the cells; its lines in UTF-8, separated by "\n".
EMSCRIPTEN_KEEPALIVE const char* vantrel_report() {
    vantrel::Report& report = Last_Report();
    vantrel::Build_Report(Strip(), report, vantrel::Decimal_Separator());
    std::string& text = Text_Buffer();
    text.clear();
    for (int i = 0; i < report.line_count; ++i) {
        if (i > 0) text += '\n';
        vantrel::Append_Utf8_From_Windows1252(text, report.Line(i));
    }
    return text.c_str();
}

// The swatch of the last report: 0xRRGGBB, plus 0x1000000 for white text.
EMSCRIPTEN_KEEPALIVE int vantrel_swatch() {
    const vantrel::Swatch& swatch = Last_Report().swatch;
    return (swatch.white_text ? 0x1000000 : 0) | (swatch.red << 16) | (swatch.green << 8) |
           swatch.blue;
}

// The saved file's bytes for the cells' word (Windows-1252, CR LF); their
// count by vantrel_saved_file_size.
EMSCRIPTEN_KEEPALIVE const char* vantrel_saved_file() {
    vantrel::Report& report = Last_Report();
    vantrel::Build_Report(Strip(), report, vantrel::Decimal_Separator());
    std::string& bytes = Text_Buffer();
    bytes.clear();
    vantrel::Append_Report_Text(bytes, report);
    return bytes.data();
}

EMSCRIPTEN_KEEPALIVE int vantrel_saved_file_size() {
    return static_cast<int>(Text_Buffer().size());
}

// The browser's decimal separator, one byte.
EMSCRIPTEN_KEEPALIVE void vantrel_set_separator(int separator) {
    vantrel::Set_Decimal_Separator(static_cast<char>(separator));
}

}  // extern "C"
