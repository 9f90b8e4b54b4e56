// Edit, Undo and Redo over everything that changes the word: commands from
// buttons, menus and keys, digits, bit clicks and Toggle Bit (Ctrl+B); failed
// commands and colouring schemes are no steps.
#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "ui/toggle_bit_dialog.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// Runs `act` on the Toggle Bit dialog as soon as it is the open modal window.
void When_Toggle_Bit_Opens(std::function<void(Toggle_Bit_Dialog&)> act) {
    When_Modal_Opens<Toggle_Bit_Dialog>([act](Toggle_Bit_Dialog* dialog) { act(*dialog); });
}

// Types `text` into the dialog and presses OK; closes it with Cancel if it
// was refused. Returns the reason shown, "" when accepted.
QString Answer(Toggle_Bit_Dialog& dialog, const QString& text) {
    dialog.Number_Box()->setText(text);
    QTest::mouseClick(dialog.Ok_Button(), Qt::LeftButton);
    if (!dialog.isVisible()) return {};
    const QString reason = dialog.Reason_Label()->text();
    dialog.reject();
    return reason;
}

class History : public Main_Window {
  protected:
    // One user action:
    //   "key Ctrl+Z"      a key through the window system (shortcuts and all)
    //   "click 31"        a left click on the cell of bit 31
    //   "button NAME"     a tool bar button
    //   "menu NAME"       a menu item
    //   "failing NAME"    a menu item whose command fails: its error box is closed
    //   "ctrl+b TEXT"     Ctrl+B, TEXT typed into the dialog, OK
    void Do(const std::string& action) {
        const auto space = action.find(' ');
        const std::string verb = action.substr(0, space);
        const std::string argument = action.substr(space + 1);
        if (verb == "key") {
            const QKeyCombination key = QKeySequence(QString::fromStdString(argument))[0];
            Press(key.key(), key.keyboardModifiers());
        } else if (verb == "click") {
            QTest::mouseClick(Window().Bit_Row().Cells()[std::stoi(argument)], Qt::LeftButton);
        } else if (verb == "button") {
            Window().Tool_Button(argument)->click();
        } else if (verb == "menu") {
            Window().Menu_Item(argument)->trigger();
        } else if (verb == "failing") {
            bool box_shown = false;
            When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
                box_shown = true;
                box->accept();
            });
            Window().Menu_Item(argument)->trigger();
            EXPECT_TRUE(box_shown);
            Take_Focus_Back();
        } else if (verb == "ctrl+b") {
            QString reason = QStringLiteral("not asked");
            When_Toggle_Bit_Opens([&](Toggle_Bit_Dialog& dialog) {
                reason = Answer(dialog, QString::fromStdString(argument));
            });
            Press(Qt::Key_B, Qt::ControlModifier);
            EXPECT_EQ(reason, QString());
            Take_Focus_Back();
        } else {
            FAIL() << "unknown action " << action;
        }
    }

    // What the desktop does when a modal box closes: the window is active again.
    void Take_Focus_Back() {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    bool Can_Undo() { return Window().Menu_Item("Undo1")->isEnabled(); }
    bool Can_Redo() { return Window().Menu_Item("Redo1")->isEnabled(); }
};

struct Step {
    const char* action;
    std::uint32_t word;  // after the action
    bool can_undo;
    bool can_redo;
};

