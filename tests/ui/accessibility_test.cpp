// What assistive technology reads, through Qt's accessibility interface: the
// bit cells, the report area, the tool buttons, the swatch, the Toggle Bit
// dialog and the About box.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "model/tool_button_rows.h"
#include "ui/about_box.h"
#include "ui/toggle_bit_dialog.h"
#include "ui/windows1252_qstring.h"
#include "ui/word_announcer.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// The failure is recorded with EXPECT because GoogleTest's ASSERT macros work only in functions
// that return void. Qt keeps ownership of the interface, so callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

// Reads from offset 0 to the character count, which is the whole text and not just the visible
// part. A widget without a text interface is recorded as a failure and gives an empty string.
QString All_Text(QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    EXPECT_NE(text, nullptr);
    return text == nullptr ? QString() : text->text(0, text->characterCount());
}

using Accessibility = Main_Window;

TEST_F(Accessibility, EachCellIsNamedByItsBitValuedByItsCaptionAndDescribedByItsField) {
    // Bits 31, 30 and 0 are set, so each of the three fields holds at least one 1 and the captions
    // are not all alike.
    Set_Word(0xC0000001);  // sign, top exponent bit and lowest fraction bit set
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        // The index into Cells() is the bit number, so cell 0 is the lowest bit and cell 31 the
        // sign.
        QAccessibleInterface* cell = Accessible(Window().Bit_Row().Cells()[n]);
        const QString caption = Window().Bit_Row().Cells()[n]->text();
        EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("Bit %1").arg(n));
        EXPECT_EQ(cell->text(QAccessible::Value), caption);
        // The fields are those of an IEEE single: bit 31 is the sign, bits 30 to 23 the exponent
        // and bits 22 to 0 the fraction.
        EXPECT_EQ(cell->text(QAccessible::Description), n == 31   ? QStringLiteral("sign")
                                                        : n >= 23 ? QStringLiteral("exponent")
                                                                  : QStringLiteral("fraction"));
        ASSERT_NE(cell->valueInterface(), nullptr);
        // The same bit is offered in three forms, as text, as a number and as a checked state, and
        // all three must agree with the caption.
        EXPECT_EQ(cell->valueInterface()->currentValue().toInt(), caption.toInt());
        EXPECT_EQ(cell->state().checked, caption == QStringLiteral("1"));
        EXPECT_FALSE(cell->state().focusable);
    }
}

// Assistive technology presses a cell without a mouse event, so this path has to reach the same
// command as a click: word, report and undo step included.
TEST_F(Accessibility, PressingACellThroughItsActionIsAClickAndCanBeUndone) {
    QAccessibleInterface* cell = Accessible(Window().Bit_Row().Cells()[5]);
    ASSERT_NE(cell->actionInterface(), nullptr);
    EXPECT_TRUE(
        cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Bit 5 alone is 2 to the power 5, which is 32 or 0x20.
    EXPECT_EQ(Word(), 0x20u);
    EXPECT_EQ(cell->text(QAccessible::Value), QStringLiteral("1"));
    EXPECT_EQ(Report_Lines()[3], QStringLiteral("Hexadecimal ------------ 00000020"));
    // A single Ctrl+Z has to bring back 0, which shows that the press was stored as one undo step.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Word(), 0u);
    EXPECT_EQ(cell->text(QAccessible::Value), QStringLiteral("0"));
}

TEST_F(Accessibility, ReportAreaIsNamedAndReadsAsItsText) {
    // 0x41200000 is 10 as a single: the exponent field is 130, giving 2 to the power 3, and the
    // fraction makes 1.25, so 8 x 1.25 = 10.
    Set_Word(0x41200000);
    QAccessibleInterface* report = Accessible(Window().Memo1());
    EXPECT_EQ(report->text(QAccessible::Name), QStringLiteral("Report"));
    EXPECT_EQ(All_Text(report), Report());
    EXPECT_TRUE(All_Text(report).contains(QStringLiteral("Single Precision ------- +10")));
    EXPECT_TRUE(report->state().readOnly);
    // The report holds the keyboard focus without the test setting it, so a screen reader starts
    // there.
    EXPECT_TRUE(report->state().focused);
}

// Up and Down, which a screen reader's focus mode would use to read lines,
// change the word here: the description says how to read the report instead.
TEST_F(Accessibility, ReportAreaDescribesHowToReadIt) {
    // Only key phrases are compared, so the sentence may be reworded as long as it still warns
    // about the keys and names the Details window.
    const QString description = Accessible(Window().Memo1())->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QStringLiteral("change the word")));
    EXPECT_TRUE(description.contains(QStringLiteral("Details (F2)")));
    EXPECT_TRUE(description.contains(QStringLiteral("line by line")));
}

