// Help, Practice... on the real window, offscreen: the run's keys, the
// verdicts, the worked steps of a wrong answer, Show in Window, the kind and
// level, and a link's practice.
#include "ui/practice_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/number_texts.h"
#include "model/link_codec.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Practice = Main_Window;

// The window active with its focus widget: the platform's activation
// reaches the application's focus one event later.
bool Active(QWidget& window) {
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
}

class Practice_Run : public Main_Window {
  protected:
    // Opens the window on a run the test can follow with the model's own.
    Practice_Window& Open(const model::Practice_Choice& choice) {
        Window().Open_Practice(model::Practice_Request{choice.kind, choice.level, choice.seed});
        Practice_Window* practice = Window().Practice();
        EXPECT_NE(practice, nullptr);
        EXPECT_TRUE(Active(*practice));
        return *practice;
    }

    // Types the answer and presses Enter where the student does.
    void Answer(Practice_Window& practice, const std::string& answer) {
        QLineEdit* box = practice.Answer_Box();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(answer));
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(Practice, HelpPracticeOpensANonModalWindowBesideTheMainOne) {
    QAction* item = Window().Menu_Item("Practice1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Practice...");
    EXPECT_TRUE(item->shortcuts().isEmpty());
    item->trigger();
    Practice_Window* practice = Window().Practice();
    ASSERT_NE(practice, nullptr);
    ASSERT_TRUE(Active(*practice));
    EXPECT_EQ(practice->windowTitle(), "Practice");
    EXPECT_FALSE(practice->isModal());
    EXPECT_EQ(QApplication::focusWidget(), practice->Answer_Box())
        << QApplication::focusWidget()->objectName().toStdString();
    EXPECT_EQ(practice->Status()->text(), "Task 1. Streak: 0.");
    EXPECT_FALSE(practice->Question()->text().isEmpty());
    // The main window still works beside it.
    Window().activateWindow();
    ASSERT_TRUE(Active(Window()));
    Press(Qt::Key_Up);
    EXPECT_EQ(Word(), 1u);
    // Closed and opened again, the run is the same.
    const QString question = practice->Question()->text();
    practice->close();
    item->trigger();
    EXPECT_EQ(practice->Question()->text(), question);
}

TEST_F(Practice_Run, EnterChecksThenGoesOnAndAWrongAnswerShowsTheWorkedSteps) {
    const model::Practice_Choice choice{Exercise_Kind::Fields, Exercise_Level::Simple_Fractions,
                                        42};
    model::Practice_Session expected(choice);
    Practice_Window& practice = Open(choice);
    EXPECT_EQ(practice.Question()->text(), QString::fromStdString(expected.Task().question));

    Answer(practice, expected.Task().answer);
    EXPECT_EQ(practice.Verdict()->text(), "Right.");
    EXPECT_EQ(practice.Status()->text(), "Task 1. Streak: 1.");
    EXPECT_TRUE(practice.Steps_Text()->toPlainText().isEmpty());
    // Enter again: the next task, the answer box empty and still focused.
    QTest::keyClick(practice.Answer_Box(), Qt::Key_Return);
    expected.Next();
    EXPECT_EQ(practice.Question()->text(), QString::fromStdString(expected.Task().question));
    EXPECT_TRUE(practice.Answer_Box()->text().isEmpty());
    EXPECT_TRUE(practice.Verdict()->text().isEmpty());

    // A sign flipped: said, the streak ended, the right answer worked out below.
    std::string wrong = expected.Task().answer;  // "sign 0, biased exponent ..."
    wrong[5] = wrong[5] == '0' ? '1' : '0';
    Answer(practice, wrong);
    EXPECT_EQ(practice.Verdict()->text(), "Wrong: the sign is wrong.");
    EXPECT_EQ(practice.Status()->text(), "Task 2. Streak: 0.");
    const QString steps = practice.Steps_Text()->toPlainText();
    EXPECT_TRUE(steps.startsWith("The right answer: sign ")) << steps.toStdString();
    EXPECT_TRUE(
        steps.contains(QString::fromStdString("\nWord " + Hex_String(expected.Task().word, 8))))
        << steps.toStdString();
    EXPECT_EQ(practice.Answer_Box()->accessibleDescription(), "Wrong: the sign is wrong.");
    // Enter checks again until it is right.
    Answer(practice, expected.Task().answer);
    EXPECT_EQ(practice.Verdict()->text(), "Right.");
    EXPECT_TRUE(practice.Steps_Text()->toPlainText().isEmpty());
    // A mnemonic clicks its button as a click looks: a moment later.
    QTest::keyClick(practice.windowHandle(), Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return practice.Status()->text() == "Task 3. Streak: 0."; }))
        << practice.Status()->text().toStdString();
}

TEST_F(Practice_Run, ShowInWindowSetsTheTasksWordAsOneUndoStep) {
    Practice_Window& practice = Open({Exercise_Kind::Bits_To_Value, Exercise_Level::Edges, 9});
    const std::uint32_t word = practice.Session().Task().word;
    ASSERT_NE(word, 0u);
    QTest::keyClick(practice.windowHandle(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Word() == word; })) << Word();
    Window().Menu_Item("Undo1")->trigger();
    EXPECT_EQ(Word(), 0u);

    // Asked for a value's word, the word is the answer: not shown before an answer.
    practice.Kind_Box()->setCurrentIndex(static_cast<int>(Exercise_Kind::Value_To_Bits));
    EXPECT_FALSE(practice.Show_Button()->isEnabled());
    Answer(practice, "0x0");
    EXPECT_TRUE(practice.Show_Button()->isEnabled());
    practice.Show_Button()->click();
    EXPECT_EQ(Word(), practice.Session().Task().word);
}

TEST_F(Practice_Run, TheKindAndLevelStartAFreshRunThatTheWindowsLinkCarries) {
    Practice_Window& practice = Open({Exercise_Kind::Classify, Exercise_Level::Edges, 5});
    EXPECT_EQ(practice.Kind_Box()->currentText(), "Classify");
    EXPECT_EQ(practice.Level_Box()->currentText(), "Edges");
    EXPECT_EQ(model::Encode_Link(Window().Window_Link()),
              "#v1;w=00000000;practice=classify:edges:5");

    practice.Level_Box()->setCurrentIndex(static_cast<int>(Exercise_Level::Denormals));
    const model::Practice_Choice& chosen = practice.Session().Choice();
    EXPECT_EQ(chosen.kind, Exercise_Kind::Classify);
    EXPECT_EQ(chosen.level, Exercise_Level::Denormals);
    EXPECT_EQ(practice.Status()->text(), "Task 1. Streak: 0.");
    EXPECT_EQ(Window().Window_Link().practice,
              (model::Practice_Request{chosen.kind, chosen.level, chosen.seed}));
    practice.close();
    EXPECT_FALSE(Window().Window_Link().practice);
}

TEST_F(Practice, ALinksPracticeOpensItsRun) {
    Window().Open_Link(model::Decode_Link("#v1;w=3F800000;practice=predict:denormals:77").state,
                       Link_Opening::As_Step);
    QTRY_VERIFY(Window().Practice() != nullptr && Window().Practice()->isVisible());
    const model::Practice_Session expected({Exercise_Kind::Predict, Exercise_Level::Denormals, 77});
    EXPECT_EQ(Window().Practice()->Question()->text(),
              QString::fromStdString(expected.Task().question));
    EXPECT_EQ(Word(), 0x3F800000u);
}

}  // namespace
}  // namespace vantrel::ui
