// Edit, Enter Value... (Ctrl+E) and Details (F2) on the real window, offscreen.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Explore = Main_Window;

TEST_F(Explore, EditMenuHasEnterValueAndDetailsWithTheirKeys) {
    EXPECT_EQ(Window().Menu_Item("EnterValue1")->text(), "&Enter Value...\tCtrl+E");
    EXPECT_EQ(Window().Menu_Item("Details1")->text(), "&Details\tF2");
    EXPECT_EQ(Window().Menu_Item("Copy1")->text(), "&Copy\tCtrl+C");  // unchanged
}

TEST_F(Explore, EnterValuePreviewsTheRoundingAndRefusesBadTextUntilFixed) {
    Set_Word(0x12345678);
    const QStringList report_before = Report_Lines();
    QString invalid_preview, valid_preview;
    bool ok_while_invalid = true;
    When_Modal_Opens<Enter_Value_Dialog>([&](Enter_Value_Dialog* dialog_pointer) {
        Enter_Value_Dialog& dialog = *dialog_pointer;
        QTest::keyClicks(dialog.Value_Box(), "0x");
        invalid_preview = dialog.Preview_Label()->text();
        ok_while_invalid = dialog.Ok_Button()->isEnabled();
        dialog.Value_Box()->clear();
        QTest::keyClicks(dialog.Value_Box(), "0.1");
        valid_preview = dialog.Preview_Label()->text();
        QTest::keyClick(dialog.Value_Box(), Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(invalid_preview, "hex word: no hex digits after 0x");
    EXPECT_FALSE(ok_while_invalid);
    EXPECT_EQ(valid_preview,
              "Word: 3DCCCCCD (decimal real)\n"
              "Stored value: 0.100000001490116119384765625\n"
              "Rounding error: +0.000000001490116119384765625 (rounded up)\n"
              "Relative error: 1.49e-8\n"
              "Error in ULPs: +0.2");
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
    EXPECT_NE(Report_Lines(), report_before);
    // One Undo step, as a command's.
    Window().Menu_Item("Undo1")->trigger();
    EXPECT_EQ(Word(), 0x12345678u);
    EXPECT_EQ(Report_Lines(), report_before);
}

TEST_F(Explore, CancelLeavesTheWord) {
    Set_Word(7);
    When_Modal_Opens<Enter_Value_Dialog>([](Enter_Value_Dialog* dialog_pointer) {
        Enter_Value_Dialog& dialog = *dialog_pointer;
        QTest::keyClicks(dialog.Value_Box(), "-1");
        dialog.reject();
    });
    Window().EnterValue1Click();
    EXPECT_EQ(Word(), 7u);
}

TEST_F(Explore, DetailsFollowTheWordAndTheLastFloatCommand) {
    Set_Word(0);
    Press(Qt::Key_F2);
    Details_Window* details = Window().Details();
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->isVisible());
    QListWidget* lines = details->Lines();
    ASSERT_EQ(lines->count(), 11);
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 0");
    EXPECT_EQ(lines->item(10)->text(), "Last Float Command ----- none yet");

    Window().Menu_Item("Add_1_0")->trigger();
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 1");
    EXPECT_EQ(lines->item(8)->text(), "Bytes in Memory (LE) --- 00 00 80 3F");
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- fadd1 00000000 -> 3F800000  flags: none");

    Window()
        .Menu_Item("Add_1")
        ->trigger();  // an integer command: the word changes, the float command stays
    EXPECT_EQ(lines->item(0)->text(), "Exact Value ------------ 1.00000011920928955078125");
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- fadd1 00000000 -> 3F800000  flags: none");

    Set_Word(0);
    When_Modal_Opens<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Window().Menu_Item("Invert_Float")->trigger();
    EXPECT_EQ(lines->item(10)->text(),
              "Last Float Command ----- finv 00000000 failed (divide_by_zero): Cannot invert in "
              "Floating Point");
}

TEST_F(Explore, EveryDetailsLineCanBeCopied) {
    Set_Word(0x3DCCCCCD);
    Window().Details1Click();
    QListWidget* lines = Window().Details()->Lines();
    lines->setCurrentRow(9);
    lines->item(9)->setSelected(true);
    Window().Details()->Copy_Selected();
    EXPECT_EQ(QApplication::clipboard()->text(),
              "C Literals ------------- 0x3DCCCCCDu  0x1.99999ap-4f  0.1f");
    Window().Details()->Copy_All();
    EXPECT_EQ(QApplication::clipboard()->text().split('\n').size(), 11);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        "Exact Value ------------ 0.100000001490116119384765625\n"));
}

}  // namespace
}  // namespace vantrel::ui
