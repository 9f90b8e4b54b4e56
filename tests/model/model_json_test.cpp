// The model as the page reads it: every row, key, command, scheme colour and
// text of the tables, in JSON that a strict parser takes.
#include "model/model_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <variant>

#include "model/colour_schemes.h"
#include "model/menu_rows.h"
#include "model/tool_button_rows.h"
#include "model/window_texts.h"

namespace vantrel::model {
namespace {

using nlohmann::json;

const json& Model() {
    // Parsed once, on the first call, and shared by all the tests here. The parser throws on
    // malformed JSON, so bad output fails a test before any field is compared.
    static const json model = json::parse(Model_Json());
    return model;
}

TEST(Model_Json, MenuRowsInOrderWithTheirTargets) {
    const json& menu = Model().at("menu");
    const auto rows = Menu_Rows();
    // This stops the test on a mismatch, because the loop uses one index for both lists and a
    // const JSON array has no bounds check on its subscript.
    ASSERT_EQ(menu.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Menu_Row& row = rows[i];
        const json& item = menu[i];
        SCOPED_TRACE(std::string(row.object_name));
        EXPECT_EQ(item.at("name"), row.object_name);
        EXPECT_EQ(item.at("parent"), row.parent);
        EXPECT_EQ(item.at("caption"), Shown_Caption(row));
        EXPECT_EQ(item.at("key"), Key_Text(row.shortcut));
        EXPECT_EQ(item.at("visible"), row.visible);
        EXPECT_EQ(item.at("checked"), row.checked);
        const std::string kind = item.at("kind");
        // Separators are settled before the target is looked at, so whatever target such a row
        // holds has no say in its kind. The other rows take their kind from the alternative the
        // variant holds, and one that holds none of the three must be a menu.
        if (row.Is_Separator()) {
            EXPECT_EQ(kind, "separator");
        } else if (const auto* command = std::get_if<Command_Id>(&row.target)) {
            EXPECT_EQ(kind, "command");
            // The JSON gives a command as its position in Commands(), not as its id. The test goes
            // through the table to get the id back, so reordering the commands is fine as long as
            // the number follows.
            EXPECT_EQ(Commands()[item.at("command").get<std::size_t>()].id, *command);
        } else if (const auto* scheme = std::get_if<Colour_Scheme>(&row.target)) {
            EXPECT_EQ(kind, "scheme");
            EXPECT_EQ(item.at("scheme"), Scheme_Name(*scheme));
        } else if (const auto* action = std::get_if<Window_Action>(&row.target)) {
            EXPECT_EQ(kind, "action");
            EXPECT_EQ(item.at("action"), Window_Action_Name(*action));
        } else {
            EXPECT_EQ(kind, "menu");
        }
    }
    EXPECT_EQ(menu[4].at("keys"), json::array({"Ctrl+Z"}));                  // Undo1
    EXPECT_EQ(menu[5].at("keys"), json::array({"Ctrl+Y", "Shift+Ctrl+Z"}));  // Redo1
}

TEST(Model_Json, ToolButtonsInUtf8) {
    const json& buttons = Model().at("tool_buttons");
    ASSERT_EQ(buttons.size(), Tool_Button_Rows().size());
    // The numbers are positions in the button table, so inserting or moving a button shifts these
    // expectations.
    EXPECT_EQ(buttons[3].at("caption"), "\u03C6");
    EXPECT_EQ(buttons[3].at("font"), "symbol");
    EXPECT_EQ(buttons[4].at("font"), "italic");
    EXPECT_EQ(buttons[8].at("caption"), "\u00D710.0");
    EXPECT_EQ(buttons[23].at("hint"), "Modify Integer Value by \u00F72 (Shift Right)");
    EXPECT_EQ(buttons[23].at("left"), 602);
    EXPECT_EQ(Commands()[buttons[23].at("command").get<std::size_t>()].id,
              Command_Id::Integer_Divide2);
}

TEST(Model_Json, SchemesGiveEveryCellItsColour) {
    const json& schemes = Model().at("schemes");
    for (const Colour_Scheme scheme : kColour_Schemes) {
        const json& cells = schemes.at(std::string(Scheme_Name(scheme)));
        // The loop below reads cells 0 to 31 without a bounds check, so a wrong size must end the
        // test here.
        ASSERT_EQ(cells.size(), 32u);
        for (int n = 0; n < 32; ++n) {
            const Rgb c = Scheme_Colour(scheme, n);
            EXPECT_EQ(cells[n], "rgb(" + std::to_string(c.red) + ", " + std::to_string(c.green) +
                                    ", " + std::to_string(c.blue) + ")");
        }
    }
    // The loop takes its expected colours from Scheme_Colour, the model's own function. These two
    // literals also catch a change in that function.
    EXPECT_EQ(schemes.at("IRGB")[16], "rgb(255, 0, 0)");
    EXPECT_EQ(schemes.at("Floating_Point")[31], "rgb(0, 255, 255)");
}

TEST(Model_Json, TextsWithQuotesAndLineBreaks) {
    EXPECT_EQ(Model().at("title"), "Dr. Orsk's Vantrel");
    EXPECT_EQ(Model().at("about_text"), About_Help_Text());
    EXPECT_EQ(Model().at("enter_value_prompt"), kEnter_Value_Prompt);
    EXPECT_EQ(Model().at("save_filters"), json::array({"Text Files (*.txt)", "All Files (*.*)"}));
}

}  // namespace
}  // namespace vantrel::model
