// The colouring schemes of the Options menu, on the cells as painted.
#include <QAction>

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// Renders the cell and reads its top-left pixel, so the tests see the colour that was really
// painted and not just a palette entry.
QColor Shown_Colour(const TForm_Main_Vantrel& window, int n) {
    return window.Bit_Row().Cells()[n]->grab().toImage().pixelColor(0, 0);
}

struct Scheme_Case {
    const char* item;
    // Cell colours from bit 31 (left) to bit 0: Gray, Aqua, Blue, Lime, Red.
    const char* cells;
};

void PrintTo(const Scheme_Case& c, std::ostream* os) {
    *os << c.item;
}

// Any letter without its own case gives gray, so a mistyped letter in a table row would be taken
// as 'G'.
QColor Colour_Of(char letter) {
    switch (letter) {
        case 'A':
            return QColor(0, 255, 255);
        case 'B':
            return QColor(0, 0, 255);
        case 'L':
            return QColor(0, 255, 0);
        case 'R':
            return QColor(255, 0, 0);
        default:
            return QColor(128, 128, 128);
    }
}

using Start_Up = Main_Window;

// Main_Window is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Colour_Schemes : public Main_Window, public testing::WithParamInterface<Scheme_Case> {};

TEST_F(Start_Up, ColorAsIntegerIsCheckedAndTheCellsArePaintedGray) {
    ASSERT_EQ(window_->Colour_Scheme_Items().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(window_->Colour_Scheme_Items()[i]->isCheckable());
        // The first item is the scheme at start-up, and no other may be checked along with it.
        EXPECT_EQ(window_->Colour_Scheme_Items()[i]->isChecked(), i == 0);
    }
    for (int n = 0; n < 32; ++n) EXPECT_EQ(Shown_Colour(Window(), n), QColor(128, 128, 128)) << n;
}

TEST_P(Colour_Schemes, TintTheCellsAloneAndKeepTheTintsThroughLaterCommands) {
    const Scheme_Case& c = GetParam();
    // Starting from another scheme makes the integer case a real change too, since that scheme is
    // already active when the window opens.
    window_->Menu_Item("ColorasHexadecimal1")->trigger();  // some other scheme first
    Set_Word(0x41200000);
    QTextCursor selection = Memo().textCursor();
    // The first call sets the anchor at 130 and the second moves only the caret, to 75, so the
    // selection runs backwards.
    selection.setPosition(130);
    selection.setPosition(75, QTextCursor::KeepAnchor);  // dragged leftwards
    Memo().setTextCursor(selection);
    const QString text_before = Memo().toPlainText();

    window_->Menu_Item(c.item)->trigger();

    for (QAction* item : window_->Colour_Scheme_Items()) {
        EXPECT_EQ(item->isChecked(), item->objectName() == c.item)
            << item->objectName().toStdString();
    }
    const auto expect_cells = [&](const char* when) {
        for (int n = 0; n < 32; ++n) {
            // The string starts with bit 31, so the index is turned round: bit 31 reads character
            // 0 and bit 0 reads character 31.
            EXPECT_EQ(Shown_Colour(Window(), n), Colour_Of(c.cells[31 - n]))
                << "bit " << n << " " << when;
        }
    };
    expect_cells("after choosing the scheme");
    EXPECT_EQ(Word(), 0x41200000u);
    EXPECT_EQ(Memo().toPlainText(), text_before);
    // Anchor and position are compared separately, because a selection restored the other way
    // round would cover the same text but have its ends swapped.
    EXPECT_EQ(Memo().textCursor().anchor(), 130);
    EXPECT_EQ(Memo().textCursor().position(), 75);

    Press(Qt::Key_Up);  // integer add 1
    EXPECT_EQ(Word(), 0x41200001u);
    expect_cells("after a later command");
}

// Each string has 32 letters. The floating point row is 1 sign, 8 exponent and 23 fraction cells;
// the others are split into groups of 8 or 4, or not at all.
INSTANTIATE_TEST_SUITE_P(
    Items, Colour_Schemes,
    testing::Values(Scheme_Case{"ColorasInteger1", "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG"},
                    Scheme_Case{"ColorasFloatingPoint1", "AGGGGGGGGAAAAAAAAAAAAAAAAAAAAAAA"},
                    Scheme_Case{"ColorasBytes1", "GGGGGGGGAAAAAAAAGGGGGGGGAAAAAAAA"},
                    Scheme_Case{"ColorasHexadecimal1", "GGGGAAAAGGGGAAAAGGGGAAAAGGGGAAAA"},
                    Scheme_Case{"ColorasIRGB1", "GGGGGGGGRRRRRRRRLLLLLLLLBBBBBBBB"}),
    [](const auto& info) { return std::string(info.param.item); });

}  // namespace
}  // namespace vantrel::ui
