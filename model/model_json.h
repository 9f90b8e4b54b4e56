// The whole model as one JSON object, for the page: it builds its menus, tool
// bar, schemes and dialog texts from this and nothing else.
//
//   {"title":"Dr. Orsk's Vantrel", ...,
//    "tool_buttons":[{"name":"SpeedButton_Float_Zero","left":2,"top":2,"width":50,
//                     "caption":"0.0","hint":"...","font":"","command":0}, ...],
//    "menu":[{"name":"File1","parent":"","caption":"&File","key":"","keys":[],
//             "visible":true,"checked":false,"kind":"menu"},
//            {"name":"SaveAs1",...,"key":"Ctrl+S","keys":["Ctrl+S"],"kind":"action",
//             "action":"Save_As"},
//            {"name":"Ln_Float",...,"kind":"command","command":17},
//            {"name":"ColorasIRGB1",...,"kind":"scheme","scheme":"IRGB"}, ...],
//    "schemes":{"Integer":["rgb(128, 128, 128)", ... 32, bit 0 first], ...}}
//
// "command" is the index in the command table; "key" is the shown shortcut,
// "keys" every key that runs the item. All text is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::model {

std::string Model_Json();

// `text` as a JSON string, quotes included: '"', '\\' and control characters escaped.
void Append_Json_String(std::string& json, std::string_view text);

}  // namespace vantrel::model
