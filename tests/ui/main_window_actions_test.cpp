// The window actions of the File, Edit and Help menus, run the way the user
// runs them (menu items, shortcut keys, the real save dialog), on real widgets.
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

#include "window_fixture.h"

namespace vantrel::ui {
namespace {

// A main window and an empty folder to save into.
class Saving : public Main_Window {
  protected:
    void SetUp() override {
        Main_Window::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // QTemporaryDir makes the folder for its owner alone. The read-only case below may save as
        // another user, who must be able to enter and list the folder but, with mode 0755, cannot
        // create files in it.
        ASSERT_EQ(chmod(QFile::encodeName(dir_.path()).constData(), 0755), 0);
    }

    // Ctrl+S, then in the save dialog: type `name` into the file name field
    // and press Enter. `then` answers whatever box follows, if any.
    void Save_As(const QString& name, std::function<void()> then = {}) {
        When_Modal_Opens<QFileDialog>([this, name, then](QFileDialog* dialog) {
            dialog->setDirectory(dir_.path());
            // This is the object name of the field inside Qt's own file dialog widget; a dialog
            // drawn by the platform would have no such child to find.
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(field, nullptr);
            field->setText(name);
            // Runs before Enter, because a box that Enter brings up holds keyClick until it is
            // answered, so its handler must already be waiting.
            if (then) then();
            QTest::keyClick(field, Qt::Key_Return);
        });
        Press(Qt::Key_S, Qt::ControlModifier);
    }

