// The menu rows as both front ends read them: captions with their
// mnemonics, key texts, and a tree without clashes.
#include "model/menu_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vantrel::model {
namespace {

// Linear search that returns a reference to the row itself, not a copy. A name that no row has
// throws with that name in the message, so a misspelt name fails the test instead of comparing
// against some other row.
const Menu_Row& Row(std::string_view name) {
    for (const Menu_Row& row : Menu_Rows()) {
        if (row.object_name == name) return row;
    }
    throw std::out_of_range(std::string(name));
}

TEST(Menu_Rows, ShownCaptionMarksTheMnemonic) {
    const std::pair<const char*, const char*> cases[] = {
        {"SetTo_Pi", "S&et to Pi"},         // the first 'e' of any case
        {"SaveAs1", "&Save As..."},         // marks its own
        {"Invert_Float", "&Invert (1/X)"},  // the first letter
        {"NOT_1s_Complement", "N&OT (1's Complement)"},
        {"RGBColor1", "&RGB Color"},
        {"Hidden1", "Hidden"},  // never shown: claims no mnemonic
        {"Times10Plus0", "Times 10 Plus 0"},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(Shown_Caption(Row(name)), shown) << name;
}

TEST(Menu_Rows, KeyTextNamesModifiersInShiftCtrlAltOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"SaveAs1", "Ctrl+S"},    {"Exit1", "Alt+F4"},  {"SetTo_E", "Shift+Alt+E"},
        {"Subtract_1_0", "PgDn"}, {"Add_1", "Up"},      {"Details1", "F2"},
        {"Times10Plus0", "0"},    {"Negate_Float", ""}, {"SetToZero", "Alt+0"},
    };
    for (const auto& [name, text] : cases) EXPECT_EQ(Key_Text(Row(name).shortcut), text) << name;
    EXPECT_EQ(Key_Text(Row("Redo1").second_shortcut), "Shift+Ctrl+Z");
}

TEST(Menu_Rows, EveryKeyRunsOneItemAndEveryItemSitsInAMenuBeforeIt) {
    std::map<std::string, std::string_view> owners;
    std::set<std::string_view> menus{""};
    std::set<std::string_view> names;
    for (const Menu_Row& row : Menu_Rows()) {
        SCOPED_TRACE(std::string(row.object_name));
        EXPECT_TRUE(names.insert(row.object_name).second) << "name used twice";
        // The parent is looked up before the row's own name joins the menus, so a menu must come
        // earlier in the table than its children and cannot be its own parent.
        EXPECT_TRUE(menus.contains(row.parent)) << "parent " << row.parent;
        if (row.Is_Menu()) menus.insert(row.object_name);
        for (const Key& key : {row.shortcut, row.second_shortcut}) {
            if (key.Is_None()) continue;
            // Keys are compared by their text, over both shortcuts of all rows. When the text is
            // already taken, emplace leaves the old entry in place and where points to it, so the
            // message can name the item that had the key first.
            const auto [where, added] = owners.emplace(Key_Text(key), row.object_name);
            EXPECT_TRUE(added) << Key_Text(key) << " also runs " << where->second;
        }
        // This holds in both directions: a checkable row elsewhere fails, and so does a row under
        // Options1 that is not checkable.
        EXPECT_EQ(row.Is_Checkable(), row.parent == "Options1");
    }
}

}  // namespace
}  // namespace vantrel::model
