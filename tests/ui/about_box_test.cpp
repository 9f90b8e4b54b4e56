// The About box on real widgets: its layout, pictures and help text, and that
// only the OK button (or Enter on it) closes it.
#include "ui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "modal_box.h"
#include "ui/about_pictures.h"

namespace vantrel::ui {
namespace {

// The layout is fixed in code, so each widget is pinned to its exact rectangle and moving one
// means changing these numbers too.
TEST(About_Box, HasItsFixedLayoutAndCaption) {
    TForm_About about;
    EXPECT_EQ(about.windowTitle(), "About Dr. Orsk's Vantrel V1.0");
    // The minimum and maximum sizes are equal, which is what stops the user from resizing the box.
    EXPECT_EQ(about.minimumSize(), QSize(392, 246));
    EXPECT_EQ(about.maximumSize(), QSize(392, 246));
    const Qt::WindowFlags flags = about.windowFlags();
    // CustomizeWindowHint drops the default title bar decorations, so the caption has to be asked
    // for by its own hint, and the system menu and close button stay away unless they are added.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));

    EXPECT_EQ(about.Image1->geometry(), QRect(8, 8, 70, 59));
    EXPECT_EQ(about.Image2->geometry(), QRect(8, 72, 70, 70));
    EXPECT_EQ(about.BitBtn1->geometry(), QRect(8, 208, 89, 33));
    EXPECT_EQ(about.BitBtn1->text(), "OK");
    EXPECT_TRUE(about.BitBtn1->isDefault());
    EXPECT_FALSE(about.BitBtn1->icon().isNull());
    EXPECT_EQ(about.Memo1->geometry(), QRect(88, 8, 297, 153));
    EXPECT_TRUE(about.Memo1->isReadOnly());
    EXPECT_EQ(about.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The help text takes the dialog's button colour as its background, so it looks like part of
    // the box and not like an input field.
    EXPECT_EQ(about.Memo1->palette().color(QPalette::Base),
              about.palette().color(QPalette::Button));
}

TEST(About_Box, HelpTextHasEightParagraphsSeparatedByBlankLines) {
    TForm_About about;
    // A blank line between paragraphs is two newlines in a row in the plain text, so the split
    // yields one entry for each paragraph.
    const QStringList paragraphs = about.Memo1->toPlainText().split("\n\n");
    ASSERT_EQ(paragraphs.size(), 8);
    for (const QString& paragraph : paragraphs) {
        EXPECT_GT(paragraph.size(), 80) << paragraph.toStdString();
        // A single line break inside a paragraph, or a third newline between two of them, would
        // survive the split and fail here.
        EXPECT_FALSE(paragraph.contains(u'\n')) << paragraph.toStdString();
    }
}

// The short guide leads to every command a student meets beyond the tool bar.
TEST(About_Box, HelpTextGuidesToEnterValueDetailsUndoRedoAndToggleBit) {
    TForm_About about;
    const QString help = about.Memo1->toPlainText();
    for (const char* named :
         {"Edit, Enter Value (Ctrl+E)", "Edit, Details (F2)", "Edit, Undo (Ctrl+Z)",
          "Edit, Redo (Ctrl+Y)", "Actions, Toggle Bit (Ctrl+B)"}) {
        EXPECT_TRUE(help.contains(QString::fromUtf8(named))) << named;
    }
}

TEST(About_Box, PicturesHaveTheirSizesAndColourDepths) {
    const QImage word = Word_Picture();
    EXPECT_EQ(word.size(), QSize(70, 59));
    EXPECT_EQ(word.format(), QImage::Format_Indexed8);
    EXPECT_LE(word.colorCount(), 256);
    // More than 16 colours shows that the picture really needs its 8-bit palette, unlike the lens
    // below, which stays within 16 although it is held in the same format.
    EXPECT_GT(word.colorCount(), 16);

    const QImage lens = Lens_Picture();
    EXPECT_EQ(lens.size(), QSize(70, 70));
    EXPECT_EQ(lens.format(), QImage::Format_Indexed8);
    EXPECT_LE(lens.colorCount(), 16);
    // The bottom-left pixel's colour lets the background through, wherever it is.
    const int key = lens.pixelIndex(0, lens.height() - 1);
    int see_through = 0, opaque = 0;
    for (int y = 0; y < lens.height(); ++y) {
        for (int x = 0; x < lens.width(); ++x) {
            const bool is_key = lens.pixelIndex(x, y) == key;
            // pixel() looks the index up in the colour table, so this checks the alpha of the
            // table entry: 0 for the key index, 255 for every other.
            EXPECT_EQ(qAlpha(lens.pixel(x, y)), is_key ? 0 : 255);
            (is_key ? see_through : opaque)++;
        }
    }
    EXPECT_GT(see_through, 0);
    // The key pixel itself makes the first count at least 1. This bound is the stronger one: of
    // the 70 x 70 = 4900 pixels, more than 1000 must belong to the lens itself.
    EXPECT_GT(opaque, 1000);
}

struct Key_Case {
    const char* name;
    Qt::Key key;
    bool in_help_text;  // focus moved to Memo1 first
    bool closes;
};

// GoogleTest finds this function through the argument's namespace and prints the case by its name
// instead of as raw bytes.
void PrintTo(const Key_Case& c, std::ostream* os) {
    *os << c.name;
}

class About_Box_Keys : public ::testing::TestWithParam<Key_Case> {};

// Each case opens the box modally, presses one key on the chosen widget and notes whether the box
// is still open.
TEST_P(About_Box_Keys, OnlyEnterOnTheOkButtonCloses) {
    const Key_Case& c = GetParam();
    TForm_About about;
    bool was_modal = false, ok_had_focus = false, open_after_key = false;
    // The callback has to be set up before exec(), which returns only once the box has closed.
    // What it sees is stored in locals and checked afterwards.
    When_Modal_Opens<TForm_About>([&](TForm_About* box) {
        was_modal = box->isModal();
        ok_had_focus = QApplication::focusWidget() == box->BitBtn1;
        QWidget* target = box->BitBtn1;
        if (c.in_help_text) {
            box->Memo1->setFocus();
            target = box->Memo1;
        }
        QTest::keyClick(target, c.key);
        QApplication::processEvents();
        open_after_key = box->isVisible();
        // A key that leaves the box open must be followed by a click on OK, or exec() would never
        // return and the test would hang.
        if (open_after_key) QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
    });
    const int result = about.exec();

    EXPECT_TRUE(was_modal);
    EXPECT_TRUE(ok_had_focus);
    EXPECT_EQ(open_after_key, !c.closes);
    // Accepted is expected in every case, because the box ends through OK either by the key or by
    // the click. An Escape that rejected the dialog would show up here as well.
    EXPECT_EQ(result, QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, About_Box_Keys,
    ::testing::Values(Key_Case{"ReturnOnOk", Qt::Key_Return, false, true},
                      Key_Case{"KeypadEnterOnOk", Qt::Key_Enter, false, true},
                      Key_Case{"EscapeOnOk", Qt::Key_Escape, false, false},
                      Key_Case{"ReturnInHelpText", Qt::Key_Return, true, false},
                      Key_Case{"EscapeInHelpText", Qt::Key_Escape, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same object is shown twice, since the scroll position lives in its text widget and a new box
// would start afresh.
TEST(About_Box, KeepsItsScrollPositionBetweenShowings) {
    TForm_About about;
    int scrolled_to = -1, shown_again_at = -1, maximum = 0;
    When_Modal_Opens<TForm_About>([&](TForm_About* box) {
        QScrollBar* bar = box->Memo1->verticalScrollBar();
        maximum = bar->maximum();
        // Halfway down is neither end of the range, so a box that jumped back to the top on its
        // second showing could not pass by chance.
        bar->setValue(bar->maximum() / 2);
        scrolled_to = bar->value();
        QTest::mouseClick(box->BitBtn1, Qt::LeftButton);
    });
    about.exec();
    When_Modal_Opens<TForm_About>([&](TForm_About* box) {
        shown_again_at = box->Memo1->verticalScrollBar()->value();
        QTest::keyClick(box->BitBtn1, Qt::Key_Return);
    });
    about.exec();

    // If the text fitted without scrolling, the maximum and both positions would be 0 and the
    // comparison below would prove nothing.
    EXPECT_GT(maximum, 0) << "the help text should need scrolling";
    EXPECT_GT(scrolled_to, 0);
    EXPECT_EQ(shown_again_at, scrolled_to);
}

}  // namespace
}  // namespace vantrel::ui
