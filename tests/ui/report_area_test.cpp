// The report area on real widgets (offscreen): every path out of it gives the
// saved file's characters, and the longest line of any report is in view.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/report.h"
#include "ui/windows1252_qstring.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// The saved file's text for the window's word, as Unicode.
QString Saved_File_Text(TForm_Main_Vantrel& window) {
    return From_Windows1252(Report_Text(Build_Report(Bit_Strip(window.Bit_Row()))));
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

// Words whose report holds byte 0xA0 (no-break space) in its "ASCII
// Characters" line, and one without.
class Report_Area_Copy : public Main_Window, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(Report_Area_Copy, EveryPathOutGivesTheSavedFilesCharacters) {
    Set_Word(GetParam());
    const QString saved = Saved_File_Text(Window());
    ASSERT_TRUE(saved.endsWith("\r\n"));
    QPlainTextEdit& memo = *Window().Memo1();

    // Edit, Copy (Ctrl+C) with nothing selected.
    QGuiApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), saved) << "Ctrl+C";

    // The area's own context menu, after Select All.
    memo.selectAll();
    const std::unique_ptr<QMenu> menu(memo.createStandardContextMenu());
    QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    ASSERT_NE(copy, nullptr);
    QGuiApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(Clipboard(), saved) << "context menu";

    // Qt's own copy of a selection: the same data a drag carries.
    QGuiApplication::clipboard()->clear();
    memo.copy();
    EXPECT_EQ(Clipboard(), saved) << "selection";
}

INSTANTIATE_TEST_SUITE_P(Words, Report_Area_Copy,
                         testing::Values(0x000000A0u, 0xA0A0A0A0u, 0x41A020A0u, 0x3F800000u));

TEST_F(Main_Window, CopiedPartOfTwoLinesEndsItsLineWithCrLf) {
    Set_Word(0x000000A0u);
    QPlainTextEdit& memo = *Window().Memo1();
    const QStringList lines = Report_Lines();
    // From the last character of "ASCII Characters ..." to the first of the next line.
    const int ascii_line = 7;
    ASSERT_TRUE(lines[ascii_line].startsWith("ASCII Characters"));
    const QTextBlock line = memo.document()->findBlockByNumber(ascii_line);
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 8);
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 8 + 1 + 6);
    memo.setTextCursor(cursor);

    memo.copy();
    const QString expected = line.text().right(8) + "\r\n" + line.next().text().left(6);
    EXPECT_EQ(Clipboard(), expected);
    EXPECT_TRUE(expected.contains(QChar(0xA0)));
}

// The report font is drawn with whole-pixel advances (11 pixels), and the
// area keeps a one-pixel margin beside a slim scroll bar, so that even the
// widest lines, the 69-character "Exponent (of 2)" lines of the true exponents
// -27 to -10 and -117 to -100, end inside the area: the last character is fully
// in view. (Unhinted, at 11.4 pixels, a 68-character line ended 25 pixels past
// the edge; with the style's own margin and bar a 69-character one, 7 pixels.)
class Report_Area_Width : public Main_Window, public testing::WithParamInterface<std::uint32_t> {};

TEST_P(Report_Area_Width, EveryLineEndsInView) {
    Set_Word(GetParam());
    QPlainTextEdit& memo = *Window().Memo1();
    const QFontMetricsF metrics(memo.font());
    EXPECT_EQ(metrics.horizontalAdvance(u'0'), std::round(metrics.horizontalAdvance(u'0')));
    int longest = 0;
    for (QTextBlock line = memo.document()->begin(); line.isValid(); line = line.next()) {
        if (line.text().isEmpty()) continue;
        longest = std::max(longest, static_cast<int>(line.text().size()));
        // The last character's ink, from where the caret stands before it.
        QTextCursor last(line);
        last.movePosition(QTextCursor::EndOfBlock);
        last.movePosition(QTextCursor::Left);
        const qreal ink_right =
            memo.cursorRect(last).left() + metrics.boundingRect(line.text().back()).right();
        EXPECT_LE(ink_right, memo.viewport()->width()) << line.text().toStdString();
    }
    EXPECT_GE(longest, 67);
    EXPECT_EQ(memo.horizontalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, Report_Area_Width,
                         testing::Values(0x3DCCCCCDu /* 0.1 */, 0x3F800000u /* 1.0 */,
                                         0x0E000000u /* 2^-99 */,
                                         0x31CE0000u /* 6e-9, exponent -28 */,
                                         0x3A000000u /* 2^-11, 69 characters */,
                                         0x85000000u /* -2^-117, 69 characters */));

}  // namespace
}  // namespace vantrel::ui
