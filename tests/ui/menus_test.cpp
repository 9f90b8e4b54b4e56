// The menu tree as the user sees it: captions with their mnemonics, the
// shortcut texts, the hidden digit items and the Options check marks.
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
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

// The menu bar and its menus draw in the desktop's menu font, not in the
// window's bold one.
TEST_F(Menus, MenuBarAndMenusKeepTheDesktopsMenuFont) {
    const QFont desktop = QApplication::font("QMenuBar");
    ASSERT_NE(Window().font().weight(), desktop.weight());
    QMenuBar* bar = Window().menuBar();
    QList<QWidget*> shown{bar};
    for (QMenu* menu : bar->findChildren<QMenu*>()) shown << menu;
    for (QWidget* widget : shown) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_EQ(widget->font().weight(), desktop.weight());
        EXPECT_EQ(widget->font().family(), desktop.family());
        EXPECT_EQ(QFontInfo(widget->font()).pixelSize(), QFontInfo(desktop).pixelSize());
    }
}

// Alt with a menu bar letter opens that menu on every press. The invisible
// digit menu must not claim a letter: "&Hidden" shared Alt+H with "&Help", and
// the menu bar took turns, so every other press opened nothing.
TEST_F(Menus, EveryMnemonicOfTheMenuBarOpensItsMenuOnEveryPress) {
    const struct {
        Qt::Key key;
        const char* menu;
    } entries[] = {{Qt::Key_F, "File1"},
                   {Qt::Key_E, "Edit1"},
                   {Qt::Key_A, "Actions1"},
                   {Qt::Key_O, "Options1"},
                   {Qt::Key_H, "Help1"}};
    for (const auto& entry : entries) {
        for (int press = 1; press <= 2; ++press) {
            SCOPED_TRACE(std::string(entry.menu) + ", press " + std::to_string(press));
            Press(entry.key, Qt::AltModifier);
            QMenu* opened = nullptr;
            (void)QTest::qWaitFor(
                [&] { return (opened = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
                3000);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->objectName(), QString::fromLatin1(entry.menu));
            QTest::keyClick(opened, Qt::Key_Escape);
            (void)QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; },
                                  3000);
            // Out of the menu bar's keyboard mode too, back in the report area.
            Press(Qt::Key_Escape);
            Window().Memo1()->setFocus();
        }
    }
}

// The checked Options item shows a plain check mark, the unchecked ones show
// nothing: no check boxes (Qt's own style draws an empty square for each).
TEST_F(Menus, OptionsItemsShowAPlainCheckMarkAndNoBoxes) {
    QMenu* options = Window().findChild<QMenu*>(QStringLiteral("Options1"));
    ASSERT_NE(options, nullptr);
    options->popup(Window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    const QImage shown = options->grab().toImage();
    options->close();

    const QList<QAction*> items = Window().Colour_Scheme_Items();
    ASSERT_EQ(items.size(), 5);
    QAction* first = items[0];
    const QRect first_row = options->actionGeometry(first);
    // Three pixels in: past the menu's own border.
    const int inset = 3;
    const QRgb background = shown.pixel(first_row.left() + inset, first_row.top() + 1);
    for (QAction* item : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        const QRect row = options->actionGeometry(item);
        // The mark's column: left of the caption, which starts past the check column.
        const QRect mark(row.left() + inset, row.top() + 1, row.height(), row.height() - 2);
        int marked = 0, tallest_column = 0;
        for (int x = mark.left(); x <= mark.right(); ++x) {
            int in_column = 0;
            for (int y = mark.top(); y <= mark.bottom(); ++y) {
                if (shown.pixel(x, y) != background) ++in_column;
            }
            marked += in_column;
            tallest_column = std::max(tallest_column, in_column);
        }
        if (item->isChecked()) {
            EXPECT_GT(marked, 0);
            // A box has upright sides; a tick has only slanted strokes.
            EXPECT_LT(tallest_column, mark.height() / 2);
        } else {
            EXPECT_EQ(marked, 0);
        }
    }
}

// The report area's border is sunken, two pixels: dark on the left, light on
// the right (not a flat line of one colour all round).
TEST_F(Main_Window, ReportAreaHasASunkenBorder) {
    QPlainTextEdit& memo = *Window().Memo1();
    EXPECT_EQ(memo.frameWidth(), 2);
    const QImage shown = memo.grab().toImage();
    const int middle = shown.height() / 2;
    const QColor left = shown.pixelColor(0, middle),
                 right = shown.pixelColor(shown.width() - 1, middle);
    const QColor top = shown.pixelColor(shown.width() / 2, 0);
    EXPECT_LT(left.lightness(), right.lightness());
    EXPECT_EQ(left, top);
}

}  // namespace
}  // namespace vantrel::ui
