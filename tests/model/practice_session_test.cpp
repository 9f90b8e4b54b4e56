// A practice run as every front end drives it: the streak's rules, what a
// wrong answer shows, the run a seed gives, and what "Show in Window" sets.
#include "model/practice_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/worksheet.h"

namespace vantrel::model {
namespace {

// A class name other than the task's.
std::string Wrong_Class(const Exercise& task) {
    return task.answer == "zero" ? "normal" : "zero";
}

TEST(Practice_Session, StreakCountsRightAnswersAtTheFirstTryAndAWrongAnswerEndsIt) {
    Practice_Session run({Exercise_Kind::Classify, Exercise_Level::Edges, 7});
    EXPECT_EQ(run.Status_Text(), "Task 1. Streak: 0.");
    EXPECT_FALSE(run.Last_Verdict());

    EXPECT_TRUE(run.Check(run.Task().answer).right);
    EXPECT_TRUE(run.Solved());
    EXPECT_EQ(run.Streak(), 1);
    EXPECT_TRUE(run.Shown_Steps().empty());
    // Checking again does not count twice.
    run.Check(run.Task().answer);
    EXPECT_EQ(run.Streak(), 1);

    run.Next();
    EXPECT_EQ(run.Status_Text(), "Task 2. Streak: 1.");
    EXPECT_FALSE(run.Last_Verdict());
    EXPECT_FALSE(run.Solved());
    // Unreadable: nothing but the verdict changes.
    const Verdict unread = run.Check("purple");
    EXPECT_FALSE(unread.readable);
    EXPECT_EQ(run.Streak(), 1);
    EXPECT_TRUE(run.Shown_Steps().empty());

    const Verdict wrong = run.Check(Wrong_Class(run.Task()));
    EXPECT_FALSE(wrong.right);
    EXPECT_TRUE(wrong.text.starts_with("Wrong: the exponent field is ")) << wrong.text;
    EXPECT_EQ(run.Streak(), 0);
    const std::vector<std::string> steps = run.Shown_Steps();
    ASSERT_GT(steps.size(), 2u);
    EXPECT_EQ(steps[0], "The right answer: " + run.Task().answer);
    EXPECT_TRUE(steps[1].starts_with("Word ")) << steps[1];

    // Right at the second try: solved, but the streak starts again only at the next task.
    EXPECT_TRUE(run.Check(run.Task().answer).right);
    EXPECT_TRUE(run.Solved());
    EXPECT_EQ(run.Streak(), 0);
    EXPECT_TRUE(run.Shown_Steps().empty());
    run.Next();
    run.Check(run.Task().answer);
    EXPECT_EQ(run.Status_Text(), "Task 3. Streak: 1.");
}

// The run of a seed, kind and level is the worksheet of the same: a link
// hands a class the tasks a teacher printed.
TEST(Practice_Session, ARunAsksTheTasksOfTheWorksheetOfItsSeedKindAndLevel) {
    for (int kind = 0; kind < kExercise_Kind_Count; ++kind) {
        for (int level = 0; level < kExercise_Level_Count; ++level) {
            const Practice_Choice choice{static_cast<Exercise_Kind>(kind),
                                         static_cast<Exercise_Level>(level),
                                         20261218u + static_cast<unsigned>(kind * 4 + level)};
            const std::vector<Exercise> sheet = Make_Worksheet(
                {.seed = choice.seed, .count = 10, .kinds = {choice.kind}, .level = choice.level});
            Practice_Session run(choice);
            for (const Exercise& task : sheet) {
                EXPECT_EQ(run.Task().question, task.question);
                EXPECT_EQ(run.Task().answer, task.answer);
                EXPECT_EQ(run.Task().level, choice.level);
                run.Next();
            }
        }
    }
}

struct Fixture {
    Array_Caption_Store cells;
    Word_State state{cells};
};

TEST(Practice_Session, ShowInWindowSetsTheTasksWordAsOneStep) {
    Fixture window;
    Practice_Session fields({Exercise_Kind::Fields, Exercise_Level::Denormals, 3});
    ASSERT_EQ(fields.Word_To_Show(), fields.Task().word);
    EXPECT_TRUE(Show_In_Window(fields, window.state));
    EXPECT_EQ(window.state.Word(), fields.Task().word);
    EXPECT_TRUE(window.state.Can_Undo());
    EXPECT_FALSE(window.state.Typed_Text());
}

// Asked for a value's word, the word is the answer: shown once answered, as
// the value typed (a decimal real), so the window's Steps show how it became the word.
TEST(Practice_Session, AValuesWordIsShownOnlyOnceAnsweredAndAsItsTypedValue) {
    Practice_Session run({Exercise_Kind::Value_To_Bits, Exercise_Level::Small_Integers, 11});
    Fixture window;
    EXPECT_FALSE(run.Word_To_Show());
    EXPECT_FALSE(Show_In_Window(run, window.state));
    EXPECT_FALSE(window.state.Can_Undo());
    run.Check("0x00000000");
    ASSERT_EQ(run.Word_To_Show(), run.Task().word);
    EXPECT_TRUE(Show_In_Window(run, window.state));
    EXPECT_EQ(window.state.Word(), run.Task().word);
    // A small integer such as "60" typed alone would be the integer word 60.
    ASSERT_EQ(run.Task().value_text.find('.'), std::string::npos);
    EXPECT_EQ(window.state.Typed_Text(), run.Task().value_text + ".0");
}

}  // namespace
}  // namespace vantrel::model
