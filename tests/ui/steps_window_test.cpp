// Edit, Steps (F3) on the real window, offscreen: the model's steps, live.
#include "ui/steps_window.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/word_steps.h"
#include "ui/enter_value_dialog.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Steps_View = Main_Window;

QString Joined(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) shown << QString::fromStdString(line);
    return shown.join(QLatin1Char('\n'));
}

// The steps of a word with no typed value or operation behind it.
std::vector<std::string> Word_Steps_Of(std::uint32_t word) {
    model::Steps_Input input;
    input.word = word;
    return model::Word_Steps(input);
}

TEST_F(Steps_View, EditStepsHasF3AndShowsTheModelsTextForTheWord) {
    EXPECT_EQ(Window().Menu_Item("Steps1")->text(), "&Steps\tF3");
    Set_Word(0x3F400000);  // 0.75
    Press(Qt::Key_F3);
    Steps_Window* steps = Window().Steps();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(steps));
    EXPECT_EQ(steps->windowTitle(), "Steps");
    EXPECT_EQ(steps->Text()->toPlainText(), Joined(Word_Steps_Of(0x3F400000u)));
    EXPECT_TRUE(steps->Text()->toPlainText().startsWith("1. How this word encodes its value"));
    // Every line fits the report's width.
    for (const QString& line : steps->Text()->toPlainText().split('\n')) {
        EXPECT_LE(line.size(), 69) << line.toStdString();
    }
}

TEST_F(Steps_View, ATypedValueShowsHowItBecameTheWordUntilTheWordChanges) {
    When_Modal_Opens<Enter_Value_Dialog>([](Enter_Value_Dialog* dialog) {
        QTest::keyClicks(dialog->Value_Box(), " 0.1 ");
        QTest::keyClick(dialog->Value_Box(), Qt::Key_Return);
    });
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Word(), 0x3DCCCCCDu);
    Window().Steps1Click();
    QPlainTextEdit* text = Window().Steps()->Text();
    EXPECT_TRUE(text->toPlainText().contains("2. How the typed value 0.1 became this word"));
    // A click on a bit is another word: part 2 goes; Undo brings it back.
    Window().Toggle_Bit(0);
    EXPECT_FALSE(text->toPlainText().contains("2. How the typed value"));
    Window().Menu_Item("Undo1")->trigger();
    EXPECT_TRUE(text->toPlainText().contains("2. How the typed value 0.1 became this word"));
}

TEST_F(Steps_View, TheLastFloatCommandShowsItsWorkFailedOrNot) {
    Set_Word(0x40000000);  // 2.0
    Window().Steps1Click();
    QPlainTextEdit* text = Window().Steps()->Text();
    Window().Menu_Item("SquareRoot_Float")->trigger();
    EXPECT_TRUE(text->toPlainText().contains("3. How the last float operation got its result"));
    Window().Menu_Item("Add_1")->trigger();  // an integer command changes the word
    EXPECT_FALSE(text->toPlainText().contains("3. How the last float operation"));
    // A failed command keeps the word and explains why it failed.
    Set_Word(0x7F7FFFFF);
    When_Modal_Opens<QMessageBox>([](QMessageBox* box) { box->accept(); });
    Window().Menu_Item("Multiply_10_0")->trigger();
    EXPECT_EQ(Word(), 0x7F7FFFFFu);
    EXPECT_TRUE(text->toPlainText().contains("3. How the last float operation got its result"));
}

TEST_F(Steps_View, EscClosesItTheWindowsKeysActFromItAndCopyAllEndsLinesInCrLf) {
    Set_Word(0);
    Press(Qt::Key_F3);
    Steps_Window* steps = Window().Steps();
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(steps));
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(steps->windowHandle(), key, modifiers);
    };
    press(Qt::Key_1, Qt::ShiftModifier | Qt::AltModifier);  // Set to 1.0
    EXPECT_EQ(Word(), 0x3F800000u);
    // Part 1 of the new word, then the preset's own work.
    EXPECT_TRUE(steps->Text()->toPlainText().startsWith(Joined(Word_Steps_Of(0x3F800000u))));
    // The text's own keys move in the text and leave the word alone.
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_End}) {
        press(key);
        EXPECT_EQ(Word(), 0x3F800000u);
    }
    steps->Copy_All();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith("\r\n"));
    EXPECT_EQ(copied.count("\r\n"), steps->Text()->blockCount());
    press(Qt::Key_Escape);
    EXPECT_FALSE(steps->isVisible());
}

}  // namespace
}  // namespace vantrel::ui
