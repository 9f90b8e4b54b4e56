/*
 * Builds a single JSON object in one growing string that every writer receives by reference and
 * appends to. Model_Json opens the object and runs the section writers in turn: the dialog texts
 * as plain members, then the tool buttons, the menu and the colour schemes. A section starts and
 * ends without a comma, so Model_Json puts the commas between them. String values pass through
 * Append_Json_String, which escapes but does not convert, so text must already be UTF-8 when it
 * gets there.
 */
#include "model/model_json.h"

#include <string_view>
#include <type_traits>
#include <variant>

#include "core/windows1252.h"
#include "model/colour_schemes.h"
#include "model/menu_rows.h"
#include "model/tool_button_rows.h"
#include "model/window_texts.h"

namespace vantrel::model {

namespace {

// Writes one member and no comma on either side; the caller sets commas, which lets the same
// function serve as first, middle or last member of an object.
void Append_Field(std::string& json, std::string_view name, std::string_view text) {
    Append_Json_String(json, name);
    json += ':';
    Append_Json_String(json, text);
}

void Append_Field(std::string& json, std::string_view name, int number) {
    Append_Json_String(json, name);
    json += ':';
    json += std::to_string(number);
}

// A bare string literal as value would land here, since a pointer converts to bool more readily
// than to std::string_view: "kind" would come out as true. This is why Append_Target wraps its
// literals in std::string_view.
void Append_Field(std::string& json, std::string_view name, bool flag) {
    Append_Json_String(json, name);
    json += flag ? ":true" : ":false";
}

// Arial is the default face and gives an empty name. The switch has no default label, so a
// compiler can warn when a Button_Font is added; the last return serves a value outside the
// enumerators.
std::string_view Font_Name(Button_Font font) {
    switch (font) {
        case Button_Font::Arial:
            return "";
        case Button_Font::Arial_Italic:
            return "italic";
        case Button_Font::Symbol:
            return "symbol";
    }
    return "";
}

// ',"name":["a","b"]'
template <std::size_t N>
void Append_List(std::string& json, std::string_view name, const std::string_view (&items)[N]) {
    // The comma comes first here, unlike in Append_Field, so a list can't open an object and its
    // callers write no comma before it. The name goes in unescaped and must be free of quotes and
    // backslashes.
    json += ",\"";
    json += name;
    json += "\":[";
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) json += ',';
        Append_Json_String(json, items[i]);
    }
    json += ']';
}

// These members sit directly in the outer object, next to "tool_buttons", "menu" and "schemes", so
// a new text must not reuse one of those names.
void Append_Texts(std::string& json) {
    Append_Field(json, "title", kApplication_Title);
    json += ',';
    Append_Field(json, "caption", kWindow_Caption);
    json += ',';
    Append_Field(json, "report_description", kReport_Description);
    json += ',';
    Append_Field(json, "about_caption", kAbout_Caption);
    json += ',';
    Append_Field(json, "about_text", About_Help_Text());
    json += ',';
    Append_Field(json, "browser_help", Browser_Help_Paragraph());
    json += ',';
    Append_Field(json, "enter_value_caption", kEnter_Value_Caption);
    json += ',';
    Append_Field(json, "enter_value_prompt", kEnter_Value_Prompt);
    json += ',';
    Append_Field(json, "details_caption", kDetails_Caption);
    json += ',';
    Append_Field(json, "steps_caption", kSteps_Caption);
    json += ',';
    Append_Field(json, "operate_caption", kOperate_Caption);
    json += ',';
    Append_Field(json, "operate_operation_prompt", kOperate_Operation_Prompt);
    json += ',';
    Append_Field(json, "operate_y_prompt", kOperate_Y_Prompt);
    json += ',';
    Append_Field(json, "operate_z_prompt", kOperate_Z_Prompt);
    Append_List(json, "operate_operations", kOperate_Operations);
    json += ',';
    Append_Field(json, "practice_caption", kPractice_Caption);
    json += ',';
    Append_Field(json, "practice_kind_prompt", kPractice_Kind_Prompt);
    json += ',';
    Append_Field(json, "practice_level_prompt", kPractice_Level_Prompt);
    Append_List(json, "practice_kinds", kPractice_Kinds);
    Append_List(json, "practice_levels", kPractice_Levels);
    json += ',';
    Append_Field(json, "practice_answer_prompt", kPractice_Answer_Prompt);
    json += ',';
    Append_Field(json, "practice_check", kPractice_Check);
    json += ',';
    Append_Field(json, "practice_next", kPractice_Next);
    json += ',';
    Append_Field(json, "practice_show", kPractice_Show);
    json += ',';
    Append_Field(json, "practice_close", kPractice_Close);
    json += ',';
    Append_Field(json, "practice_steps_placeholder", kPractice_Steps_Placeholder);
    json += ',';
    Append_Field(json, "toggle_bit_caption", kToggle_Bit_Caption);
    json += ',';
    Append_Field(json, "toggle_bit_prompt", kToggle_Bit_Prompt);
    json += ',';
    Append_Field(json, "open_link_caption", kOpen_Link_Caption);
    json += ',';
    Append_Field(json, "open_link_prompt", kOpen_Link_Prompt);
    json += ',';
    Append_Field(json, "save_caption", kSave_Caption);
    Append_List(json, "save_filters", kSave_Filters);
}

