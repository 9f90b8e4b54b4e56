// The main window's File, Edit, Options and Help commands, run the way the
// user runs them (menu items, shortcut keys, the real save dialog), on real
// widgets.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/bit_strip.h"
#include "modal_helpers.h"
#include "ui/about_box.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"

namespace vantrel::ui {
namespace {

using testing::When_Modal_Opens;

// GoogleTest builds a new fixture object for each test, so every test starts with its own window,
// holding the zero word, and its own empty folder.
class Main_Window : public ::testing::Test {
  protected:
    void SetUp() override {
        // The About test checks that the box F1 opens is this very object, which it gets back
        // through Form_About().
        window_.Set_Form_About(new TForm_About(&window_));
        window_.show();
        // Delivers the events that show() queued, so the widgets are on screen before a test grabs
        // a cell or sends a key.
        QApplication::processEvents();
        ASSERT_TRUE(dir_.isValid());
        // QTemporaryDir makes its folder for the owner alone. The read-only case may save as user
        // 65534, who needs search permission here to reach the file at all; 0755 grants that but
        // no right to write in the folder.
        ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    }

    // Takes the word from the bit row and not from the report text, so a test can check the two
    // independently.
    std::uint32_t Word() const {
        Bit_Strip strip(window_.Bit_Row());
        return strip.Get_Integer();
    }
    // This sets the bits directly, without going through a command, so Update_All must follow to
    // bring the report text in line with the new word.
    void Set_Word(std::uint32_t word) {
        Bit_Strip(window_.Bit_Row()).Set_Integer(word);
        window_.Update_All();
    }
    QPlainTextEdit& Memo() { return *window_.Memo1(); }
    // When the key opens a modal box, this returns only after that box has closed, because the box
    // runs its own event loop inside the key's handling. Anything meant to answer the box must
    // therefore be arranged before the call.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Memo(), key, modifiers);
    }
    // Renders cell `n`, where n is the bit number (0 is the rightmost), and takes its top left
    // corner pixel as the background colour.
    QColor Shown_Colour(int n) {
        return window_.Bit_Row().Cells()[n]->grab().toImage().pixelColor(0, 0);
    }

