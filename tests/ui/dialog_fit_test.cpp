// Every line of the dialogs' texts shows whole, measured on the real widgets:
// the Toggle Bit reason, the Enter Value preview (a 150-digit exact decimal
// included) and the Details window's lines.
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <string_view>

#include "core/word_details.h"
#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "ui/toggle_bit_dialog.h"
#include "ui/wrapped_lines.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// The top of `dialog`'s row of buttons, in the dialog's coordinates.
int Buttons_Top(const QWidget& dialog) {
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    EXPECT_NE(buttons, nullptr);
    return buttons == nullptr ? 0 : buttons->geometry().top();
}

TEST(Dialog_Fit, EveryToggleBitReasonShowsWholeAboveTheButtons) {
    for (const char* typed : {"32", "1234567890123456", "x", ""}) {
        SCOPED_TRACE(typed);
        Toggle_Bit_Dialog dialog;
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const int width = dialog.width();
        dialog.Number_Box()->setText(QString::fromUtf8(typed));
        QTest::mouseClick(dialog.Ok_Button(), Qt::LeftButton);
        QApplication::processEvents();
        const QLabel& reason = *dialog.Reason_Label();
        ASSERT_FALSE(reason.text().isEmpty());
        EXPECT_GE(reason.height(), reason.heightForWidth(reason.width()));
        EXPECT_GE(reason.height(), 2 * reason.fontMetrics().height() - 2)
            << "the reason wraps into two lines at this width";
        EXPECT_LE(reason.geometry().bottom(), Buttons_Top(dialog));
        EXPECT_EQ(dialog.width(), width);
    }
}

TEST(Dialog_Fit, EnterValuePreviewShowsEveryLineWholeAtAFixedWidth) {
    Enter_Value_Dialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int width = dialog.width();
    for (const char* typed :
         {"1e-45", "0.1", "-1.17549435e-38", "3.4028235e38", "0x1p-149", "0x", "1e-45", "'AB'"}) {
        SCOPED_TRACE(typed);
        dialog.Value_Box()->clear();
        QTest::keyClicks(dialog.Value_Box(), QString::fromUtf8(typed));
        QApplication::processEvents();
        const Wrapped_Lines& preview = *dialog.Preview();
        EXPECT_EQ(dialog.width(), width) << "the dialog keeps its width while the user types";
        EXPECT_GE(preview.height(), preview.heightForWidth(preview.width()));
        EXPECT_LE(preview.geometry().bottom(), Buttons_Top(dialog));
        // No row runs past the right edge, and nothing is scrolled out of view.
        EXPECT_LE(preview.document()->idealWidth(), preview.viewport()->width());
        EXPECT_LE(preview.document()->size().height(), preview.viewport()->height());
        EXPECT_EQ(preview.verticalScrollBar()->value(), 0);
        if (std::string_view(typed) != "1e-45") continue;
        // The exact digits, unbroken: what is selected and copied is the number.
        const QStringList lines = dialog.Preview_Text().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 5);
        EXPECT_EQ(lines[1], QStringLiteral("Stored value: ") +
                                QString::fromStdString(Details_Of(0x00000001).exact));
        // More than the five lines' rows for the 150 digits: the dialog grew to show them.
        EXPECT_GT(preview.height(), 6 * preview.fontMetrics().lineSpacing());
    }
}

using Details_Fit = Main_Window;

TEST_F(Details_Fit, DetailsOpenShowingEveryLineWholeAndWrapLongValuesInside) {
    for (const std::uint32_t word : {0x00000001u, 0x7F7FFFFFu, 0x3DCCCCCDu}) {
        SCOPED_TRACE(word);
        Set_Word(word);
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        Press(Qt::Key_F2);
        Details_Window* details = Window().Details();
        ASSERT_NE(details, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(details));
        QListWidget& lines = *details->Lines();
        QStyleOptionViewItem option;
        option.initFrom(&lines);
        option.font = lines.font();
        EXPECT_FALSE(lines.horizontalScrollBar()->isVisible());
        for (int row = 0; row < lines.count(); ++row) {
            SCOPED_TRACE(row);
            const QRect shown = lines.visualItemRect(lines.item(row));
            EXPECT_LE(shown.right(), lines.viewport()->width());
            EXPECT_LE(shown.bottom(), lines.viewport()->height()) << "every line is in view";
            EXPECT_GE(
                shown.height(),
                lines.itemDelegate()->sizeHint(option, lines.model()->index(row, 0)).height());
        }
        // The exact value of the smallest denormal runs over several rows.
        const int row_height = lines.fontMetrics().lineSpacing();
        const int exact_rows = lines.visualItemRect(lines.item(0)).height() / row_height;
        EXPECT_EQ(exact_rows > 1, word == 0x00000001u);
        EXPECT_EQ(lines.item(0)->text(), QStringLiteral("Exact Value ------------ ") +
                                             QString::fromStdString(Details_Of(word).exact));
        details->close();
    }
}

}  // namespace
}  // namespace vantrel::ui
