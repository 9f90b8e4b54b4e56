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

Json Flags_Json(unsigned flags) {
    Json names = Json::array();
    for (const std::string_view name : Flag_Names(flags)) names.push_back(name);
    return names;
}

Json Command_Json(const Command_Trace& trace) {
    return Json{{"name", trace.command->cli_name},
                {"failed", trace.failed},
                {"word", Hex_String(trace.after, 8)},
                {"flags", Flags_Json(trace.flags)}};
}

Json Lab_Json(const Lab_Trace& trace) {
    const Lab_Result& result = trace.result;
    Json operands = Json::array({Hex_String(trace.y, 8)});
    if (Lab_Operand_Count(trace.operation) == 2) operands.push_back(Hex_String(trace.z, 8));
    Json object{{"name", Lab_Operation_Name(trace.operation)},
                {"failed", false},
                {"word", Hex_String(result.word, 8)},
                {"flags", Flags_Json(result.flags)},
                {"operands", std::move(operands)}};
    if (result.exact) {
        object["exact_num"] =
            (result.exact->negative ? "-" : "") + result.exact->numerator.Decimal();
        object["exact_den"] = result.exact->denominator.Decimal();
    } else {
        object["exact_num"] = nullptr;
        object["exact_den"] = nullptr;
    }
    if (result.direction) {
        object["direction"] = *result.direction == Rounding_Direction::Up     ? "up"
                              : *result.direction == Rounding_Direction::Down ? "down"
                                                                              : "exact";
    } else {
        object["direction"] = nullptr;
    }
    object["error_ulps"] = result.error_ulps ? Json(*result.error_ulps) : Json(nullptr);
    object["cancelled_bits"] = result.cancelled_bits ? Json(*result.cancelled_bits) : Json(nullptr);
    return object;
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
        for (const Step_Trace& step : *word.commands) {
            commands.push_back(step.lab ? Lab_Json(*step.lab) : Command_Json(step.command));
        }
        object["commands"] = std::move(commands);
    }
    if (word.steps != nullptr) object["steps"] = *word.steps;
    object["link"] = word.link;
    if (word.lab) object["lab"] = *word.lab;
    // Every Windows-1252 byte has a code point, so the lines are valid UTF-8 for dump().
    out += object.dump();
    out += '\n';
}

}  // namespace vantrel::tool
