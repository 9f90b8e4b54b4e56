// The keyboard map: every shortcut key against the word it leaves, with the
// keys that must not act, pressed while the report area holds the focus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// One row is one test: the word is set to `before`, the key is pressed once, and the word must
// then equal `after`. A key that must not act is a row whose two words are equal and not zero, so
// the same test body serves both tables below.
struct Key_Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::uint32_t before;
    std::uint32_t after;
};

// GoogleTest finds this by argument lookup and prints the row's name when a case fails. The suites
// below give no name generator, so their test names carry only an index.
void PrintTo(const Key_Case& c, std::ostream* out) {
    *out << c.name;
}

class Keyboard_Map : public Main_Window, public testing::WithParamInterface<Key_Case> {};

TEST_P(Keyboard_Map, KeyLeavesTheWordItsCommandGives) {
    const Key_Case& c = GetParam();
    Set_Word(c.before);
    Press(c.key, c.modifiers);
    EXPECT_EQ(Word(), c.after);
    // The key went no further than its shortcut: the caret stays at the start.
    EXPECT_EQ(Window().Memo1()->textCursor().position(), 0);
    // An Alt key can also be a menu's mnemonic, and an opened menu would not show in the word.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

constexpr auto kNone = Qt::NoModifier;
constexpr auto kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kShift_Alt = Qt::ShiftModifier | Qt::AltModifier;
constexpr auto kKeypad = Qt::KeypadModifier;

// The words tell apart commands that look alike. Page Up and Page Down add and subtract 1.0 as a
// float: from 0x3F800000 (1.0) they give 2.0 and 0, where halving would give 0.5. A digit is
// appended in decimal, 12 * 10 + 7 = 127. Alt+Q takes the integer root of 17, cut to 4;
// Shift+Alt+Q takes the float root of 4.0, which is 2.0.
INSTANTIATE_TEST_SUITE_P(
    Shortcuts, Keyboard_Map,
    testing::Values(
        Key_Case{"Up", Qt::Key_Up, kNone, 5, 6}, Key_Case{"Down", Qt::Key_Down, kNone, 5, 4},
        Key_Case{"Left", Qt::Key_Left, kNone, 5, 10}, Key_Case{"Right", Qt::Key_Right, kNone, 5, 2},
        Key_Case{"PageUp", Qt::Key_PageUp, kNone, 0x3F800000, 0x40000000},
        Key_Case{"PageDown", Qt::Key_PageDown, kNone, 0x3F800000, 0},
        Key_Case{"Alt0", Qt::Key_0, kAlt, 1234, 0}, Key_Case{"Alt1", Qt::Key_1, kAlt, 1234, 1},
        Key_Case{"AltQ", Qt::Key_Q, kAlt, 17, 4},
        Key_Case{"ShiftAlt1", Qt::Key_1, kShift_Alt, 0, 0x3F800000},
        Key_Case{"ShiftAltE", Qt::Key_E, kShift_Alt, 0, 0x402DF854},
        Key_Case{"ShiftAltP", Qt::Key_P, kShift_Alt, 0, 0x40490FDB},
        Key_Case{"ShiftAltQ", Qt::Key_Q, kShift_Alt, 0x40800000, 0x40000000},
        Key_Case{"Digit0", Qt::Key_0, kNone, 12, 120},
        Key_Case{"Digit7", Qt::Key_7, kNone, 12, 127}, Key_Case{"Digit9", Qt::Key_9, kNone, 0, 9},
        // Num Lock off: the keypad's arrows and page keys are arrows and page keys.
        Key_Case{"KeypadUp", Qt::Key_Up, kKeypad, 5, 6},
        Key_Case{"KeypadPageUp", Qt::Key_PageUp, kKeypad, 0x3F800000, 0x40000000}));

// Had Keypad7 counted as the plain digit, 12 would have become 127. The keypad flag matters only
// for digits here, since the keypad's arrows and page keys do act in the table above.
INSTANTIATE_TEST_SUITE_P(
    KeysThatDoNotAct, Keyboard_Map,
    testing::Values(Key_Case{"Keypad0", Qt::Key_0, kKeypad, 12, 12},
                    Key_Case{"Keypad7", Qt::Key_7, kKeypad, 12, 12},
                    Key_Case{"Keypad9", Qt::Key_9, kKeypad, 12, 12},
                    Key_Case{"ShiftDigit7", Qt::Key_7, Qt::ShiftModifier, 12, 12},
                    Key_Case{"CtrlDigit7", Qt::Key_7, Qt::ControlModifier, 12, 12},
                    Key_Case{"Alt7", Qt::Key_7, kAlt, 12, 12},
                    Key_Case{"ShiftUp", Qt::Key_Up, Qt::ShiftModifier, 5, 5}));

using Keyboard = Main_Window;

TEST_F(Keyboard, DigitsTypedAfterSetToZeroEnterTheNumber) {
    // A start other than zero proves that Alt+0 cleared the word; otherwise the digits would be
    // appended to the old number.
    Set_Word(0xDEADBEEF);
    Press(Qt::Key_0, Qt::AltModifier);
    // The word goes 0, 1, 12, 123.
    for (const Qt::Key digit : {Qt::Key_1, Qt::Key_2, Qt::Key_3}) Press(digit);
    EXPECT_EQ(Word(), 123u);
    EXPECT_EQ(Report_Lines()[1], QStringLiteral("Unsigned Integer ------- 123"));
}

TEST_F(Keyboard, AltEOpensTheEditMenuAndShiftAltESetsEWithoutIt) {
    Set_Word(12);
    Press(Qt::Key_E, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Word(), 0x402DF854u);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The same letter without Shift must reach the menu bar and leave the word alone.
    Press(Qt::Key_E, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, Window().Menu_Item("Edit1")->menu());
    EXPECT_EQ(Word(), 0x402DF854u);

    // With the menu open and after it closes, keypad digits still enter nothing.
    QTest::keyClick(popup, Qt::Key_5, Qt::KeypadModifier);
    // Escape closes the menu, so the next digit is tried without a popup.
    QTest::keyClick(popup, Qt::Key_Escape);
    Press(Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(Word(), 0x402DF854u);
}

TEST_F(Keyboard, AltF4ClosesTheWindow) {
    Press(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(Window().isVisible());
}

}  // namespace
}  // namespace vantrel::ui
