/*
 * Turns the command table and a computed report into text for the page. Start_Json drives the
 * rest: it builds the report for a zero strip, converts its lines to UTF-8, packs its swatch into
 * an integer and joins these with the table in one JSON object. The functions keep no state
 * between calls.
 */
#include "web/page_data.h"

#include "core/bit_strip.h"
#include "core/caption_store.h"
#include "core/windows1252.h"
#include "model/model_json.h"
#include "ops/command_table.h"

namespace vantrel::web {

namespace {

const char* Kind_Name(Command_Kind kind) {
    using K = Command_Kind;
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
    // Reached only by a value outside the cases above, which then gets an empty kind in the JSON.
    return "";
}

// [{"handler":..,"name":..,"kind":..}, ...] in table order; a command's
// index is what the module's vantrel_run takes. All names are ASCII.
std::string Command_Table_Json() {
    std::string json = "[";
    for (const Command& command : Commands()) {
        // A size of 1 means only the bracket is there, so the first entry gets no comma.
        if (json.size() > 1) json += ',';
        json += "{\"handler\":\"";
        // Appended without escaping, so a quote or backslash here would break the JSON.
        json += command.handler;
        json += "\",\"name\":\"";
        json += command.cli_name;
        json += "\",\"kind\":\"";
        json += Kind_Name(command.kind);
        json += "\"}";
    }
    json += ']';
    return json;
}

}  // namespace

std::string Report_Utf8(const Report& report) {
    std::string text;
    for (int i = 0; i < report.line_count; ++i) {
        if (i > 0) text += '\n';
        Append_Utf8_From_Windows1252(text, report.Line(i));
    }
    return text;
}

int Swatch_Code(const Swatch& swatch) {
    // Channels must stay within 0 to 255 or they spill into neighbouring bits; red 255, green 128,
    // blue 0 with dark text gives 0xFF8000.
    return (swatch.white_text ? 0x1000000 : 0) | (swatch.red << 16) | (swatch.green << 8) |
           swatch.blue;
}

std::string Start_Json() {
    Array_Caption_Store cells;
    const Bit_Strip zero(cells);
    Report report;
    Build_Report(zero, report, '.');
    Report with_comma;
    Build_Report(zero, with_comma, ',');
    // The page shows this report before it knows the browser's separator.
    if (with_comma.lines != report.lines) return "";
    std::string json = "{\"commands\":" + Command_Table_Json() + ",\"report\":";
    // Unlike the table's names, the report holds line breaks, which JSON strings must escape.
    model::Append_Json_String(json, Report_Utf8(report));
    json += ",\"swatch\":" + std::to_string(Swatch_Code(report.swatch)) + '}';
    return json;
}

}  // namespace vantrel::web