// After every change of the word, by any way, the notification object names
// the word briefly (and is shown anew, which screen readers speak; the
// AT-SPI end-to-end test hears it); a colouring scheme changes no word.
TEST_F(Accessibility, EveryChangeOfTheWordIsAnnouncedBrieflyAndOnlyToScreenReaders) {
    // The interface is fetched once and asked again after each step, so the name has to follow the
    // word and not be fixed when the interface is made.
    QAccessibleInterface* announcer = Accessible(Window().Announcer());
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    // The steps run in order and each starts from the word the one before it left. The click on
    // bit 31 turns 3DCCCCCD into BDCCCCCD, Undo takes that back, and the digit 7 is typed onto the
    // zero set by the button.
    const struct {
        const char* what;
        std::function<void()> act;
        const char* heard;
    } steps[] = {
        {"a command", [&] { Window().Menu_Item("SetTo_0_1")->trigger(); },
         "3DCCCCCD, +0.100000001490116"},
        {"a click", [&] { QTest::mouseClick(Window().Bit_Row().Cells()[31], Qt::LeftButton); },
         "BDCCCCCD, -0.100000001490116"},
        {"Undo", [&] { Press(Qt::Key_Z, Qt::ControlModifier); }, "3DCCCCCD, +0.100000001490116"},
        {"a button", [&] { Window().Tool_Button("SpeedButton_Integer_Zero")->click(); },
         "00000000, +Zero"},
        {"a digit", [&] { Press(Qt::Key_7); }, "00000007, +9.80908925027372E-45 (DeNormal)"},
        {"a scheme", [&] { Window().Show_Colour_Scheme(Colour_Scheme::Bytes); },
         "00000007, +9.80908925027372E-45 (DeNormal)"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(announcer->text(QAccessible::Name), QString::fromUtf8(step.heard));
        EXPECT_TRUE(Window().Announcer()->isVisible());
        // The part before the first comma is the hex word, and the comma is put back after it. The
        // report may well show the hex digits themselves, so only the form "3DCCCCCD," gives the
        // announcement away.
        EXPECT_FALSE(Report().contains(QString::fromUtf8(step.heard).section(u',', 0, 0) + u','))
            << "the report is not told";
    }
}

// The buttons are walked through the same row table that names them, so a new row is covered
// without touching this test.
TEST_F(Accessibility, ToolButtonsReadTheirCaptionsAndHintsAndNeverTakeTheFocus) {
    for (const model::Tool_Button_Row& row : model::Tool_Button_Rows()) {
        SCOPED_TRACE(std::string(row.object_name));
        QAccessibleInterface* button = Accessible(Window().Tool_Button(row.object_name));
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_FALSE(button->text(QAccessible::Name).isEmpty());
        // The hints in the table are Windows-1252 bytes and must be decoded before they are
        // compared with Qt's text.
        EXPECT_EQ(button->text(QAccessible::Description), From_Windows1252(row.hint));
        // A button that could take the focus would draw the keys away from the report area.
        EXPECT_FALSE(button->state().focusable);
    }
}

TEST_F(Accessibility, SwatchIsDescribedByItsColour) {
    QAccessibleInterface* swatch = Accessible(Window().Panel_Colors());
    EXPECT_EQ(swatch->text(QAccessible::Name), QStringLiteral("Color"));
    EXPECT_EQ(swatch->text(QAccessible::Description), QStringLiteral("#000000"));
    // The swatch shows the low 24 bits as red, green and blue, so 0x00FF8001 reads as red FF,
    // green 80 and blue 01.
    Set_Word(0x00FF8001);
    EXPECT_EQ(swatch->text(QAccessible::Description), QStringLiteral("#FF8001"));
    // This command changes the word itself, to 0x0000FFFF, and the description follows from that.
    Window().Menu_Item("SettoCyan")->trigger();
    EXPECT_EQ(swatch->text(QAccessible::Description), QStringLiteral("#00FFFF"));
}

TEST(Accessibility_Dialogs, ToggleBitNamesItsBoxAndDescribesItWithTheReason) {
    Toggle_Bit_Dialog dialog;
    QAccessibleInterface* box = Accessible(dialog.Number_Box());
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Bit number"));
    dialog.Number_Box()->setText(QStringLiteral("40"));
    // accept() is called directly, without showing the dialog. The refused number leaves its
    // reason as the description of the box, so a screen reader hears it with the field.
    dialog.accept();
    EXPECT_EQ(box->text(QAccessible::Description),
              QStringLiteral("40 is out of range: a bit number is 0 to 31."));
    EXPECT_EQ(Accessible(&dialog)->text(QAccessible::Name), QStringLiteral("Toggle Bit"));
}

// The pictures carry no text of their own, so their names are all that a screen reader can tell of
// them.
TEST(Accessibility_Dialogs, AboutBoxNamesItsPicturesHelpTextAndButton) {
    TForm_About about;
    EXPECT_EQ(Accessible(&about)->text(QAccessible::Name),
              QStringLiteral("About Dr. Orsk's Vantrel V1.0"));
    for (QLabel* picture : {about.Image1, about.Image2}) {
        QAccessibleInterface* image = Accessible(picture);
        EXPECT_EQ(image->role(), QAccessible::Graphic);
        // Only the prefix is fixed; the rest of each name may change freely.
        EXPECT_TRUE(image->text(QAccessible::Name).startsWith(QStringLiteral("Picture: ")));
    }
    QAccessibleInterface* help = Accessible(about.Memo1);
    EXPECT_EQ(help->text(QAccessible::Name), QStringLiteral("Help text"));
    EXPECT_TRUE(All_Text(help).contains(QStringLiteral("32-bit word")));
    EXPECT_EQ(Accessible(about.BitBtn1)->text(QAccessible::Name), QStringLiteral("OK"));
}

}  // namespace
}  // namespace vantrel::ui
