// The functions the page calls: the word's state over the page's 32 cells:
// run a command of the command table (by its index), flip a bit, set a
// typed value, undo and redo; the report and the details of the word. (The
// model the page draws, menus, tool bar, schemes and texts, the command table
// and the zero word's report are in the page itself, as model_json_print.cpp
// writes them.)
//
// Strings come back as pointers to UTF-8 text (or, for the saved file, to
// Windows-1252 bytes) that stay valid until the next call of the same kind.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/decimal_separator.h"
#include "core/report.h"
#include "core/typed_value.h"
#include "core/value_preview.h"
#include "core/word_details.h"
#include "model/colour_schemes.h"
#include "model/lab_preview.h"
#include "model/link_codec.h"
#include "model/link_failure_text.h"
#include "model/model_json.h"
#include "model/practice_session.h"
#include "model/window_link.h"
#include "model/word_state.h"
#include "ops/bit_number.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"
#include "web/cell_caption_store.h"
#include "web/page_data.h"

namespace {

using vantrel::Bit_Strip;
using vantrel::web::Cell_Caption_Store;

vantrel::model::Word_State& State() {
    static Cell_Caption_Store cells;
    static vantrel::model::Word_State state(cells);
    return state;
}

const Bit_Strip& Strip() {
    return State().Strip();
}

std::string& Text_Buffer() {
    static std::string text;
    return text;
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

// The browser's decimal separator, one byte ('.' for any other). The body is
// JavaScript, which clang-format would respace.
// clang-format off
EM_JS(int, Browser_Decimal_Separator, (), {
    const parts = new Intl.NumberFormat().formatToParts(1.5);
    const separator = (parts.find(part => part.type === "decimal") || {}).value || ".";
    return separator.length === 1 && separator.charCodeAt(0) < 256 ? separator.charCodeAt(0) : 46;
});
// clang-format on

// The browser is asked for its separator when a text first depends on it:
// the first use of its number formatting costs the page's start tens of
// milliseconds, and the report it opens on (the zero word's) has none.
// Every call that may show or read a decimal value learns it first.
bool g_separator_known = false;

void Learn_Separator() {
    if (g_separator_known) return;
    vantrel::Set_Decimal_Separator(static_cast<char>(Browser_Decimal_Separator()));
    g_separator_known = true;
}

char Page_Separator() {
    Learn_Separator();
    return vantrel::Decimal_Separator();
}

// The cells' word's report. While the separator is not known, a report that
// is the same with a point and with a comma has none, and needs none.
void Build_Page_Report(vantrel::Report& report) {
    if (!g_separator_known) {
        vantrel::Build_Report(Strip(), report, '.');
        static vantrel::Report with_comma;
        vantrel::Build_Report(Strip(), with_comma, ',');
        if (with_comma.lines == report.lines) return;
    }
    vantrel::Build_Report(Strip(), report, Page_Separator());
}

// The typed text as the page passes it: `length` UTF-8 bytes at `typed`, so
// that a NUL inside it is read (and refused) like any other character.
// The page's decimal separator is taken as a point too.
vantrel::Typed_Value Parse_Typed(const char* typed, int length) {
    return vantrel::Parse_Typed_Value(
        std::string_view(typed, static_cast<std::size_t>(length < 0 ? 0 : length)),
        {.decimal_separator = Page_Separator()});
}

std::string_view Text_Of(const char* text, int length) {
    return {text, static_cast<std::size_t>(length < 0 ? 0 : length)};
}

// The lab's preview of operation `operation` (0..4, ops/lab_operation.h) on
// the cells' word; a bad operation number is none.
std::optional<vantrel::model::Lab_Preview> Lab_Preview_Of(int operation, const char* y,
                                                          int y_length, const char* z,
                                                          int z_length) {
    if (operation < 0 || operation > static_cast<int>(vantrel::Lab_Operation::Fused_Multiply_Add))
        return std::nullopt;
    return vantrel::model::Preview_Lab(static_cast<vantrel::Lab_Operation>(operation),
                                       State().Word(), Text_Of(y, y_length), Text_Of(z, z_length),
                                       Page_Separator());
}

// The parts of the page's link that the page does not show itself (the lab
// until it is opened, embed, zoom): kept from the link it opened, so that the
// address it keeps up to date still carries them.
vantrel::model::Link_State& Page_Link() {
    static vantrel::model::Link_State link;
    return link;
}

const char* Bool_Text(bool value) {
    return value ? "true" : "false";
}

// Help, Practice...: the page's run, for as long as the page is open.
std::optional<vantrel::model::Practice_Session>& Practice() {
    static std::optional<vantrel::model::Practice_Session> run;
    return run;
}

// '"kind":4,"level":1,"seed":"7"' (the seed null for a fresh run): the kind
// and level by their indices, the seed in decimal, which a JavaScript number could not hold.
void Append_Practice_Choice(std::string& json, vantrel::Exercise_Kind kind,
                            vantrel::Exercise_Level level, std::optional<std::uint64_t> seed) {
    json += "\"kind\":" + std::to_string(static_cast<int>(kind));
    json += ",\"level\":" + std::to_string(static_cast<int>(level));
    json += ",\"seed\":";
    if (seed) {
        vantrel::model::Append_Json_String(json, std::to_string(*seed));
    } else {
        json += "null";
    }
}

// The run as the practice panel shows it:
// {"kind":4,"level":1,"seed":"7","status":"Task 1. Streak: 0.","question":"...",
//  "verdict":null or "...","right":false,"solved":false,"steps":"...","can_show":true}
const char* Practice_Json() {
    std::string& json = Text_Buffer();
    const vantrel::model::Practice_Session& run = *Practice();
    const vantrel::model::Practice_Choice& choice = run.Choice();
    json = '{';
    Append_Practice_Choice(json, choice.kind, choice.level, choice.seed);
    json += ",\"status\":";
    vantrel::model::Append_Json_String(json, run.Status_Text());
    json += ",\"question\":";
    vantrel::model::Append_Json_String(json, run.Task().question);
    json += ",\"verdict\":";
    if (run.Last_Verdict()) {
        vantrel::model::Append_Json_String(json, run.Last_Verdict()->text);
    } else {
        json += "null";
    }
    json += ",\"right\":";
    json += Bool_Text(run.Last_Verdict() && run.Last_Verdict()->right);
    json += ",\"solved\":";
    json += Bool_Text(run.Solved());
    json += ",\"steps\":";
    std::string steps;
    for (const std::string& line : run.Shown_Steps()) {
        if (!steps.empty()) steps += '\n';
        steps += line;
    }
    vantrel::model::Append_Json_String(json, steps);
    json += ",\"can_show\":";
    json += Bool_Text(run.Word_To_Show().has_value());
    json += '}';
    return json.c_str();
}

// {"read_any":..,"scheme":"Floating_Point","details":..,"steps":..,"lab":"add=0.2"|null,
//  "practice":{"kind":..,"level":..,"seed":"7"|null}|null,
//  "embed":..,"zoom_fit":..,"zoom_percent":..,"failure":"ERROR..."|""}
std::string Decoded_Json(const vantrel::model::Decoded_Link& decoded) {
    const vantrel::model::Link_State& state = decoded.state;
    std::string json = "{\"read_any\":";
    json += Bool_Text(decoded.read_any);
    json += ",\"scheme\":";
    vantrel::model::Append_Json_String(json, vantrel::model::Scheme_Name(state.scheme));
    json += ",\"details\":";
    json += Bool_Text(state.details);
    json += ",\"steps\":";
    json += Bool_Text(state.steps);
    json += ",\"lab\":";
    if (state.lab) {
        vantrel::model::Append_Json_String(json, vantrel::model::Lab_Spelling(*state.lab));
        json += ",\"lab_operation\":";
        json += std::to_string(static_cast<int>(state.lab->operation));
        json += ",\"lab_y\":";
        vantrel::model::Append_Json_String(json, state.lab->y);
        json += ",\"lab_z\":";
        vantrel::model::Append_Json_String(json, state.lab->z);
    } else {
        json += "null";
    }
    json += ",\"practice\":";
    if (state.practice) {
        json += '{';
        Append_Practice_Choice(json, state.practice->kind, state.practice->level,
                               state.practice->seed);
        json += '}';
    } else {
        json += "null";
    }
    json += ",\"embed\":";
    json += Bool_Text(state.embed);
    json += ",\"zoom_fit\":";
    json += Bool_Text(state.zoom.fit);
    json += ",\"zoom_percent\":";
    json += std::to_string(state.zoom.percent);
    json += ",\"failure\":";
    vantrel::model::Append_Json_String(json, vantrel::model::Link_Failure_Text(decoded));
    json += '}';
    return json;
}

}  // namespace

extern "C" {

// 1 when the command changed (or kept) the word, 0 when it failed and left it.
EMSCRIPTEN_KEEPALIVE int vantrel_run(int index) {
    Learn_Separator();
    const auto commands = vantrel::Commands();
    if (index < 0 || index >= static_cast<int>(commands.size())) return 0;
    return State().Run(commands[index]).failed ? 0 : 1;
}

// What the typed UTF-8 text would give, as the Enter Value prompt previews
// it: the lines of the preview, or the reason the text is no value.
EMSCRIPTEN_KEEPALIVE const char* vantrel_value_preview(const char* typed, int length) {
    Learn_Separator();
    return Joined_Lines(vantrel::Value_Preview(Parse_Typed(typed, length)));
}

// 1 when the typed text is a value: the prompt's OK is enabled.
EMSCRIPTEN_KEEPALIVE int vantrel_is_value(const char* typed, int length) {
    Learn_Separator();
    return Parse_Typed(typed, length).ok ? 1 : 0;
}

// Sets the word to the typed text's value: 1, or 0 (word kept) when it is none.
EMSCRIPTEN_KEEPALIVE int vantrel_enter_value(const char* typed, int length) {
    Learn_Separator();
    const vantrel::Typed_Value value = Parse_Typed(typed, length);
    if (!value.ok) return 0;
    State().Set_Typed_Word(std::string_view(typed, static_cast<std::size_t>(length)), value);
    return 1;
}

// The details of the cells' word, then the last float command's line.
EMSCRIPTEN_KEEPALIVE const char* vantrel_details() {
    Learn_Separator();
    std::vector<std::string> lines =
        vantrel::Details_Lines(vantrel::Details_Of(Strip().Get_Integer()));
    lines.push_back(State().Last_Float_Line());
    return Joined_Lines(lines);
}

// Edit, Operate...: the preview's lines, or why an operand is none.
EMSCRIPTEN_KEEPALIVE const char* vantrel_lab_preview(int operation, const char* y, int y_length,
                                                     const char* z, int z_length) {
    Learn_Separator();
    const auto preview = Lab_Preview_Of(operation, y, y_length, z, z_length);
    if (!preview) return Joined_Lines({"no such operation"});
    return preview->ok ? Joined_Lines(preview->lines) : Joined_Lines({preview->error});
}

// OK of Edit, Operate...: the result becomes the word, one step. 1, or 0 when
// an operand is none (the word kept).
EMSCRIPTEN_KEEPALIVE int vantrel_run_lab(int operation, const char* y, int y_length, const char* z,
                                         int z_length) {
    Learn_Separator();
    const auto preview = Lab_Preview_Of(operation, y, y_length, z, z_length);
    if (!preview || !preview->ok) return 0;
    State().Run_Lab(static_cast<vantrel::Lab_Operation>(operation), preview->y, preview->z);
    return 1;
}

// The Steps view's lines: how the word encodes its value, how the last typed
// value became it, how the last float command got it.
EMSCRIPTEN_KEEPALIVE const char* vantrel_steps() {
    Learn_Separator();
    return Joined_Lines(State().Steps());
}

// The error box's text of a float command, lines separated by "\n".
EMSCRIPTEN_KEEPALIVE const char* vantrel_error_text(int index) {
    Learn_Separator();
    const auto commands = vantrel::Commands();
    std::string& text = Text_Buffer();
    text.clear();
    if (index < 0 || index >= static_cast<int>(commands.size())) return text.c_str();
    for (const char ch : vantrel::Error_Box_Text(commands[index].reason)) {
        text += ch == '\r' ? '\n' : ch;
    }
    return text.c_str();
}

// A click on bit n's cell, or Toggle Bit n: one step.
EMSCRIPTEN_KEEPALIVE void vantrel_toggle_bit(int n) {
    if (n >= 0 && n < 32) State().Toggle_Bit(n);
}

// Edit, Undo and Redo: 1 when the word changed, 0 when there was no step.
EMSCRIPTEN_KEEPALIVE int vantrel_undo() {
    return State().Undo() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int vantrel_redo() {
    return State().Redo() ? 1 : 0;
}

// 1 when there is a step to undo, plus 2 when there is one to redo.
EMSCRIPTEN_KEEPALIVE int vantrel_history() {
    return (State().Can_Undo() ? 1 : 0) | (State().Can_Redo() ? 2 : 0);
}

// The bit number typed into the Toggle Bit prompt: 0..31, or -1 when it is
// none (vantrel_bit_number_reason then says why).
EMSCRIPTEN_KEEPALIVE int vantrel_bit_number(const char* typed) {
    const vantrel::Bit_Number_Reading reading = vantrel::Read_Bit_Number(typed);
    return reading.bit ? *reading.bit : -1;
}

EMSCRIPTEN_KEEPALIVE const char* vantrel_bit_number_reason(const char* typed) {
    std::string& text = Text_Buffer();
    text = vantrel::Read_Bit_Number(typed).reason;
    return text.c_str();
}

// Learns the browser's separator ahead of need: the page calls this once
// its first frame is shown.
EMSCRIPTEN_KEEPALIVE void vantrel_learn_separator() {
    Learn_Separator();
}

// Builds the report from the cells; its lines in UTF-8, separated by "\n".
EMSCRIPTEN_KEEPALIVE const char* vantrel_report() {
    vantrel::Report& report = Last_Report();
    Build_Page_Report(report);
    std::string& text = Text_Buffer();
    text = vantrel::web::Report_Utf8(report);
    return text.c_str();
}

// The swatch of the last report: 0xRRGGBB, plus 0x1000000 for white text.
EMSCRIPTEN_KEEPALIVE int vantrel_swatch() {
    return vantrel::web::Swatch_Code(Last_Report().swatch);
}

// The saved file's bytes for the cells' word (Windows-1252, CR LF); their
// count by vantrel_saved_file_size.
EMSCRIPTEN_KEEPALIVE const char* vantrel_saved_file() {
    vantrel::Report& report = Last_Report();
    Build_Page_Report(report);
    std::string& bytes = Text_Buffer();
    bytes.clear();
    vantrel::Append_Report_Text(bytes, report);
    return bytes.data();
}

EMSCRIPTEN_KEEPALIVE int vantrel_saved_file_size() {
    return static_cast<int>(Text_Buffer().size());
}

// Opens the link (or, with `value_or_link`, a typed value or a link pasted
// into Open Link) in `length` UTF-8 bytes at `text`: its word becomes the
// word (at the start, `as_step` 0, with no step to undo), unless nothing of
// it could be read. Returns what the page must show of it as JSON
// (Decoded_Json above); "failure" is the message box text, "" when all of it
// was read.
EMSCRIPTEN_KEEPALIVE const char* vantrel_open_link(const char* text, int length, int as_step,
                                                   int value_or_link) {
    Learn_Separator();
    const std::string_view link(text, static_cast<std::size_t>(length < 0 ? 0 : length));
    const vantrel::model::Decoded_Link decoded = value_or_link != 0
                                                     ? vantrel::model::Decode_Value_Or_Link(link)
                                                     : vantrel::model::Decode_Link(link);
    if (decoded.read_any) {
        const vantrel::model::Link_State& state = decoded.state;
        vantrel::model::Word_State& word_state = State();
        if (state.typed) {
            const vantrel::Typed_Value value = vantrel::Parse_Typed_Value(*state.typed);
            if (as_step == 0) {
                word_state.Start_At_Typed(*state.typed, value);
            } else {
                word_state.Set_Typed_Word(*state.typed, value);
            }
        } else if (as_step == 0) {
            word_state.Start_At(state.word);
        } else {
            word_state.Set_Word(state.word);
        }
        Page_Link() = state;
    }
    std::string& json = Text_Buffer();
    json = Decoded_Json(decoded);
    return json.c_str();
}

// The page's link now: `base` (the page's address without its fragment, or
// "" for the fragment alone) with the word, the scheme named `scheme`
// ("Floating_Point"), the open views and what the opened link carried beside.
EMSCRIPTEN_KEEPALIVE const char* vantrel_link(const char* base, const char* scheme, int details,
                                              int steps, int practice) {
    vantrel::model::Link_State views = Page_Link();
    for (const vantrel::model::Colour_Scheme each : vantrel::model::kColour_Schemes) {
        if (vantrel::model::Scheme_Name(each) == scheme) views.scheme = each;
    }
    views.details = details != 0;
    views.steps = steps != 0;
    views.practice.reset();
    if (practice != 0 && Practice()) {
        const vantrel::model::Practice_Choice& choice = Practice()->Choice();
        views.practice = vantrel::model::Practice_Request{choice.kind, choice.level, choice.seed};
    }
    std::string& text = Text_Buffer();
    text = vantrel::model::Link_Address(base, vantrel::model::Window_Link_State(views, State()));
    return text.c_str();
}

// Help, Practice...: a new run of kind and level (their indices) from the
// decimal `seed`; each call returns the run as Practice_Json shows it.
EMSCRIPTEN_KEEPALIVE const char* vantrel_practice_start(int kind, int level, const char* seed) {
    Learn_Separator();
    Practice().emplace(vantrel::model::Practice_Choice{static_cast<vantrel::Exercise_Kind>(kind),
                                                       static_cast<vantrel::Exercise_Level>(level),
                                                       std::strtoull(seed, nullptr, 10)});
    return Practice_Json();
}

EMSCRIPTEN_KEEPALIVE const char* vantrel_practice_state() {
    Learn_Separator();
    return Practice() ? Practice_Json() : "null";
}

// The answer in `length` UTF-8 bytes at `answer`.
EMSCRIPTEN_KEEPALIVE const char* vantrel_practice_check(const char* answer, int length) {
    Learn_Separator();
    Practice()->Check(std::string_view(answer, static_cast<std::size_t>(length < 0 ? 0 : length)));
    return Practice_Json();
}

EMSCRIPTEN_KEEPALIVE const char* vantrel_practice_next() {
    Learn_Separator();
    Practice()->Next();
    return Practice_Json();
}

// "Show in Window": 1 when the word was set (one step), 0 when there is none to show yet.
EMSCRIPTEN_KEEPALIVE int vantrel_practice_show() {
    Learn_Separator();
    return Practice() && vantrel::model::Show_In_Window(*Practice(), State()) ? 1 : 0;
}

}  // extern "C"