void Append_Tool_Buttons(std::string& json) {
    json += "\"tool_buttons\":[";
    // The comma goes before each row but the first, so an empty table still gives a valid "[]".
    bool first = true;
    for (const Tool_Button_Row& row : Tool_Button_Rows()) {
        if (!first) json += ',';
        first = false;
        json += '{';
        Append_Field(json, "name", row.object_name);
        json += ',';
        Append_Field(json, "left", row.left);
        json += ',';
        Append_Field(json, "top", row.top);
        json += ',';
        Append_Field(json, "width", row.width);
        json += ',';
        Append_Field(json, "caption", Shown_Button_Caption(row));
        json += ',';
        // Hints are held in Windows-1252, where an accented letter is one byte. Copied unchanged
        // it would break the UTF-8 of the whole text: 0xE9 has to become 0xC3 0xA9.
        std::string hint;
        Append_Utf8_From_Windows1252(hint, row.hint);
        Append_Field(json, "hint", hint);
        json += ',';
        Append_Field(json, "font", Font_Name(row.font));
        json += ',';
        Append_Field(json, "command", static_cast<int>(row.command));
        json += '}';
    }
    json += ']';
}

void Append_Target(std::string& json, const Menu_Row& row) {
    // A separator holds std::monostate just as a menu does, so it must be caught before the visit,
    // which would call it a "menu".
    if (row.Is_Separator()) {
        Append_Field(json, "kind", std::string_view("separator"));
        return;
    }
    std::visit(
        [&json](const auto& target) {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                Append_Field(json, "kind", std::string_view("menu"));
            } else if constexpr (std::is_same_v<T, Command_Id>) {
                Append_Field(json, "kind", std::string_view("command"));
                json += ',';
                Append_Field(json, "command", static_cast<int>(target));
            } else if constexpr (std::is_same_v<T, Colour_Scheme>) {
                Append_Field(json, "kind", std::string_view("scheme"));
                json += ',';
                Append_Field(json, "scheme", Scheme_Name(target));
            } else {
                // A type added to Item_Target without a branch of its own stops the build here
                // instead of being written as an action.
                static_assert(std::is_same_v<T, Window_Action>);
                Append_Field(json, "kind", std::string_view("action"));
                json += ',';
                Append_Field(json, "action", Window_Action_Name(target));
            }
        },
        row.target);
}

void Append_Menu(std::string& json) {
    json += "\"menu\":[";
    bool first = true;
    for (const Menu_Row& row : Menu_Rows()) {
        if (!first) json += ',';
        first = false;
        json += '{';
        Append_Field(json, "name", row.object_name);
        json += ',';
        Append_Field(json, "parent", row.parent);
        json += ',';
        Append_Field(json, "caption", Shown_Caption(row));
        json += ',';
        Append_Field(json, "key", Key_Text(row.shortcut));
        // A key that is none is left out, so an item without shortcuts has an empty array, not an
        // array with an empty string in it.
        json += ",\"keys\":[";
        if (!row.shortcut.Is_None()) Append_Json_String(json, Key_Text(row.shortcut));
        if (!row.second_shortcut.Is_None()) {
            json += ',';
            Append_Json_String(json, Key_Text(row.second_shortcut));
        }
        json += "],";
        Append_Field(json, "visible", row.visible);
        json += ',';
        Append_Field(json, "checked", row.checked);
        json += ',';
        Append_Target(json, row);
        json += '}';
    }
    json += ']';
}

std::string Css_Colour(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

void Append_Schemes(std::string& json) {
    json += "\"schemes\":{";
    bool first = true;
    for (const Colour_Scheme scheme : kColour_Schemes) {
        if (!first) json += ',';
        first = false;
        // The scheme's name is the member name here and the "scheme" value in Append_Target. Both
        // come from Scheme_Name, so a menu item finds its colours by that text.
        Append_Json_String(json, Scheme_Name(scheme));
        json += ":[";
        // The array index is the bit number, so all 32 colours are written even where neighbours
        // are equal.
        for (int n = 0; n < 32; ++n) {
            if (n > 0) json += ',';
            Append_Json_String(json, Css_Colour(Scheme_Colour(scheme, n)));
        }
        json += ']';
    }
    json += '}';
}

}  // namespace

void Append_Json_String(std::string& json, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test for
        // control characters below. As unsigned char it is 195 and is copied as it is.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (byte < 0x20) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 15];
        } else {
            json += c;
        }
    }
    json += '"';
}

std::string Model_Json() {
    std::string json = "{";
    Append_Texts(json);
    json += ',';
    Append_Tool_Buttons(json);
    json += ',';
    Append_Menu(json);
    json += ',';
    Append_Schemes(json);
    json += '}';
    return json;
}

}  // namespace vantrel::model
