// Help, Practice...: one run of tasks of a kind and level, each answer
// checked exactly, for every front end. The tasks come from a seed through
// Task_Stream, so a link can hand a whole class the same run, and a
// worksheet of that seed, kind and level holds the same tasks.
//
//   Practice_Session run({Exercise_Kind::Classify, Exercise_Level::Edges, 7});
//   run.Check("zero")   -> Wrong: "...", streak 0, Shown_Steps() the worked steps
//   run.Check("normal") -> Right: still streak 0 (not at the first try)
//   run.Next()          -> task 2
//
// A right answer at a task's first try adds one to the streak; a wrong one
// ends it. An answer that cannot be read changes nothing but the verdict.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/answer_check.h"
#include "model/exercise.h"
#include "model/task_stream.h"
#include "model/word_state.h"

namespace vantrel::model {

struct Practice_Choice {
    Exercise_Kind kind = Exercise_Kind::Bits_To_Value;
    Exercise_Level level = Exercise_Level::Small_Integers;
    std::uint64_t seed = 0;

    friend bool operator==(const Practice_Choice&, const Practice_Choice&) = default;
};

class Practice_Session {
  public:
    explicit Practice_Session(const Practice_Choice& choice);

    const Practice_Choice& Choice() const { return choice_; }
    const Exercise& Task() const { return task_; }
    int Task_Number() const { return number_; }  // from 1
    int Streak() const { return streak_; }
    // "Task 3. Streak: 2."
    std::string Status_Text() const;

    // Checks an answer to the task.
    const Verdict& Check(std::string_view answer);
    // The last verdict on this task; none before the first answer.
    const std::optional<Verdict>& Last_Verdict() const { return verdict_; }
    bool Solved() const { return solved_; }
    // After a wrong answer: the right answer and its worked steps, at most 69 wide; else none.
    std::vector<std::string> Shown_Steps() const;

    // The next task of the run.
    void Next();

    // The word "Show in Window" sets: the word the task is about. Asked for a
    // value's word, that word is the answer: it is shown once the task was answered.
    std::optional<std::uint32_t> Word_To_Show() const;
    // The typed value that gives it (value to bits), for the window's Steps.
    std::optional<std::string> Typed_To_Show() const;

  private:
    Practice_Choice choice_;
    Task_Stream stream_;
    Exercise task_;
    int number_ = 1;
    int streak_ = 0;
    bool missed_ = false;  // answered wrong at least once
    bool solved_ = false;
    std::optional<Verdict> verdict_;
};

// "Show in Window": sets the window's word to the run's Word_To_Show, as one
// step (through its typed value where it has one). False when there is none yet.
bool Show_In_Window(const Practice_Session& run, Word_State& state);

}  // namespace vantrel::model
