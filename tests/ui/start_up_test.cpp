// The window as it first appears: the zero word, the layout, the focus.
#include <QFontInfo>
#include <QScreen>
#include <QToolButton>

#include "model/tool_button_rows.h"
#include "ui/windows1252_qstring.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Start_Up = Main_Window;

// The fixture builds a new window for each test and nothing here sets a word, so these are the
// values the window starts with by itself.
TEST_F(Start_Up, AllCellsReadZeroOnGrayBit31LeftmostAndTheReportShowsTheZeroWord) {
    // Cells are indexed by bit number, not by place on screen: cells[31] is the leftmost and
    // cells[0] the rightmost.
    const auto& cells = Window().Bit_Row().Cells();
    for (int n = 0; n < 32; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(cells[n]->text(), QStringLiteral("0"));
        EXPECT_EQ(cells[n]->toolTip(), QStringLiteral("Bit %1").arg(n));
        EXPECT_EQ(cells[n]->palette().color(QPalette::Window), QColor(128, 128, 128));
        EXPECT_EQ(cells[n]->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_EQ(cells[n]->y(), 2);
        // No gap: each cell starts where the one of the next higher bit ends.
        const int expected_left = n == 31 ? 2 : cells[n + 1]->x() + cells[n + 1]->width();
        // With cells 24 pixels wide, bit 31 starts at 2, bit 30 at 26 and bit 0 at 2 + 31 * 24 =
        // 746.
        EXPECT_EQ(cells[n]->x(), expected_left);
    }
    // Report_Lines() drops empty lines, so blank lines in the report play no part in this
    // comparison.
    EXPECT_EQ(Report_Lines(), Shown_Lines(test_support::kZero_Report_Lines));

    const QPalette swatch = Window().Panel_Colors()->palette();
    EXPECT_EQ(swatch.color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(swatch.color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(Window().Panel_Colors()->text(), QStringLiteral("Color"));
}

TEST_F(Start_Up, ReportAreaHoldsTheFocusAndNothingElseCanTakeIt) {
    EXPECT_EQ(QApplication::focusWidget(), Window().Memo1());
    for (QWidget* child : Window().findChildren<QWidget*>()) {
        // The memo's own inner widgets, such as its viewport and scroll bars, belong to the report
        // area and are exempt.
        if (child == Window().Memo1() || Window().Memo1()->isAncestorOf(child)) continue;
        if (child->window() != &Window()) continue;  // the About box is a window of its own
        SCOPED_TRACE(child->objectName().toStdString());
        // NoFocus rules out both Tab and a mouse click, so keys keep going to the report after a
        // button or cell is clicked.
        EXPECT_EQ(child->focusPolicy(), Qt::NoFocus);
    }
    const QTextCursor caret = Window().Memo1()->textCursor();
    EXPECT_EQ(caret.position(), 0);
    EXPECT_FALSE(caret.hasSelection());
}

TEST_F(Start_Up, WindowIsSizedByItsCellsAndCannotBeResized) {
    const QLabel* cell = Window().Bit_Row().Cells()[0];
    // Liberation Mono, the metric twin of Courier New: 30 pt bold digits are 24 x 45 at 96 dpi.
    EXPECT_EQ(QFontInfo(cell->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(cell->width(), 24);
    // 32 * 24 + 4 = 772: the cells side by side plus 2 pixels at each end.
    EXPECT_EQ(Window().width(), 32 * cell->width() + 4);
    EXPECT_EQ(Window().Bit_Row().height(), cell->height() + 4);
    EXPECT_EQ(Window().Bit_Row().width(), Window().width());
    EXPECT_EQ(Window().Panel_Tools()->height(), 64);
    // The frame (2 pixels each side on this platform) is part of the 450 pixels.
    EXPECT_EQ(Window().frameGeometry().height(), 450);
    // Equal minimum and maximum sizes are what fix the size, in both directions.
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    const QPoint screen_centre = Window().screen()->availableGeometry().center();
    // manhattanLength() adds the horizontal and vertical offsets, so 2 allows one pixel of
    // rounding in each direction.
    EXPECT_LE((Window().frameGeometry().center() - screen_centre).manhattanLength(), 2);
    EXPECT_FALSE(Window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("Dr. Orsk's Program to Vantrel"));
    EXPECT_FALSE(Window().windowIcon().isNull());
}

TEST_F(Start_Up, SwatchFillsTheToolPanelRightOfTheButtonsInsideItsFrame) {
    const QRect swatch = Window().Panel_Colors()->geometry();
    EXPECT_EQ(swatch.left(), 662);
    EXPECT_EQ(swatch.top(), 2);
    EXPECT_EQ(swatch.height(), 60);
    // QRect::right() is left + width - 1, the last pixel inside, hence the + 1 before comparing
    // with a width. The 2 pixels left over are the panel's frame.
    EXPECT_EQ(swatch.right() + 1, Window().Panel_Tools()->width() - 2);
    EXPECT_EQ(QFontInfo(Window().Panel_Colors()->font()).family(),
              QStringLiteral("Liberation Sans"));
}

TEST_F(Start_Up, ToolButtonsStandWhereTheirRowsSayWithTheirCaptionsAndHints) {
    for (const model::Tool_Button_Row& row : model::Tool_Button_Rows()) {
        SCOPED_TRACE(std::string(row.object_name));
        const QToolButton* button = Window().Tool_Button(row.object_name);
        // A missing button ends the whole test here, before the pointer is used; later rows then
        // go unchecked.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(row.left, row.top, row.width, 30));
        // The row's hint is Windows-1252 text, so it needs converting before it can equal a
        // QString; a sign such as ÷ lies outside ASCII.
        EXPECT_EQ(button->toolTip(), From_Windows1252(row.hint));
        EXPECT_TRUE(button->font().bold());
        // pixelSize() is -1 for a font sized in points, so this also requires the size to be set
        // in pixels.
        EXPECT_EQ(button->font().pixelSize(), 19);
        // Liberation Sans, the metric twin of Arial, upright and italic.
        EXPECT_EQ(QFontInfo(button->font()).family(), QStringLiteral("Liberation Sans"));
        // QFontInfo describes the font really used, font() the one requested: they differ if no
        // italic face can be found for an italic caption.
        EXPECT_EQ(QFontInfo(button->font()).italic(), button->font().italic());
    }
    // The two Symbol-font captions show as Greek letters, e in italics, × and ÷ as themselves.
    EXPECT_EQ(Window().Tool_Button("SpeedButton_Float_Phi")->text(), QString(QChar(0x03C6)));
    EXPECT_EQ(Window().Tool_Button("SpeedButton_Float_Pi")->text(), QString(QChar(0x03C0)));
    EXPECT_TRUE(Window().Tool_Button("SpeedButton_Float_E")->font().italic());
    EXPECT_EQ(Window().Tool_Button("SpeedButton_Integer_Times10")->text(),
              QString::fromUtf8("\u00D710"));
    EXPECT_EQ(Window().Tool_Button("SpeedButton_Float_Divide2")->toolTip(),
              QString::fromUtf8("Modify Floating Point Value by \u00F72.0"));
}

TEST_F(Start_Up, ReportAreaIsReadOnlyWithoutWrapAndWithOnlyAVerticalScrollBar) {
    const QPlainTextEdit* memo = Window().Memo1();
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Either of the other policies passes, a bar shown as needed or one shown all the time.
    EXPECT_NE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(QFontInfo(memo->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(memo->font().pixelSize(), 19);
    EXPECT_TRUE(memo->font().bold());
}

}  // namespace
}  // namespace vantrel::ui
