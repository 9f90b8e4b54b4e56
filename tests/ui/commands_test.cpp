// Commands through every way the user starts them: a bit cell, a tool bar
// button, a menu item; and what a failing float command leaves behind.
#include <QAction>
#include <QToolButton>
#include <optional>
#include <variant>

#include "core/decimal_separator.h"
#include "model/menu_rows.h"
#include "model/tool_button_rows.h"
#include "ops/command_table.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Commands = Main_Window;

QString Hex_Line(std::uint32_t word) {
    return QStringLiteral("Hexadecimal ------------ ") +
           QString::number(word, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

TEST_F(Commands, ClickingACellTogglesThatBitAndRefreshesTheReport) {
    // Each click must flip its own bit and leave the others: bit 31 gives 80000000, bit 0 then
    // gives 80000001, and bit 31 again leaves 1.
    QTest::mouseClick(Window().Bit_Row().Cells()[31], Qt::LeftButton);
    EXPECT_EQ(Window().Bit_Row().Cells()[31]->text(), QStringLiteral("1"));
    EXPECT_EQ(Word(), 0x80000000u);
    EXPECT_EQ(Report_Lines()[1], QStringLiteral("Unsigned Integer ------- 2147483648"));
    // With only the sign bit set, the same word is 2147483648 as an unsigned integer and negative
    // zero as a single.
    EXPECT_EQ(Report_Lines()[8], QStringLiteral("Single Precision ------- -Zero"));
    // Bit 31 lies above the 24 bits that make the colour, so the swatch stays black.
    EXPECT_EQ(Window().Panel_Colors()->palette().color(QPalette::Window), QColor(Qt::black));

    QTest::mouseClick(Window().Bit_Row().Cells()[0], Qt::LeftButton);
    EXPECT_EQ(Word(), 0x80000001u);
    QTest::mouseClick(Window().Bit_Row().Cells()[31], Qt::LeftButton);
    EXPECT_EQ(Word(), 1u);
    EXPECT_EQ(Report_Lines()[3], Hex_Line(1));
}

TEST_F(Commands, RefreshPutsTheCaretAtTheStartAndScrollsToTheTop) {
    QPlainTextEdit* memo = Window().Memo1();
    // Selecting everything and scrolling to the end gives the refresh something to undo in each of
    // the three checks below.
    memo->selectAll();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    Window().Tool_Button("SpeedButton_Integer_Plus1")->click();
    EXPECT_EQ(memo->textCursor().position(), 0);
    EXPECT_FALSE(memo->textCursor().hasSelection());
    EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
}

// One command of each kind, through its button and through its menu item.
struct Command_Case {
    const char* button;     // "" where there is no button
    const char* menu_item;  // "" where there is no menu item
    std::uint32_t before;
    std::uint32_t after;
};

// Falls back to the menu item where the button name is empty, so each case prints a name.
void PrintTo(const Command_Case& c, std::ostream* out) {
    *out << (*c.button != '\0' ? c.button : c.menu_item);
}

class Command_Through_Button_And_Menu : public Main_Window,
                                        public testing::WithParamInterface<Command_Case> {};

// An empty name skips that half of the test, so a row can cover a command that has only a button
// or only a menu item.
TEST_P(Command_Through_Button_And_Menu, GivesTheWordOfTheOperation) {
    const Command_Case& c = GetParam();
    if (*c.button != '\0') {
        Set_Word(c.before);
        QTest::mouseClick(Window().Tool_Button(c.button), Qt::LeftButton);
        EXPECT_EQ(Word(), c.after) << "button " << c.button;
        EXPECT_EQ(Report_Lines()[3], Hex_Line(c.after));
    }
    if (*c.menu_item != '\0') {
        // The word is set again so that the menu item starts from the same value and not from the
        // button's result.
        Set_Word(c.before);
        Window().Menu_Item(c.menu_item)->trigger();
        EXPECT_EQ(Word(), c.after) << "menu item " << c.menu_item;
        EXPECT_EQ(Report_Lines()[3], Hex_Line(c.after));
    }
}

// Some rows show how the edges behave. Rotating 80000001 left carries the top bit round to bit 0
// and gives 3; the arithmetic shift of 80000000 copies the sign and gives C0000000. The integer 0
// minus 1 wraps to FFFFFFFF, 1234 / 10 drops the remainder and gives 123, the integer root of 17
// is 4, and 12 x 10 + 7 is 127.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Command_Through_Button_And_Menu,
    testing::Values(Command_Case{"SpeedButton_Float_Zero", "", 0x12345678, 0},
                    Command_Case{"SpeedButton_Float_Pi", "SetTo_Pi", 0, 0x40490FDB},
                    Command_Case{"SpeedButton_Float_Phi", "SetTo_Phi", 0, 0x3FCF1BBD},
                    Command_Case{"SpeedButton_Float_Times10", "Multiply_10_0", 0x3DCCCCCD,
                                 0x3F800000},
                    Command_Case{"SpeedButton_Float_Minus1", "Subtract_1_0", 0, 0xBF800000},
                    Command_Case{"", "Negate_Float", 0x3F800000, 0xBF800000},
                    Command_Case{"", "SquareRoot_Float", 0x40800000, 0x40000000},
                    Command_Case{"SpeedButton_Integer_Zero", "SetToZero", 0xFFFFFFFF, 0},
                    Command_Case{"SpeedButton_Integer_One", "SetTo_1", 0xFFFF, 1},
                    Command_Case{"SpeedButton_Integer_Rotate_Left", "RotateLeft", 0x80000001, 3},
                    Command_Case{"SpeedButton_Integer_Arithmetic_Shift_Right",
                                 "ArithmeticShiftRight", 0x80000000, 0xC0000000},
                    Command_Case{"SpeedButton_Integer_Divide10", "Divide_10", 1234, 123},
                    Command_Case{"SpeedButton_Integer_Minus1", "Subtract_1", 0, 0xFFFFFFFF},
                    Command_Case{"", "SquareRoot_Integer", 17, 4},
                    Command_Case{"", "SettoCyan", 0x12345678, 0x0000FFFF},
                    Command_Case{"", "Times10plus71", 12, 127}));

// What running `command` on `before` gives, straight from the command table.
std::optional<std::uint32_t> Table_Result(Command_Id command, std::uint32_t before) {
    // The strip is built on its own captions, apart from the window, so the expected word does not
    // depend on the code under test in the window.
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(before);
    // A command reports failure by returning false, which becomes an empty result here.
    if (!Command_Of(command).run(strip)) return std::nullopt;
    return strip.Get_Integer();
}

// This checks the wiring and not the arithmetic: each button and item must give the same word as
// the command named in its row, run straight from the table.
TEST_F(Commands, EveryButtonAndMenuItemRunsTheCommandItsRowNames) {
    // A normal float and an integer with bits in every byte suit every command.
    constexpr std::uint32_t kStart = 0x40490FDB;
    for (const model::Tool_Button_Row& row : model::Tool_Button_Rows()) {
        SCOPED_TRACE(std::string(row.object_name));
        // Each command starts from the same word again, so a wrong result cannot spread to the
        // rows after it.
        Set_Word(kStart);
        Window().Tool_Button(row.object_name)->click();
        // An empty optional never equals a word, so a command that failed on this start value
        // would fail the check and not pass unnoticed.
        EXPECT_EQ(Word(), Table_Result(row.command, kStart));
    }
    for (const model::Menu_Row& row : model::Menu_Rows()) {
        const auto* command = std::get_if<Command_Id>(&row.target);
        // Rows whose target is something other than a command are skipped, as there is no table
        // result to compare them with.
        if (command == nullptr) continue;
        SCOPED_TRACE(std::string(row.object_name));
        Set_Word(kStart);
        Window().Menu_Item(row.object_name)->trigger();
        EXPECT_EQ(Word(), Table_Result(*command, kStart));
    }
}

// Zero has no reciprocal, so the command must fail, explain why and leave both the word and the
// report as they were.
TEST_F(Commands, FailingFloatCommandExplainsInAPlainBoxAndChangesNothing) {
    Set_Word(0);
    const QString report_before = Report();
    // The checks on the box run only inside the callback. Without this flag a command that opened
    // no box would skip them all and still pass.
    bool box_seen = false;
    When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
        box_seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Dr. Orsk's Vantrel"));
        EXPECT_EQ(box->text(), QStringLiteral("ERROR\n\n"
                                              "Cannot invert in Floating Point\n"
                                              "Number was probably zero, Infinite or NaN\n\n"
                                              "Current value not changed."));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons().value(0)), QMessageBox::Ok);
        EXPECT_TRUE(box->isModal());
        // While the box is open the window takes no commands.
        Press(Qt::Key_Up);
        Press(Qt::Key_7);
        EXPECT_EQ(Word(), 0u);
        // The box is modal, so it has to be closed here before the command can finish.
        box->accept();
    });
    Window().Menu_Item("Invert_Float")->trigger();
    EXPECT_TRUE(box_seen);
    EXPECT_EQ(Word(), 0u);
    EXPECT_EQ(Report(), report_before);
}