    // Deleted with its contents when the fixture goes. Each test has its own fixture object, so no
    // test sees another's files.
    QTemporaryDir dir_;
};

using Copying = Main_Window;
using About = Main_Window;

// Returns a marker for a file that cannot be opened, so that a missing file is not mistaken for an
// empty one.
QByteArray Read_File(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// ---- save -----------------------------------------------------------------

// The zero word's report, each line ending in CR LF, the last one too.
const QByteArray kZero_Word_File =
    QByteArray::fromStdString(test_support::Report_File_Bytes(test_support::kZero_Report_Lines));

TEST_F(Saving, SavesTheZeroWordByteForByteAndOffersThatFileNextTime) {
    const QString path = dir_.filePath("zero.txt");
    Save_As(path);
    EXPECT_EQ(Read_File(path), kZero_Word_File);

    // Next time the dialog proposes the same file; Esc cancels and writes nothing.
    QString proposed;
    // Save_As would overwrite the proposed name, so this handler only reads it.
    When_Modal_Opens<QFileDialog>([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // With a different word, a write in spite of Esc would change the file's bytes and be noticed.
    Set_Word(0x12345678);
    window_->Menu_Item("SaveAs1")->trigger();
    EXPECT_EQ(proposed, path);
    EXPECT_EQ(Read_File(path), kZero_Word_File);
}

TEST_F(Saving, SavesTheReportInWindows1252) {
    // The × tells the encodings apart: it is the single byte 0xD7 in Windows-1252 but two bytes in
    // UTF-8.
    Set_Word(0x41200000);  // 10.0: "+1.01×2^(3)"
    Save_As("ten");
    EXPECT_EQ(Read_File(dir_.filePath("ten.txt")),
              QByteArray::fromStdString(
                  test_support::Report_File_Bytes(test_support::kTen_Report_Lines)));
}

TEST_F(Saving, NameWithoutExtensionGetsTxt) {
    Save_As("report");
    EXPECT_TRUE(QFile::exists(dir_.filePath("report.txt")));
    // Both names are checked, so saving a second copy without the extension would fail too.
    EXPECT_FALSE(QFile::exists(dir_.filePath("report")));
    EXPECT_EQ(Read_File(dir_.filePath("report.txt")), kZero_Word_File);
}

TEST_F(Saving, FolderThatDoesNotExistIsRefusedInTheDialog) {
    const QString missing = dir_.filePath("missing");
    QString warning;
    bool dialog_stayed_open = false;
    When_Modal_Opens<QFileDialog>([&](QFileDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(missing + "/report");
        // Set before Enter is pressed, since the warning comes up on top of the file dialog while
        // that key is being handled.
        When_Modal_Opens<QMessageBox>([&, dialog](QMessageBox* box) {
            warning = box->text();
            box->accept();
            // Whether the dialog survived can be told only after the warning has closed, so the
            // look is put off to a later turn of the event loop. Naming `dialog` as the timer's
            // context drops the call if the dialog is gone by then. The reject ends the modal
            // loop, and only then does Press return.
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
    // Refusing must not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// How a save over an existing file can fail, each undone at scope end.
struct Failing_Save {
    const char* name;
    // Called once the target holds its old bytes, just before the save. `undo` is called as soon
    // as the save returns, ahead of the checks, so that they read the folder under normal
    // conditions.
    std::function<void(const QString& target)> arrange;
    std::function<void(const QString& target)> undo;
    const char* message_start;  // of the error box
};

void PrintTo(const Failing_Save& c, std::ostream* os) {
    *os << c.name;
}

class Failing_Saves : public Saving, public testing::WithParamInterface<Failing_Save> {};

// `arrange` and `undo` are separate callables, so what one replaces is kept here for the other.
// The file size limit and the effective user belong to the whole process and, left changed, would
// carry over into later tests.
rlimit saved_file_size_limit;
int saved_euid = 0;

TEST_P(Failing_Saves, ShowTheErrorBoxAndChangeNothing) {
    const Failing_Save& c = GetParam();
    const QString target = dir_.filePath("kept.txt");
    // 23 bytes repeated 100 times make 2300, well above the 100-byte limit of the cut-short case,
    // so a target that was truncated or partly rewritten cannot pass for the old one.
    const QByteArray old_bytes = QByteArray("results worth keeping\r\n").repeated(100);
    {
        // The inner scope closes the file, which flushes it to disk before `arrange` changes its
        // mode or the limit.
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
    // Three modal windows are nested here: the file dialog, the question about replacing, and the
    // error box. Each handler sets up the next one before the click or key that brings it up.
    Save_As("kept.txt", [&] {
        // First the dialog asks before replacing the file: yes. Then the error.
        When_Modal_Opens<QMessageBox>([&](QMessageBox* replace) {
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
    c.undo(target);

    EXPECT_EQ(title, "Dr. Orsk's Vantrel");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    // The QString on the right makes this a comparison of text, not of pointers. Only this message
    // names the file, so the path and the full stop are added to it; the other one is complete as
    // it stands.
    const QString expected = c.message_start == QStringLiteral("Cannot create file ")
                                 ? c.message_start + QDir::toNativeSeparators(target) + "."
                                 : QString(c.message_start);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(Read_File(target), old_bytes);
    // The kept file must also be the only one, so a failed save may not leave a temporary or
    // half-written file beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"kept.txt"});
    EXPECT_EQ(Word(), 0xDEADBEEFu);
    EXPECT_EQ(Memo().toPlainText(), report_before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Failing_Saves,
    testing::Values(
        // A read-only file; root would write it anyway, so a run as root saves as "nobody".
        Failing_Save{"ReadOnlyTarget",
                     [](const QString& target) {
                         chmod(QFile::encodeName(target).constData(), 0444);
                         // Remembered before the switch, because afterwards geteuid would report
                         // the new user and `undo` could not tell that there is something to
                         // restore.
                         saved_euid = static_cast<int>(geteuid());
                         if (saved_euid == 0) {
                             // Only the effective user changes. The process keeps its root
                             // identity underneath, which is what lets `undo` switch back to 0.
                             ASSERT_EQ(seteuid(65534), 0);
                         }
                     },
                     [](const QString&) {
                         if (saved_euid == 0) {
                             ASSERT_EQ(seteuid(0), 0);
                         }
                     },
                     "Cannot create file "},
        // The disk takes no more than 100 bytes of any file.
        Failing_Save{"WriteCutShort",
                     [](const QString&) {
                         // By default this signal ends the process when a write goes over the
                         // limit. Ignored, it lets the write fail with an error that the program
                         // can report.
                         signal(SIGXFSZ, SIG_IGN);
                         getrlimit(RLIMIT_FSIZE, &saved_file_size_limit);
                         rlimit small = saved_file_size_limit;
                         // Only the soft limit is lowered. The hard limit stays as it was, so
                         // raising the soft one again needs no privileges.
                         small.rlim_cur = 100;
                         ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
                     },
                     [](const QString&) { setrlimit(RLIMIT_FSIZE, &saved_file_size_limit); },
                     "Stream write error."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- copy -----------------------------------------------------------------

TEST_F(Copying, CtrlCWithNothingSelectedCopiesTheWholeReportAndLeavesTheCaret) {
    Set_Word(0x41200000);
    // textCursor gives a copy, so moving it has no effect on the report until it is set back.
    QTextCursor caret = Memo().textCursor();
    caret.setPosition(42);
    Memo().setTextCursor(caret);
    // Known old text shows whether the key really replaced the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));

    Press(Qt::Key_C, Qt::ControlModifier);

    QString expected = Memo().toPlainText();
    // The report's plain text ends lines with a bare line feed, while the copied text must have CR
    // LF.
    expected.replace(u'\n', QStringLiteral("\r\n"));
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, expected);
    EXPECT_TRUE(copied.contains(QStringLiteral("+1.01\u00D72^(3)\r\n")));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\r\n")));
    // Copying everything by selecting it would lose the caret, so position 42 and the lack of a
    // selection are both checked.
    EXPECT_EQ(Memo().textCursor().position(), 42);
    EXPECT_FALSE(Memo().textCursor().hasSelection());
    EXPECT_EQ(Word(), 0x41200000u);
}

TEST_F(Saving, CopiedWholeReportIsTheSavedFileInUnicode) {
    Set_Word(0x7FC00000);
    Press(Qt::Key_C, Qt::ControlModifier);
    Save_As("nan");
    const QByteArray saved = Read_File(dir_.filePath("nan.txt"));
    QString saved_text;
    // Each byte becomes the character of the same number. That agrees with Windows-1252 for ASCII
    // and from 0xA0 up, × at 0xD7 included, but not for 0x80 to 0x9F. The cast is needed because a
    // plain char may be signed, which would make 0xD7 negative.
    for (char byte : saved) saved_text += QChar(static_cast<unsigned char>(byte));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), saved_text);
}

struct Selection_Case {
    const char* name;
    // Character offsets into the report: the selection starts at `anchor` and the caret ends at
    // `position`, which is the smaller one when dragging leftwards.
    int anchor, position;
};

void PrintTo(const Selection_Case& c, std::ostream* os) {
    *os << c.name;
}

class Copy_Selection : public Main_Window, public testing::WithParamInterface<Selection_Case> {};

TEST_P(Copy_Selection, CopiesExactlyTheSelectedCharactersAndKeepsTheSelection) {
    const Selection_Case& c = GetParam();
    Set_Word(0x41200000);
    QTextCursor selection = Memo().textCursor();
    selection.setPosition(c.anchor);
    // Without KeepAnchor this would move the caret and select nothing.
    selection.setPosition(c.position, QTextCursor::KeepAnchor);
    Memo().setTextCursor(selection);

    window_->Menu_Item("Copy1")->trigger();

    const int start = std::min(c.anchor, c.position), end = std::max(c.anchor, c.position);
    // Cut first, then convert: the offsets count a line break as one character, and adding the
    // carriage returns earlier would shift them.
    QString expected = Memo().toPlainText().mid(start, end - start);
    expected.replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(Memo().textCursor().selectionStart(), start);
    EXPECT_EQ(Memo().textCursor().selectionEnd(), end);
    // The caret is expected at the right end whichever way the selection was made: dragged from
    // 120 to 50, it ends at 120.
    EXPECT_EQ(Memo().textCursor().position(), end);
}

INSTANTIATE_TEST_SUITE_P(Ranges, Copy_Selection,
                         testing::Values(Selection_Case{"PartOfOneLine", 25, 57},
                                         Selection_Case{"AcrossLineBreaks", 50, 120},
                                         Selection_Case{"DraggedLeftwards", 120, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- About ----------------------------------------------------------------

TEST_F(About, F1OpensTheAboutBoxModallyAndEnterClosesIt) {
    // Both start as false and so prove that the handler ran; the word alone would not, as it is
    // expected to be 0, its starting value.
    bool modal = false, ok_focused = false;
    std::uint32_t word_while_open = 0;
    When_Modal_Opens<TForm_About>([&](TForm_About* about) {
        modal = about->isModal() && about == window_->Form_About();
        ok_focused = QApplication::focusWidget() == about->BitBtn1;
        // The main window takes no commands meanwhile.
        QTest::keyClick(about, Qt::Key_5);
        // Had the two keys acted as commands, the word would have gone from 0 to 5 and then to 6.
        QTest::keyClick(about, Qt::Key_Up);
        word_while_open = Word();
        QTest::keyClick(about->BitBtn1, Qt::Key_Return);
    });
    Press(Qt::Key_F1);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(ok_focused);
    EXPECT_EQ(word_while_open, 0u);
    EXPECT_FALSE(window_->Form_About()->isVisible());
}

}  // namespace
}  // namespace vantrel::ui
