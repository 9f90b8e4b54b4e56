// The menu tree as the user sees it: captions with their mnemonics, the
// shortcut texts, the hidden digit items and the Options check marks.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Menus = Main_Window;

QStringList Visible_Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        if (action->isVisible() && !action->isSeparator()) captions << action->text();
    return captions;
}

TEST_F(Menus, MenuBarShowsFiveEntriesAndHidesTheDigitMenu) {
    EXPECT_EQ(Visible_Captions(Window().menuBar()->actions()),
              (QStringList{"&File", "&Edit", "&Actions", "&Options", "&Help"}));
    const QAction* hidden = Window().Menu_Item("Hidden1");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isVisible());
    const QList<QAction*> digits = hidden->menu()->actions();
    ASSERT_EQ(digits.size(), 10);
    for (int tag = 0; tag < 10; ++tag) {
        EXPECT_EQ(digits[tag]->data().toInt(), tag);
        EXPECT_EQ(digits[tag]->shortcut(), QKeySequence(Qt::Key(Qt::Key_0 + tag)));
    }
}

struct Item_Text {
    const char* object_name;
    const char* text;  // caption with its mnemonic, then a tab and the shortcut text
};

TEST_F(Menus, ItemsShowTheirMnemonicsAndShortcutTextsInTheDesktopsOwnWords) {
    const Item_Text kItems[] = {
        {"SaveAs1", "&Save As...\tCtrl+S"},
        {"Exit1", "E&xit\tAlt+F4"},
        {"Copy1", "&Copy\tCtrl+C"},
        {"SetToZero", "&Set to Zero\tAlt+0"},
        {"RGBColor1", "&RGB Color"},
        {"SquareRoot_Float", "S&quare Root\tShift+Alt+Q"},
        {"SetTo_1_0", "Se&t to 1.0\tShift+Alt+1"},
        {"SetTo_E", "&Set to e\tShift+Alt+E"},
        {"SetTo_Pi", "S&et to Pi\tShift+Alt+P"},
        {"Add_1_0", "&Add 1.0\tPgUp"},
        {"Subtract_1_0", "Su&btract 1.0\tPgDn"},
        {"Multiply_2_0", "Multipl&y 2.0"},
        {"SquareRoot_Integer", "&Square Root\tAlt+Q"},
        {"SetTo_1", "S&et to 1\tAlt+1"},
        {"Add_1", "A&dd 1\tUp"},
        {"Subtract_1", "S&ubtract 1\tDown"},
        {"Multiply_2", "Mu&ltiply 2 (Shift Left)\tLeft"},
        {"Divide_2", "Di&vide 2 (Shift Right)\tRight"},
        {"SettoCyan", "Set t&o Cyan"},
        {"ColorasIRGB1", "Color &as IRGB"},
        {"About1", "&About...\tF1"},
    };
    for (const Item_Text& item : kItems) {
        SCOPED_TRACE(item.object_name);
        const QAction* action = Window().Menu_Item(item.object_name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), QString::fromUtf8(item.text));
    }
}

// Mnemonic letter of a caption: the letter after the single "&".
QChar Mnemonic(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    return at < 0 ? QChar() : text[at + 1].toLower();
}

TEST_F(Menus, EveryVisibleItemHasAMnemonicOfItsOwnWithinItsMenu) {
    for (const QMenu* menu : Window().findChildren<QMenu*>()) {
        if (!menu->menuAction()->isVisible()) continue;
        SCOPED_TRACE(menu->objectName().toStdString());
        std::set<char16_t> taken;
        for (const QString& caption : Visible_Captions(menu->actions())) {
            const QChar letter = Mnemonic(caption);
            ASSERT_FALSE(letter.isNull()) << caption.toStdString();
            EXPECT_TRUE(taken.insert(letter.unicode()).second) << caption.toStdString();
        }
    }
}

TEST_F(Menus, OptionsStartWithOnlyColorAsIntegerCheckedAsPlainCheckMarks) {
    const QList<QAction*> items = Window().Colour_Scheme_Items();
    ASSERT_EQ(items.size(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(items[i], nullptr);
        EXPECT_TRUE(items[i]->isCheckable());
        EXPECT_EQ(items[i]->isChecked(), i == 0);
        EXPECT_EQ(items[i]->actionGroup(), nullptr);  // a group would draw radio bullets
    }
    EXPECT_EQ(items[4]->objectName(), QStringLiteral("ColorasIRGB1"));
}

}  // namespace
}  // namespace vantrel::ui
