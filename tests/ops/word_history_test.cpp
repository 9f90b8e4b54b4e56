/*
 * Plays scripted sessions against a Word_History and checks, after every step, the word in the
 * cells and whether Undo and Redo are offered. Play hands each step to a Session, which turns the
 * action into an undo, a redo or a recorded change. One strip and one history last for the whole
 * script, so every row depends on the rows before it. The last two tests drive a history directly,
 * to fill it beyond its capacity and to cross the end of a small ring.
 */
#include "ops/word_history.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ops/command_table.h"

namespace vantrel {
namespace {

// One step of a session: a command by short name, a bit click ("bit5"),
// "undo" or "redo"; then the word the cells must hold and whether Undo and
// Redo are offered.
struct Step {
    const char* action;
    std::uint32_t word;
    bool can_undo;
    bool can_redo;
};

class Session {
  public:
    Session() : strip_(cells_) {}

    // Results of undo and redo are not looked at here: a refused one shows up in Play as an
    // unchanged word and flags. The "bit" prefix is tested before the command table, so a command
    // whose short name began that way could not be reached.
    void Run(const std::string& action) {
        if (action == "undo") {
            history_.Undo(strip_);
        } else if (action == "redo") {
            history_.Redo(strip_);
        } else if (action.starts_with("bit")) {
            const int n = std::stoi(action.substr(3));
            // The change reports success by returning true; a change that returned false would add
            // no step. Toggling always alters the word, so every click counts.
            history_.Record_Change(strip_, [n](Bit_Strip& strip) {
                strip.Toggle_Bit(n);
                return true;
            });
        } else {
            const Command* command = Find_Command(action);
            // Returns from Run before the null pointer is used. Play goes on and checks the step
            // all the same.
            ASSERT_NE(command, nullptr) << action;
            history_.Record_Change(strip_, command->run);
        }
    }

    std::uint32_t Word() const { return strip_.Get_Integer(); }
    const Word_History& History() const { return history_; }

  private:
    // Must stay declared before strip_, which is constructed from it; members are built in the
    // order of declaration.
    Array_Caption_Store cells_;
    Bit_Strip strip_;
    Word_History history_;
};

void Play(const std::vector<Step>& steps) {
    Session session;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        session.Run(step.action);
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + step.action);
        EXPECT_EQ(session.Word(), step.word) << std::hex << session.Word();
        EXPECT_EQ(session.History().Can_Undo(), step.can_undo);
        EXPECT_EQ(session.History().Can_Redo(), step.can_redo);
    }
}

TEST(Word_History, UndoAndRedoWalkBackAndForthThroughCommandsClicksAndDigits) {
    // Each digit is a step of its own: d1 and d2 give 1 and 12 (0x0000000C), and one undo goes
    // back to 1. Undoing f1 must bring back 0x8000000C, which cannot be worked out from
    // 0x3F800000.
    Play({
        {"undo", 0x00000000, false, false},  // nothing to undo at start
        {"redo", 0x00000000, false, false},
        {"d1", 0x00000001, true, false},
        {"d2", 0x0000000C, true, false},
        {"bit31", 0x8000000C, true, false},
        {"f1", 0x3F800000, true, false},
        {"undo", 0x8000000C, true, true},
        {"undo", 0x0000000C, true, true},
        {"undo", 0x00000001, true, true},
        {"undo", 0x00000000, false, true},
        {"undo", 0x00000000, false, true},  // the start of the run: no further
        {"redo", 0x00000001, true, true},
        {"redo", 0x0000000C, true, true},
        {"redo", 0x8000000C, true, true},
        {"redo", 0x3F800000, true, false},
        {"redo", 0x3F800000, true, false},
    });
}

TEST(Word_History, ANewChangeAfterUndoForgetsWhatWasUndone) {
    // Whether a change counts is judged against the current word 1, not the undone 2. So rol,
    // which turns 1 into 2, is recorded and clears redo.
    Play({
        {"iadd1", 0x00000001, true, false},
        {"iadd1", 0x00000002, true, false},
        {"undo", 0x00000001, true, true},
        {"rol", 0x00000002, true, false},  // same word as the undone one, yet a new step
        {"redo", 0x00000002, true, false},
        {"undo", 0x00000001, true, true},
        {"undo", 0x00000000, false, true},
    });
}