TEST_F(History, SequencesOfChangesUndosAndRedosLeaveTheExpectedWordAfterEachStep) {
    const Step kSteps[] = {
        {"key Ctrl+Z", 0x00000000, false, false},  // nothing to undo: inert
        {"key Ctrl+Y", 0x00000000, false, false},
        {"key 4", 0x00000004, true, false},
        {"key 2", 0x0000002A, true, false},
        {"click 31", 0x8000002A, true, false},
        {"button SpeedButton_Integer_Not", 0x7FFFFFD5, true, false},
        {"menu ColorasIRGB1", 0x7FFFFFD5, true, false},  // a scheme is no step
        {"ctrl+b 0", 0x7FFFFFD4, true, false},
        {"key Ctrl+Z", 0x7FFFFFD5, true, true},
        {"key Ctrl+Z", 0x8000002A, true, true},
        {"menu Undo1", 0x0000002A, true, true},
        {"key Ctrl+Y", 0x8000002A, true, true},
        {"key Ctrl+Shift+Z", 0x7FFFFFD5, true, true},
        {"menu Redo1", 0x7FFFFFD4, true, false},
        {"key Ctrl+Shift+Z", 0x7FFFFFD4, true, false},  // nothing to redo: inert
        {"key Ctrl+Z", 0x7FFFFFD5, true, true},
        {"key Alt+0", 0x00000000, true, false},             // a new step forgets the undone one
        {"failing Invert_Float", 0x00000000, true, false},  // 1/0 fails: no step
        {"failing Ln_Float", 0x00000000, true, false},
        {"menu SetToZero", 0x00000000, true, false},  // no change: no step
        {"key Shift+Alt+P", 0x40490FDB, true, false},
        {"key PgUp", 0x408487EE, true, false},
        {"key Up", 0x408487EF, true, false},
        {"key Ctrl+Z", 0x408487EE, true, true},
        {"key Ctrl+Z", 0x40490FDB, true, true},
        {"key Ctrl+Z", 0x00000000, true, true},
        {"key Ctrl+Z", 0x7FFFFFD5, true, true},
        {"key Ctrl+Z", 0x8000002A, true, true},
        {"key Ctrl+Z", 0x0000002A, true, true},
        {"key Ctrl+Z", 0x00000004, true, true},
        {"key Ctrl+Z", 0x00000000, false, true},  // back at the start of the run
        {"key Ctrl+Z", 0x00000000, false, true},
    };
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.action);
        Do(step.action);
        EXPECT_EQ(Word(), step.word) << std::hex << Word();
        EXPECT_EQ(Can_Undo(), step.can_undo);
        EXPECT_EQ(Can_Redo(), step.can_redo);
        // Undo and Redo refresh the report like any command, and keep the focus.
        EXPECT_EQ(Report_Lines()[3],
                  QStringLiteral("Hexadecimal ------------ ") +
                      QString::number(step.word, 16).toUpper().rightJustified(8, QLatin1Char('0')));
        EXPECT_EQ(QApplication::focusWidget(), Window().Memo1());
    }
}

TEST_F(History, MenuItemsShowTheirKeysAndStayInTheirMenus) {
    EXPECT_EQ(Window().Menu_Item("Undo1")->text(), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_EQ(Window().Menu_Item("Redo1")->text(), QStringLiteral("&Redo\tCtrl+Y"));
    EXPECT_EQ(Window().Menu_Item("Redo1")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_EQ(Window().Menu_Item("ToggleBit1")->text(), QStringLiteral("&Toggle Bit...\tCtrl+B"));
    EXPECT_TRUE(
        Window().Menu_Item("Edit1")->menu()->actions().contains(Window().Menu_Item("Undo1")));
    EXPECT_TRUE(Window()
                    .Menu_Item("Actions1")
                    ->menu()
                    ->actions()
                    .contains(Window().Menu_Item("ToggleBit1")));
}

TEST_F(History, CtrlBRefusesEmptyAndOutOfRangeNumbersInTheDialogAndFlipsAGoodOne) {
    Set_Word(0x00000F00);
    QStringList reasons;
    bool still_open_after_refusals = false;
    When_Toggle_Bit_Opens([&](Toggle_Bit_Dialog& dialog) {
        for (const char* bad : {"", "32", "-1", "x"}) {
            dialog.Number_Box()->setText(QString::fromUtf8(bad));
            QTest::mouseClick(dialog.Ok_Button(), Qt::LeftButton);
            reasons << dialog.Reason_Label()->text();
        }
        still_open_after_refusals = dialog.isVisible();
        dialog.Number_Box()->setText(QStringLiteral(" 31 "));
        QTest::keyClick(dialog.Number_Box(), Qt::Key_Return);  // Enter is OK
    });
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(still_open_after_refusals);
    EXPECT_EQ(reasons, (QStringList{"Type a bit number from 0 to 31.",
                                    "32 is out of range: a bit number is 0 to 31.",
                                    "-1 is out of range: a bit number is 0 to 31.",
                                    "x is not a number: type 0 to 31."}));
    EXPECT_EQ(Word(), 0x80000F00u);
    Take_Focus_Back();
    EXPECT_EQ(QApplication::focusWidget(), Window().Memo1());

    // Cancel after a refusal: no change and no step.
    When_Toggle_Bit_Opens([&](Toggle_Bit_Dialog& dialog) { Answer(dialog, QStringLiteral("99")); });
    Window().Menu_Item("ToggleBit1")->trigger();
    EXPECT_EQ(Word(), 0x80000F00u);
    Take_Focus_Back();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Word(), 0x00000F00u);
    EXPECT_FALSE(Window().Menu_Item("Undo1")->isEnabled());
}

}  // namespace
}  // namespace vantrel::ui
