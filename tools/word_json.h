// One word as one line of JSON (JSON Lines), for scripts:
//
//   {"word":"3DCCCCCD","report":[...],"exact":"0.100000001490116119384765625",
//    "shortest":"0.1","next_up":"3DCCCCCE","next_down":"3DCCCCCC","ulp":"0.0000000074...",
//    "half_high":"1.44921875","half_low":"-19.203125","bfloat16":"0.099609375",
//    "bytes_in_memory":"CD CC CC 3D"}
//
// With --value it adds "typed" and "rounding_error", with --apply "commands",
// with --steps "steps" (its lines, as strings). A lab step's object in
// "commands" also has "operands", "exact_num", "exact_den", "direction",
// "error_ulps" and "cancelled_bits":
//
//   {"name":"add","failed":false,"word":"4B800000","flags":["inexact"],
//    "operands":["3F800000"],"exact_num":"16777217","exact_den":"1",
//    "direction":"down","error_ulps":"-0.5","cancelled_bits":0}
//
// Then "link", the word's link ("#v1;w=3DCCCCCD", or its typed value,
// scheme, views), and for a --link with a lab "lab" ("add=0.2", not applied).
//
// An input that is refused gets an error object in its place, so output
// lines stay in step with the inputs:
//
//   {"input":3,"error":"\"xyz\" is not a word (1 to 8 hexadecimal digits, optionally after 0x)"}
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/report.h"
#include "core/typed_value.h"
#include "ops/float_flags.h"
#include "ops/lab_operation.h"

namespace vantrel::tool {

// One --apply command as it ran: a command of the table, or a lab step.
struct Step_Trace {
    Command_Trace command;  // command.command is null for a lab step
    std::optional<Lab_Trace> lab;
};

struct Json_Word {
    std::uint32_t word = 0;
    const Report* report = nullptr;
    std::optional<std::string_view> typed;  // --value: the text as typed
    const Typed_Value* typed_value = nullptr;
    const std::vector<Step_Trace>* commands = nullptr;  // --apply
    const std::vector<std::string>* steps = nullptr;    // --steps
    std::string link;
    std::optional<std::string> lab;
};

// The object and its "\n"; false, with `out` as it was, when a text (the
// typed one) is not well-formed UTF-8.
bool Append_Json_Line(std::string& out, const Json_Word& word);

// {"input":N,"error":"..."} and its "\n": N counts the arguments or the
// lines from 1. A byte of the error that is no UTF-8 is shown as U+FFFD.
void Append_Json_Error_Line(std::string& out, long input, std::string_view error);

}  // namespace vantrel::tool