    // Ctrl+S, then in the save dialog: type `name` into the file name field
    // and press Enter. `then` answers whatever box follows, if any.
    void Save_As(const QString& name, std::function<void()> then = {}) {
        // Armed before Ctrl+S, since Press does not return while the dialog is open. `name` and
        // `then` are captured by value because the timer runs the handler later, from the dialog's
        // event loop.
        When_Modal_Opens<QFileDialog>([this, name, then](QFileDialog* dialog) {
            // Lets a test pass a bare name such as "ten", which then resolves inside the temporary
            // folder.
            dialog->setDirectory(dir_.path());
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog; a
            // native platform dialog has no such child widget.
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // Must come before Enter: the key may open a box inside the dialog's own handling, and
            // keyClick would not return until someone answered it.
            if (then) then();
            QTest::keyClick(field, Qt::Key_Return);
        });
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    TForm_Main_Vantrel window_;
    QTemporaryDir dir_;
};

QByteArray Read_File(const QString& path) {
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, and makes a failed
    // comparison readable.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ---- colouring schemes ----------------------------------------------------

struct Scheme_Case {
    // The action's object name. It also becomes the test's name suffix, so it may hold only
    // letters, digits and underscores.
    const char* item;
    // Cell colours from bit 31 (left) to bit 0: Gray, Aqua, Blue, Lime, Red.
    const char* cells;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scheme_Case. Without it a failure would print the struct as raw bytes.
void PrintTo(const Scheme_Case& c, std::ostream* os) {
    *os << c.item;
}

// Every letter other than A, B, L and R gives gray, so a mistyped letter in a table below reads as
// G.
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

class Colour_Schemes : public Main_Window, public ::testing::WithParamInterface<Scheme_Case> {};

TEST_F(Main_Window, StartsWithColorAsIntegerCheckedAndGrayCells) {
    // An ASSERT and not an EXPECT, because the loop below indexes five items.
    ASSERT_EQ(window_.Colour_Scheme_Items().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(window_.Colour_Scheme_Items()[i]->isCheckable());
        EXPECT_EQ(window_.Colour_Scheme_Items()[i]->isChecked(), i == 0);
    }
    for (int n = 0; n < 32; ++n) EXPECT_EQ(Shown_Colour(n), QColor(128, 128, 128)) << n;
}

TEST_P(Colour_Schemes, TintTheCellsAloneAndKeepTheTintsThroughLaterCommands) {
    const Scheme_Case& c = GetParam();
    // Gives the ColorasInteger1 case something to change, as a new window already shows its
    // all-gray row. In the ColorasHexadecimal1 case the same item is triggered twice and must stay
    // checked.
    window_.Menu_Item("ColorasHexadecimal1")->trigger();  // some other scheme first
    Set_Word(0x41200000);
    QTextCursor selection = Memo().textCursor();
    selection.setPosition(130);
    // The caret ends at 75, left of the anchor at 130. Checking both ends later shows that
    // choosing a scheme does not even turn the selection round.
    selection.setPosition(75, QTextCursor::KeepAnchor);  // dragged leftwards
    Memo().setTextCursor(selection);
    const QString text_before = Memo().toPlainText();

    window_.Menu_Item(c.item)->trigger();

    for (QAction* item : window_.Colour_Scheme_Items()) {
        EXPECT_EQ(item->isChecked(), item->objectName() == c.item)
            << item->objectName().toStdString();
    }
    const auto expect_cells = [&](const char* when) {
        for (int n = 0; n < 32; ++n) {
            // The string runs from bit 31 down, so bit n is at index 31 - n. For
            // ColorasFloatingPoint1, bit 31 reads index 0 (A), bit 30 index 1 (G) and bit 22 index
            // 9 (A).
            EXPECT_EQ(Shown_Colour(n), Colour_Of(c.cells[31 - n])) << "bit " << n << " " << when;
        }
    };
    expect_cells("after choosing the scheme");
    EXPECT_EQ(Word(), 0x41200000u);
    EXPECT_EQ(Memo().toPlainText(), text_before);
    EXPECT_EQ(Memo().textCursor().anchor(), 130);
    EXPECT_EQ(Memo().textCursor().position(), 75);

    Press(Qt::Key_Up);  // integer add 1
    EXPECT_EQ(Word(), 0x41200001u);
    // Bit 0 has just gone from 0 to 1, so this also covers a cell whose content changed after it
    // was tinted.
    expect_cells("after a later command");
}

// Each string needs exactly 32 letters, since the test reads indices 0 to 31. Floating point
// groups the bits 1, 8 and 23; bytes and IRGB go by eights; hexadecimal by fours.
INSTANTIATE_TEST_SUITE_P(
    Items, Colour_Schemes,
    ::testing::Values(Scheme_Case{"ColorasInteger1", "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG"},
                      Scheme_Case{"ColorasFloatingPoint1", "AGGGGGGGGAAAAAAAAAAAAAAAAAAAAAAA"},
                      Scheme_Case{"ColorasBytes1", "GGGGGGGGAAAAAAAAGGGGGGGGAAAAAAAA"},
                      Scheme_Case{"ColorasHexadecimal1", "GGGGAAAAGGGGAAAAGGGGAAAAGGGGAAAA"},
                      Scheme_Case{"ColorasIRGB1", "GGGGGGGGRRRRRRRRLLLLLLLLBBBBBBBB"}),
    [](const auto& info) { return std::string(info.param.item); });

// ---- save -----------------------------------------------------------------

// The zero word's report, each line ending in CR LF, the last one too.
const QByteArray Zero_Word_File =
    "Binary Value ----------- 00000000000000000000000000000000\r\n"
    "Unsigned Integer ------- 0\r\n"
    "Signed Integer --------- 0\r\n"
    "Hexadecimal ------------ 00000000\r\n"
    "HTML Color ------------- \"#000000\"\r\n"
    "Red-Green-Blue --------- I:0 R:0 G:0 B:0\r\n"
    "RGB Brightness --------- 0\r\n"
    "ASCII Characters ------- NUL     NUL     NUL     NUL    \r\n"
    "Single Precision ------- +Zero\r\n"
    "Binary Scientific ------ +0.0\r\n";

TEST_F(Main_Window, SavesTheZeroWordByteForByteAndOffersThatFileNextTime) {
    const QString path = dir_.filePath("zero.txt");
    Save_As(path);
    EXPECT_EQ(Read_File(path), Zero_Word_File);

    // Next time the dialog proposes the same file; Esc cancels and writes nothing.
    QString proposed;
    When_Modal_Opens<QFileDialog>([&](QFileDialog* dialog) {
        // value(0) gives an empty string when nothing is selected, so a missing proposal fails the
        // comparison below instead of crashing here.
        proposed = dialog->selectedFiles().value(0);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // With a different word in the window, a save that ignored Esc would change the file and be
    // noticed.
    Set_Word(0x12345678);
    window_.Menu_Item("SaveAs1")->trigger();
    EXPECT_EQ(proposed, path);
    EXPECT_EQ(Read_File(path), Zero_Word_File);
}

TEST_F(Main_Window, SavesTheReportInWindows1252) {
    // The sign bit is 0, the exponent field is 130, so the power is 130 - 127 = 3, and the
    // fraction begins 01.
    Set_Word(0x41200000);  // 10.0: "+1.01×2^(3)"
    Save_As("ten");
    const QByteArray saved = Read_File(dir_.filePath("ten.txt"));
    // In Windows-1252 the multiplication sign is the single byte D7; UTF-8 would use two. The
    // literal is split because a hex escape takes every hex digit after it and would swallow the
    // 2.
    EXPECT_TRUE(
        saved.contains("Binary Scientific ------ +1.01\xD7"
                       "2^(3)\r\n"))
        << saved.toStdString();
}

TEST_F(Main_Window, NameWithoutExtensionGetsTxt) {
    Save_As("report");
    EXPECT_TRUE(QFile::exists(dir_.filePath("report.txt")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("report")));
    EXPECT_EQ(Read_File(dir_.filePath("report.txt")), Zero_Word_File);
}

TEST_F(Main_Window, FolderThatDoesNotExistIsRefusedInTheDialog) {
    const QString missing = dir_.filePath("missing");
    QString warning;
    bool dialog_stayed_open = false;
    When_Modal_Opens<QFileDialog>([&](QFileDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(missing + "/report");
        // `dialog` is captured by value because it is a parameter of the outer handler; the other
        // captures are the test's own locals, which live until Press returns.
        When_Modal_Opens<QMessageBox>([&, dialog](QMessageBox* box) {
            warning = box->text();
            box->accept();
            // The dialog is still inside its handling of Enter here. A zero timer waits until
            // control is back in the event loop, when isVisible() tells whether the dialog
            // survived the warning. The reject() then ends it, so that Press can return.
            QTimer::singleShot(0, dialog, [&, dialog] {
                dialog_stayed_open = dialog->isVisible();
                dialog->reject();
            });
        });
        QTest::keyClick(field, Qt::Key_Return);
    });
    Press(Qt::Key_S, Qt::ControlModifier);

    EXPECT_TRUE(warning.startsWith(QDir::toNativeSeparators(missing))) << warning.toStdString();
    EXPECT_TRUE(dialog_stayed_open);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// How a save over an existing file can fail, each undone at scope end.
struct Failing_Save {
    const char* name;
    // Runs once the old file is in place, just before the save.
    std::function<void(const QString& target)> arrange;
    std::function<void(const QString& target)> undo;
    // Either the whole message or, for "Cannot create file ", the part before the path and full
    // stop.
    const char* message_start;  // of the error box
};

void PrintTo(const Failing_Save& c, std::ostream* os) {
    *os << c.name;
}

class Failing_Saves : public Main_Window, public ::testing::WithParamInterface<Failing_Save> {};

// Kept at namespace scope because `arrange` and `undo` are separate lambdas and need somewhere to
// hand over the old state.
rlimit saved_file_size_limit;
int saved_euid = 0;

TEST_P(Failing_Saves, ShowTheErrorBoxAndChangeNothing) {
    const Failing_Save& c = GetParam();
    const QString target = dir_.filePath("kept.txt");
    // 23 bytes times 100 makes 2300, far more than the 100 bytes the size limit allows, so a
    // truncated or partly overwritten file cannot pass for the old one.
    const QByteArray old_bytes = QByteArray("results worth keeping\r\n").repeated(100);
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old_bytes);
    }
    Set_Word(0xDEADBEEF);
    const QString report_before = Memo().toPlainText();

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    c.arrange(target);
    Save_As("kept.txt", [&] {
        // First the dialog asks before replacing the file: yes. Then the error.
        When_Modal_Opens<QMessageBox>([&](QMessageBox* replace) {
            // Armed in the same handler as the click on Yes. The timer can tick only when an event
            // loop runs again, after the click, so it does not take the question box for the error
            // box.
            When_Modal_Opens<QMessageBox>([&](QMessageBox* error) {
                title = error->windowTitle();
                text = error->text();
                icon = error->icon();
                buttons = static_cast<int>(error->buttons().size());
                error->button(QMessageBox::Ok)->click();
            });
            replace->button(QMessageBox::Yes)->click();
        });
    });
    // Undone before the checks, so that neither the lowered limit nor the other user id affects
    // them or the removal of the folder.
    c.undo(target);

    EXPECT_EQ(title, "Dr. Orsk's Vantrel");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    // Comparing with a QString compares the characters, not the pointers. ReadOnlyTarget thus
    // expects the prefix, the native path and a full stop; WriteCutShort expects its text as it
    // stands.
    const QString expected = c.message_start == QStringLiteral("Cannot create file ")
                                 ? c.message_start + QDir::toNativeSeparators(target) + "."
                                 : QString(c.message_start);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(Read_File(target), old_bytes);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    EXPECT_EQ(Word(), 0xDEADBEEFu);
    EXPECT_EQ(Memo().toPlainText(), report_before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Failing_Saves,
    ::testing::Values(
        // A read-only file; root would write it anyway, so a run as root saves as "nobody".
        Failing_Save{"ReadOnlyTarget",
                     [](const QString& target) {
                         // For an ordinary user who owns the folder, the folder still permits
                         // replacing the file, so the case demands that the save respect the
                         // file's own mode.
                         chmod(QFile::encodeName(target).constData(), 0444);
                         saved_euid = static_cast<int>(geteuid());
                         if (saved_euid == 0) {
                             ASSERT_EQ(seteuid(65534), 0);
                         }
                     },
                     [](const QString&) {
                         // Going back to root works because seteuid changed only the effective id.
                         if (saved_euid == 0) {
                             ASSERT_EQ(seteuid(0), 0);
                         }
                     },
                     "Cannot create file "},
        // The disk takes no more than 100 bytes of any file.
        Failing_Save{"WriteCutShort",
                     [](const QString&) {
                         // Passing the limit raises SIGXFSZ, which kills the process by default.
                         // When it is ignored, the write call fails with an error instead, and
                         // that is what the save has to report.
                         signal(SIGXFSZ, SIG_IGN);
                         getrlimit(RLIMIT_FSIZE, &saved_file_size_limit);
                         rlimit small = saved_file_size_limit;
                         // Only the soft limit drops; with the hard limit untouched, any user may
                         // raise it again in `undo`. The report's first two lines take 59 + 37 =
                         // 96 bytes, so the cut falls in the third.
                         small.rlim_cur = 100;
                         ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
                     },
                     [](const QString&) { setrlimit(RLIMIT_FSIZE, &saved_file_size_limit); },
                     "Stream write error."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- copy -----------------------------------------------------------------

TEST_F(Main_Window, CtrlCWithNothingSelectedCopiesTheWholeReportAndLeavesTheCaret) {
    Set_Word(0x41200000);
    QTextCursor caret = Memo().textCursor();
    caret.setPosition(42);
    Memo().setTextCursor(caret);
    // A known old content, so that a copy that does nothing cannot pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));

    Press(Qt::Key_C, Qt::ControlModifier);

    QString expected = Memo().toPlainText();
    // The memo's text separates lines with a bare LF, while the clipboard is expected to hold CR
    // LF as the saved file does.
    expected.replace(u'\n', QStringLiteral("\r\n"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, expected);
    EXPECT_TRUE(copied.contains(QStringLiteral("+1.01\u00D72^(3)\r\n")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(Memo().textCursor().position(), 42);
    EXPECT_FALSE(Memo().textCursor().hasSelection());
    EXPECT_EQ(Word(), 0x41200000u);
}

TEST_F(Main_Window, CopiedWholeReportIsTheSavedFileInUnicode) {
    Set_Word(0x7FC00000);
    Press(Qt::Key_C, Qt::ControlModifier);
    Save_As("nan");
    const QByteArray saved = Read_File(dir_.filePath("nan.txt"));
    QString saved_text;
    // Each byte becomes the code point of the same number, for example C0 becomes U+00C0. The cast
    // matters where char is signed, as bytes from 80 up would otherwise be negative.
    for (char byte : saved) saved_text += QChar(static_cast<unsigned char>(byte));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), saved_text);
}

struct Selection_Case {
    const char* name;
    // Offsets into the memo's text, where a line break counts as one character. A position below
    // the anchor means a leftward drag.
    int anchor, position;
};

void PrintTo(const Selection_Case& c, std::ostream* os) {
    *os << c.name;
}

class Copy_Selection : public Main_Window, public ::testing::WithParamInterface<Selection_Case> {};

TEST_P(Copy_Selection, CopiesExactlyTheSelectedCharactersAndKeepsTheSelection) {
    const Selection_Case& c = GetParam();
    Set_Word(0x41200000);
    QTextCursor selection = Memo().textCursor();
    selection.setPosition(c.anchor);
    selection.setPosition(c.position, QTextCursor::KeepAnchor);
    Memo().setTextCursor(selection);

    window_.Menu_Item("Copy1")->trigger();

    const int start = std::min(c.anchor, c.position), end = std::max(c.anchor, c.position);
    QString expected = Memo().toPlainText().mid(start, end - start);
    expected.replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(Memo().textCursor().selectionStart(), start);
    EXPECT_EQ(Memo().textCursor().selectionEnd(), end);
    // The caret is expected at the right end even for the leftward drag from 120 to 50, so copying
    // keeps the selected range but not its direction.
    EXPECT_EQ(Memo().textCursor().position(), end);
}

// The first line has 57 characters, so 25 to 57 is exactly its 32 binary digits. The range 50 to
// 120 ends in the third line and crosses two line breaks: 70 characters selected, 72 copied.
INSTANTIATE_TEST_SUITE_P(Ranges, Copy_Selection,
                         ::testing::Values(Selection_Case{"PartOfOneLine", 25, 57},
                                           Selection_Case{"AcrossLineBreaks", 50, 120},
                                           Selection_Case{"DraggedLeftwards", 120, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- About ----------------------------------------------------------------

TEST_F(Main_Window, F1OpensTheAboutBoxModallyAndEnterClosesIt) {
    bool modal = false, ok_focused = false;
    std::uint32_t word_while_open = 0;
    When_Modal_Opens<TForm_About>([&](TForm_About* about) {
        modal = about->isModal() && about == window_.Form_About();
        ok_focused = QApplication::focusWidget() == about->BitBtn1;
        // The main window takes no commands meanwhile.
        QTest::keyClick(about, Qt::Key_5);
        QTest::keyClick(about, Qt::Key_Up);
        // Read while the box is still open; had the Up key reached the main window, the word would
        // be 1.
        word_while_open = Word();
        QTest::keyClick(about->BitBtn1, Qt::Key_Return);
    });
    Press(Qt::Key_F1);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ok_focused);
    EXPECT_EQ(word_while_open, 0u);
    // The box is only hidden, not destroyed, so the pointer is still good after closing.
    EXPECT_FALSE(window_.Form_About()->isVisible());
}

}  // namespace
}  // namespace vantrel::ui
