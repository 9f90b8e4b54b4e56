// Edit, Operate... (Ctrl+K) and the Actions menu's conversions on the real
// window, offscreen.
#include "ui/lab_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/details_window.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Lab = Main_Window;

TEST_F(Lab, OperatePreviewsTheExactSumAndOkMakesItTheWordAsOneStep) {
    EXPECT_EQ(Window().Menu_Item("Operate1")->text(), "&Operate...\tCtrl+K");
    Set_Word(0x3E99999A);  // 0.3
    QString refused, preview;
    // Starts as true so that the check below fails if the dialog never opened.
    bool ok_while_refused = true;
    // The handler has to be waiting before Ctrl+K: the dialog is modal, and Press comes back only
    // after the handler has closed it. That is also why the locals captured by reference are
    // filled when the checks read them.
    When_Modal_Opens<Lab_Dialog>([&](Lab_Dialog* dialog) {
        QTest::keyClicks(dialog->Y_Box(), "0x");
        refused = dialog->Preview_Text();
        ok_while_refused = dialog->Ok_Button()->isEnabled();
        dialog->Y_Box()->clear();
        QTest::keyClicks(dialog->Y_Box(), "0.6");
        preview = dialog->Preview_Text();
        QTest::keyClick(dialog->Y_Box(), Qt::Key_Return);
    });
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(refused, "y: hex word: no hex digits after 0x");
    EXPECT_FALSE(ok_while_refused);
    // Neither 0.3 nor 0.6 is exact as a float, so the sum shown is that of the two stored values,
    // not 0.9. It happens to fit a float, so 0x3F666667 holds it without rounding.
    EXPECT_TRUE(preview.contains("\nExact result: 0.900000035762786865234375\n"))
        << preview.toStdString();
    EXPECT_EQ(Word(), 0x3F666667u);
    Window().Details1Click();
    QListWidget* lines = Window().Details()->Lines();
    EXPECT_TRUE(
        lines->item(lines->count() - 1)->text().contains("add 3E99999A 3F19999A -> 3F666667"));
    // A single Undo brings back 0.3, so typing and previewing left no steps of their own.
    Window().Menu_Item("Undo1")->trigger();
    EXPECT_EQ(Word(), 0x3E99999Au);
}

TEST_F(Lab, SpecialResultsAreResultsAndFusedMultiplyAddReadsZ) {
    Set_Word(0x3F800000);  // 1.0
    When_Modal_Opens<Lab_Dialog>([](Lab_Dialog* dialog) {
        dialog->Operation_Box()->setCurrentIndex(3);  // x / y
        EXPECT_FALSE(dialog->Z_Box()->isEnabled());
        QTest::keyClicks(dialog->Y_Box(), "0");
        // Dividing by zero is a flagged result here, with OK still usable, unlike the 1/0 of the
        // Invert_Float command, which ends in an error box.
        EXPECT_TRUE(dialog->Preview_Text().contains("\nFlags: divide_by_zero"));
        dialog->Ok_Button()->click();
    });
    Window().Operate1Click();
    EXPECT_EQ(Word(), 0x7F800000u);  // +inf, and no error box
    // The word is the dialog's x, and the division has just left +inf in it.
    Set_Word(0x3F800000);
    When_Modal_Opens<Lab_Dialog>([](Lab_Dialog* dialog) {
        dialog->Operation_Box()->setCurrentIndex(4);  // x * y + z
        EXPECT_TRUE(dialog->Z_Box()->isEnabled());
        QTest::keyClicks(dialog->Y_Box(), "2");
        QTest::keyClicks(dialog->Z_Box(), "-2.5");
        dialog->Ok_Button()->click();
    });
    Window().Operate1Click();
    EXPECT_EQ(Word(), 0xBF000000u);  // 1 * 2 - 2.5 = -0.5
}

TEST_F(Lab, CancelKeepsTheWordAndTheConversionsAreActionsItems) {
    Set_Word(0x01000001);  // 16777217
    When_Modal_Opens<Lab_Dialog>([](Lab_Dialog* dialog) {
        // With a valid y typed, only Cancel keeps the sum from becoming the word.
        QTest::keyClicks(dialog->Y_Box(), "1");
        dialog->reject();
    });
    Window().Operate1Click();
    EXPECT_EQ(Word(), 0x01000001u);
    Window().Menu_Item("IntegerToFloat1")->trigger();
    EXPECT_EQ(Word(), 0x4B800000u);  // 2^24 + 1 rounds to 2^24, to even
    // The way back gives 16777216, not 16777217: the bit lost in rounding to 24 significant bits
    // does not return.
    Window().Menu_Item("FloatToInteger1")->trigger();
    EXPECT_EQ(Word(), 0x01000000u);
}

}  // namespace
}  // namespace vantrel::ui
