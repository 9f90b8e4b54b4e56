#include "tools/word_json.h"

#include <nlohmann/json.hpp>

#include "core/number_texts.h"
#include "core/windows1252.h"
#include "core/word_details.h"

namespace vantrel::tool {

namespace {

// Keys in the order they are documented.
using Json = nlohmann::ordered_json;

Json Hex_Or_Null(const std::optional<std::uint32_t>& word) {
    return word ? Json(Hex_String(*word, 8)) : Json(nullptr);
}

}  // namespace

void Append_Json_Line(std::string& out, const Json_Word& word) {
    const Word_Details details = Details_Of(word.word);
    Json object;
    object["word"] = Hex_String(word.word, 8);
    Json lines = Json::array();
    for (int i = 0; i < word.report->line_count; ++i) {
        std::string line;
        Append_Utf8_From_Windows1252(line, word.report->Line(i));
        lines.push_back(std::move(line));
    }
    object["report"] = std::move(lines);
    object["exact"] = details.exact;
    object["shortest"] = details.shortest;
    object["next_up"] = Hex_Or_Null(details.next_up);
    object["next_down"] = Hex_Or_Null(details.next_down);
    object["ulp"] = details.ulp ? Json(*details.ulp) : Json(nullptr);
    object["half_high"] = details.half_high;
    object["half_low"] = details.half_low;
    object["bfloat16"] = details.bfloat16;
    object["bytes_in_memory"] = details.bytes_in_memory;
    if (word.typed) {
        object["typed"] = std::string(*word.typed);
        const std::optional<Rounding_Error> error = Rounding_Error_Of(*word.typed_value);
        if (error) {
            object["rounding_error"] = error->absolute;
        } else {
            // Words, integers and characters are taken as they are; a NaN has no error.
            object["rounding_error"] = Is_Nan_Word(word.typed_value->word) &&
                                               word.typed_value->form == Typed_Form::Decimal_Real
                                           ? Json(nullptr)
                                           : Json("0");
        }
    }
    if (word.commands != nullptr) {
        Json commands = Json::array();
        for (const Command_Trace& trace : *word.commands) {
            Json flags = Json::array();
            for (const std::string_view name : Flag_Names(trace.flags)) flags.push_back(name);
            commands.push_back(Json{{"name", trace.command->cli_name},
                                    {"failed", trace.failed},
                                    {"word", Hex_String(trace.after, 8)},
                                    {"flags", std::move(flags)}});
        }
        object["commands"] = std::move(commands);
    }
    if (word.steps != nullptr) object["steps"] = *word.steps;
    // Every Windows-1252 byte has a code point, so the lines are valid UTF-8 for dump().
    out += object.dump();
    out += '\n';
}

}  // namespace vantrel::tool
