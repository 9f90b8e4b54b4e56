// Edit, Enter Value... (Ctrl+E) and Details (F2) on the real window, offscreen.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "core/decimal_separator.h"
#include "core/word_details.h"
#include "ui/details_placement.h"
#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Explore = Main_Window;

TEST_F(Explore, EditMenuHasEnterValueAndDetailsWithTheirKeys) {
    // Qt shows the text after the tab as the item's shortcut, so both parts belong to the expected
    // string.
    EXPECT_EQ(Window().Menu_Item("EnterValue1")->text(), "&Enter Value...\tCtrl+E");
    EXPECT_EQ(Window().Menu_Item("Details1")->text(), "&Details\tF2");
    EXPECT_EQ(Window().Menu_Item("Copy1")->text(), "&Copy\tCtrl+C");  // unchanged
}

// Drives the whole dialog in one go: a bad text, a good one, Return to accept, and then Undo to
// show that the entry is a single step.
TEST_F(Explore, EnterValuePreviewsTheRoundingAndRefusesBadTextUntilFixed) {
    Set_Word(0x12345678);
    const QStringList report_before = Report_Lines();
    QString invalid_preview, valid_preview;
    // Starts as true so that the check for false can pass only if the callback has really run.
    bool ok_while_invalid = true;
    // The callback has to be in place before Ctrl+E is pressed, because the dialog is modal and
    // holds up that key press until it closes.
    When_Modal_Opens<Enter_Value_Dialog>([&](Enter_Value_Dialog* dialog_pointer) {
        Enter_Value_Dialog& dialog = *dialog_pointer;
        QTest::keyClicks(dialog.Value_Box(), "0x");
        invalid_preview = dialog.Preview_Text();
        ok_while_invalid = dialog.Ok_Button()->isEnabled();
        dialog.Value_Box()->clear();
        QTest::keyClicks(dialog.Value_Box(), "0.1");
        valid_preview = dialog.Preview_Text();
        QTest::keyClick(dialog.Value_Box(), Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(invalid_preview, "hex word: no hex digits after 0x");
    EXPECT_FALSE(ok_while_invalid);
    // The single nearest to 0.1 lies about 1.49e-9 above it. Divided by 0.1, that is the relative
    // error of 1.49e-8; divided by the spacing of singles there, 2 to the power -27 or about
    // 7.45e-9, it is 0.2 ULP.
    EXPECT_EQ(valid_preview,
              "Word: 3DCCCCCD (decimal real)\n"
              "Stored value: 0.100000001490116119384765625\n"
              "Rounding error: +0.000000001490116119384765625 (rounded up)\n"
              "Relative error: 1.49e-8\n"
              "Error in ULPs: +0.2");
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
    // The report is compared before and after Undo, so it is known to have changed first and then
    // to have come back in full.
    EXPECT_NE(Report_Lines(), report_before);
    // One Undo step, as a command's.
    Window().Menu_Item("Undo1")->trigger();
    EXPECT_EQ(Word(), 0x12345678u);
    EXPECT_EQ(Report_Lines(), report_before);
}

// In a comma locale the report's own "3,5" is a value; a NUL ends nothing:
// the text after it is still read, and refused.
TEST_F(Explore, EnterValueTakesTheReportsSeparatorAndReadsPastANul) {
    // The separator is shared by the whole program, so the test puts the point back once the
    // dialog has closed.
    Set_Decimal_Separator(',');
    Set_Word(0);
    QString nul_preview;
    bool ok_after_nul = true;
    When_Modal_Opens<Enter_Value_Dialog>([&](Enter_Value_Dialog* dialog_pointer) {
        Enter_Value_Dialog& dialog = *dialog_pointer;
        // QString stores its length, so the NUL sits in the middle of the text and the characters
        // after it are kept.
        dialog.Value_Box()->setText(QString("1") + QChar(0) + "<b>x</b>");
        nul_preview = dialog.Preview_Text();
        ok_after_nul = dialog.Ok_Button()->isEnabled();
        dialog.Value_Box()->clear();
        QTest::keyClicks(dialog.Value_Box(), "3,5");
        QTest::keyClick(dialog.Value_Box(), Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::ControlModifier);
    Set_Decimal_Separator('.');
    // 3.5 is 1.75 x 2, which gives an exponent field of 128 and the fraction bits 600000, together
    // 0x40600000. A comma that was not understood would have left the word at 0.
    EXPECT_EQ(Word(), 0x40600000u);
    EXPECT_FALSE(ok_after_nul);
    // The message names the NUL by an escape, so the user can see which character was refused.
    EXPECT_EQ(nul_preview, "decimal real: unexpected character '\\x00'");
}

TEST_F(Explore, CancelLeavesTheWord) {
    Set_Word(7);
    When_Modal_Opens<Enter_Value_Dialog>([](Enter_Value_Dialog* dialog_pointer) {
        Enter_Value_Dialog& dialog = *dialog_pointer;
        // The text is a valid value on purpose: it is the cancelling that keeps the word, not a
        // refused entry.
        QTest::keyClicks(dialog.Value_Box(), "-1");
        dialog.reject();
    });
    Window().EnterValue1Click();
    EXPECT_EQ(Word(), 7u);
}

// The window stays open while the word changes, and the same list is read after each command, so
// the lines have to be refreshed in place.
TEST_F(Explore, DetailsFollowTheWordAndTheLastFloatCommand) {
    Set_Word(0);
    Press(Qt::Key_F2);
    Details_Window* details = Window().Details();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isVisible());
    QListWidget* lines = details->Lines();
    // Rows are addressed by number below, with the exact value in row 0, the bytes in row 8 and
    // the last float command in row 10.
    ASSERT_EQ(lines->count(), 11);
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 0");
    EXPECT_EQ(lines->item(10)->text(), "Last Float Command ----- none yet");

    Window().Menu_Item("Add_1_0")->trigger();
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 1");
    // The word is 3F800000 and its bytes are listed from the lowest up, hence 00 00 80 3F.
    EXPECT_EQ(lines->item(8)->text(), "Bytes in Memory (LE) --- 00 00 80 3F");
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- fadd1 00000000 -> 3F800000  flags: none");

    Window()
        .Menu_Item("Add_1")
        ->trigger();  // an integer command: the word changes, the float command stays
    // Adding 1 to the word 3F800000 gives 3F800001, the next single after 1, which is 1 plus 2 to
    // the power -23.
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 1.00000011920928955078125");
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- fadd1 00000000 -> 3F800000  flags: none");

    Set_Word(0);
    // The command fails on zero and opens its error box, which has to be accepted for the test to
    // go on.
    When_Modal_Opens<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Window().Menu_Item("Invert_Float")->trigger();
    // A failed command replaces the last one in this line too, with its input word, the reason and
    // the text of the message, although the word itself did not change.
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- finv 00000000 failed (divide_by_zero): Cannot invert in "
              "Floating Point");
}

TEST_F(Explore, EveryDetailsLineCanBeCopied) {
    Set_Word(0x3DCCCCCD);
    Window().Details1Click();
    QListWidget* lines = Window().Details()->Lines();
    lines->setCurrentRow(9);
    // The row is selected explicitly as well, since it is the selection and not the current row
    // that is copied.
    lines->item(9)->setSelected(true);
    Window().Details()->Copy_Selected();
    // A single line is copied without a line end.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "C Literals ------------- 0x3DCCCCCDu  0x1.99999ap-4f  0.1f");
    // Two lines: joined as the report's Copy joins them, with CR LF.
    lines->item(8)->setSelected(true);
    Window().Details()->Copy_Selected();
    // Row 8 was selected after row 9 and still comes first, so the lines are joined in list order
    // and not in the order of selection. There is no line end after the last one.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Bytes in Memory (LE) --- CD CC CC 3D\r\n"
              "C Literals ------------- 0x3DCCCCCDu  0x1.99999ap-4f  0.1f");
    // All of them: every line ends in CR LF, the last one too, as in the report's Copy.
    Window().Details()->Copy_All();
    const QString all = QApplication::clipboard()->text();
    EXPECT_EQ(all.count(QStringLiteral("\r\n")), 11);
    // There are as many line feeds as CR LF pairs, so no line feed stands alone.
    EXPECT_EQ(all.count(QLatin1Char('\n')), 11);
    EXPECT_TRUE(all.startsWith("Exact Value ------------ 0.100000001490116119384765625\r\n"));
    EXPECT_TRUE(all.endsWith("\r\n"));
}

// Place_Details works on plain rectangles, so each arrangement of screen and window can be tried
// without opening a window.
TEST(Details_Placement, DetailsGoWhereTheyHideTheLeastOfTheMainWindowAndStayOnScreen) {
    const QRect screen(0, 0, 1280, 1024);
    const QSize details(760, 260);
    const struct {
        const char* what;
        QRect main;
        // The y coordinate where the report begins. Unless it is placed beside the main window,
        // the Details window may not start above this line.
        int report_top;
        QRect screen;
        QSize details;
        // Worked out for the first cases: the main window ends at y 100 + 450 = 550, and 550 + 260
        // = 810 fits on the screen. In the second, x 600 + 760 would reach 1360, so x moves back
        // to 1280 - 760 = 520. With a height of 300, y 737 + 300 passes 1024, so the top moves up
        // to 724.
        QRect expected;
    } cases[] = {
        {"room below", QRect(240, 100, 810, 450), 230, screen, details, QRect(240, 550, 760, 260)},
        {"below, pushed in from the right edge", QRect(600, 100, 810, 450), 230, screen, details,
         QRect(520, 550, 760, 260)},
        {"centred on 1280x1024: just fits below", QRect(235, 287, 810, 450), 417, screen, details,
         QRect(235, 737, 760, 260)},
        {"centred, too tall for below or beside", QRect(235, 287, 810, 450), 417, screen,
         QSize(760, 300), QRect(235, 724, 760, 300)},
        {"right of it", QRect(0, 500, 500, 450), 630, screen, details, QRect(500, 500, 760, 260)},
        {"left of it", QRect(780, 500, 500, 450), 630, screen, details, QRect(20, 500, 760, 260)},
        {"over the report's lower part, on 1024x600", QRect(107, 75, 810, 450), 205,
         QRect(0, 0, 1024, 600), details, QRect(107, 340, 760, 260)},
        {"shortened to the report's top when taller than the room", QRect(107, 150, 810, 450), 400,
         QRect(0, 0, 1024, 600), details, QRect(107, 400, 760, 200)},
        {"a screen not at the origin", QRect(1500, 100, 810, 450), 230, QRect(1280, 0, 1280, 1024),
         details, QRect(1500, 550, 760, 260)},
        {"narrowed on a narrow screen", QRect(0, 0, 600, 300), 130, QRect(0, 0, 640, 480),
         QSize(700, 180), QRect(0, 300, 640, 180)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QRect placed = Place_Details(c.main, c.report_top, c.screen, c.details);
        EXPECT_EQ(placed, c.expected);
        // Checked apart from the expected rectangle, so a new row with a wrong expectation is
        // caught by the rule itself.
        EXPECT_TRUE(c.screen.contains(placed));
        // QRect::right() is the last column inside the rectangle, so windows that only touch count
        // as beside each other: a main window over columns 0 to 499 and Details from 500.
        const bool beside = placed.left() > c.main.right() || placed.right() < c.main.left();
        EXPECT_TRUE(beside || placed.top() >= c.report_top)
            << "never over the bits or the tool bar";
    }
}

TEST_F(Explore, EscClosesDetailsAndTheWindowsKeysActFromItExceptTheListsOwn) {
    Set_Word(0);
    Press(Qt::Key_F2);
    Details_Window* details = Window().Details();
    ASSERT_NE(details, nullptr);
    // Keys go to the focused widget of the active window, so the test waits for the activation
    // before it presses one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    QListWidget* lines = details->Lines();
    ASSERT_TRUE(lines->hasFocus());
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The key is sent to the native window and not to the list, so it takes the same way
        // through focus and shortcuts as a real key press.
        QTest::keyClick(details->windowHandle(), key, modifiers);
    };
    // The window's keys, pressed in the Details window.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The word expected after the key. Each row builds on the one before it: 4 and then 2 make
        // the decimal number 42, Shift+Alt+1 sets the single 1.0, Undo returns to 42 and Redo to
        // 1.0.
        std::uint32_t word;
    } passed[] = {
        {Qt::Key_4, Qt::NoModifier, 4},
        {Qt::Key_2, Qt::NoModifier, 42},
        {Qt::Key_1, Qt::ShiftModifier | Qt::AltModifier, 0x3F800000},
        {Qt::Key_Z, Qt::ControlModifier, 42},
        {Qt::Key_Y, Qt::ControlModifier, 0x3F800000},
        {Qt::Key_P, Qt::ShiftModifier | Qt::AltModifier, 0x40490FDB},
        {Qt::Key_1, Qt::AltModifier, 1},
        {Qt::Key_0, Qt::AltModifier, 0},
    };
    for (const auto& key : passed) {
        SCOPED_TRACE(QKeySequence(key.key | key.modifiers).toString().toStdString());
        press(key.key, key.modifiers);
        EXPECT_EQ(Word(), key.word);
        // The line shown must follow each key, although the key was pressed in the Details window
        // and the word belongs to the main window.
        EXPECT_EQ(lines->item(0)->text(), QStringLiteral("Exact Value ------------ ") +
                                              QString::fromStdString(Details_Of(key.word).exact));
    }
    // The list's own keys move in the list and leave the word alone.
    Set_Word(0x12345678);
    lines->setCurrentRow(0);
    // In the main window Up adds 1 to the word, so an unchanged word shows that the list kept the
    // key for itself.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up,
                              Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End}) {
        press(key);
        EXPECT_EQ(Word(), 0x12345678u);
    }
    // End was the last key, so the list has really moved and did not just swallow the keys.
    EXPECT_EQ(lines->currentRow(), lines->count() - 1);
    press(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C belongs to the list here: it copies the selected details line and not the report.
    EXPECT_EQ(QApplication::clipboard()->text(), lines->item(lines->count() - 1)->text());

    // Ctrl+E opens Enter Value from it; F1 the About box.
    bool enter_value_opened = false;
    When_Modal_Opens<Enter_Value_Dialog>([&](Enter_Value_Dialog* dialog) {
        enter_value_opened = true;
        dialog->reject();
    });
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(enter_value_opened);

    // Enter Value was the active window in between, so Details is activated again before Escape is
    // sent to it.
    details->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(details));
    press(Qt::Key_Escape);
    EXPECT_FALSE(details->isVisible());
    EXPECT_EQ(Word(), 0x12345678u);
}

}  // namespace
}  // namespace vantrel::ui