TEST_F(Commands, FailingFloatButtonLeavesTheLargestSingleAsItWas) {
    // 0x7F7FFFFF is the largest finite single, so multiplying it by 10 overflows.
    Set_Word(0x7F7FFFFF);
    QString text;
    When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    Window().Tool_Button("SpeedButton_Float_Times10")->click();
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("ERROR\n\nCannot multiply by 10.0 in Floating Point\n")))
        << text.toStdString();
    // The word must be neither infinity nor a clamped value, but the very word from before.
    EXPECT_EQ(Word(), 0x7F7FFFFFu);
    EXPECT_EQ(Report_Lines()[3], Hex_Line(0x7F7FFFFF));
}

}  // namespace
}  // namespace vantrel::ui

namespace vantrel::ui {
namespace {

using Regional_Settings = Main_Window;

// The separator is read again when the regional settings change; the report
// on screen waits for the next refresh.
TEST_F(Regional_Settings, LocaleChangeReadsTheSeparatorAgainForTheNextRefresh) {
    Set_Word(0x3FA00000);  // 1.25
    // The comma is set by hand as a state that differs from the locale of the tests, so that a
    // fresh reading of the locale becomes visible.
    Set_Decimal_Separator(',');
    Window().Update_All();
    EXPECT_TRUE(Report().contains(QStringLiteral("+1,25")));

    // sendEvent() delivers the event before it returns and does not take ownership, so the event
    // can live on the stack.
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&Window(), &change);  // the tests run in the C locale: "."
    EXPECT_TRUE(Report().contains(QStringLiteral("+1,25")));
    Window().Update_All();
    EXPECT_TRUE(Report().contains(QStringLiteral("+1.25")));
}

}  // namespace
}  // namespace vantrel::ui