TEST(Word_History, FailuresAndChangesThatKeepTheWordAddNoStep) {
    // Of the commands before the first undo only f1 and f0 add a step, which is why two undos
    // reach the start in spite of the five others.
    Play({
        {"f1", 0x3F800000, true, false},
        {"finv", 0x3F800000, true, false},
        {"f0", 0x00000000, true, false},
        {"finv", 0x00000000, true, false},  // 1/0 fails: no step
        {"fln", 0x00000000, true, false},   // ln 0 fails: no step
        {"i0", 0x00000000, true, false},    // succeeds, word unchanged: no step
        {"d0", 0x00000000, true, false},    // 0 * 10 + 0
        {"undo", 0x3F800000, true, true},
        {"undo", 0x00000000, false, true},
        {"fexp", 0x3F800000, true, false},  // e^0 = 1.0, and redo is gone
        {"fexp", 0x402DF854, true, false},
        {"redo", 0x402DF854, true, false},
        {"bit0", 0x402DF855, true, false},
        {"bit0", 0x402DF854, true, false},  // a click back is a step of its own
        {"undo", 0x402DF855, true, true},
    });
}

TEST(Word_History, KeepsTheNewestTenThousandStepsAndNoMore) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    Word_History history;
    ASSERT_EQ(history.Capacity(), kUndo_Steps);
    const Command& add_one = *Find_Command("iadd1");
    constexpr std::uint32_t kChanges = 25'000;
    // Starting from 0, the word equals the number of changes made, so it tells how far back an
    // undo has gone.
    for (std::uint32_t i = 0; i < kChanges; ++i) history.Record_Change(strip, add_one.run);
    EXPECT_EQ(history.Undo_Count(), kUndo_Steps);

    std::uint32_t undone = 0;
    while (history.Undo(strip)) ++undone;
    EXPECT_EQ(undone, kUndo_Steps);
    // With a limit of 10,000 steps the walk back ends at 15,000 instead of 0.
    EXPECT_EQ(strip.Get_Integer(), kChanges - kUndo_Steps);  // the oldest steps are gone
    // Every undone step must still be there for redo, even when that is the whole capacity.
    EXPECT_EQ(history.Redo_Count(), kUndo_Steps);

    std::uint32_t redone = 0;
    while (history.Redo(strip)) ++redone;
    EXPECT_EQ(redone, kUndo_Steps);
    EXPECT_EQ(strip.Get_Integer(), kChanges);
}

TEST(Word_History, ASmallRingWrapsAroundWithUndoneStepsInIt) {
    // Capacity 3 with changes, undos and redos crossing the ring's end.
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    Word_History history(3);
    const auto set = [&](std::uint32_t word) {
        history.Record_Change(strip, [word](Bit_Strip& s) {
            s.Set_Integer(word);
            return true;
        });
    };
    for (std::uint32_t word = 1; word <= 5; ++word) set(word);  // keeps 2, 3, 4 before 5
    // Two undos go from 5 to 4 and then to 3, leaving one older step, the one back to 2.
    ASSERT_TRUE(history.Undo(strip));
    ASSERT_TRUE(history.Undo(strip));
    EXPECT_EQ(strip.Get_Integer(), 3u);
    set(7);  // 2, 3 before 7
    set(8);  // 2, 3, 7 before 8
    set(9);  // 3, 7, 8 before 9
    // Collects the word after each undo. From 9 the walk shows 8, 7 and 3 and ends there, because
    // recording 9 pushed out the step back to 2.
    std::vector<std::uint32_t> seen;
    while (history.Undo(strip)) seen.push_back(strip.Get_Integer());
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{8, 7, 3}));
    // All three steps are now undone and fill the ring. Redo starts at 3, so the first word it
    // shows is 7 and the last is 9.
    seen.clear();
    while (history.Redo(strip)) seen.push_back(strip.Get_Integer());
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{7, 8, 9}));
}

}  // namespace
}  // namespace vantrel
