// The word's state as every front end uses it: which actions are steps,
// what Undo and Redo bring back, and the last float command.
#include "model/word_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::model {
namespace {

// The order of the members matters: state is built on a reference to cells, so cells has to be
// constructed first and destroyed last.
struct Fixture {
    Array_Caption_Store cells;
    Word_State state{cells};
};

// One action on the state: "cmd:<short name>", "bit:<n>", "set:<hex>", "undo", "redo".
void Act(Word_State& state, const std::string& action) {
    // An action without a colon is taken whole: find gives npos, npos + 1 wraps to 0, and
    // substr(0) of "undo" is "undo". Such an action is compared as it stands below, so its
    // argument goes unused.
    const std::string argument = action.substr(action.find(':') + 1);
    if (action.starts_with("cmd:")) {
        state.Run(*Find_Command(argument));
    } else if (action.starts_with("bit:")) {
        // The number is decimal, so "bit:31" flips the sign bit.
        state.Toggle_Bit(std::stoi(argument));
    } else if (action.starts_with("set:")) {
        // The digits are read in base 16, and the cast narrows unsigned long, which has 64 bits on
        // some platforms.
        state.Set_Word(static_cast<std::uint32_t>(std::stoul(argument, nullptr, 16)));
    } else if (action == "undo") {
        state.Undo();
    } else if (action == "redo") {
        state.Redo();
    } else {
        // FAIL returns from the function it stands in, which must therefore return void. The test
        // itself goes on with the next action.
        FAIL() << action;
    }
}

// The expected numbers describe the state after the last action, starting from word 0 with no
// steps.
struct Steps_Case {
    const char* name;
    std::vector<std::string> actions;
    std::uint32_t word;
    std::size_t undo_steps;
    std::size_t redo_steps;
};

// The undo row traced: f1 gives 3F800000, bit 0 makes it 3F800001, and undo returns to 3F800000
// with one step left on each side. In the last row ln of 0 fails, and the undone f1 can still be
// redone.
TEST(Word_State, StepsOfEachKindOfAction) {
    const Steps_Case cases[] = {
        {"a command is a step", {"cmd:f1"}, 0x3F800000, 1, 0},
        {"a failed command is none", {"cmd:finv"}, 0, 0, 0},
        {"a command that keeps the word is none", {"cmd:i0"}, 0, 0, 0},
        {"a click is a step", {"bit:31"}, 0x80000000, 1, 0},
        {"digits are steps", {"cmd:d4", "cmd:d2"}, 42, 2, 0},
        {"a typed value is a step", {"set:3DCCCCCD"}, 0x3DCCCCCD, 1, 0},
        {"undo brings the word before back", {"cmd:f1", "bit:0", "undo"}, 0x3F800000, 1, 1},
        {"redo takes the undone step again", {"cmd:f1", "bit:0", "undo", "redo"}, 0x3F800001, 2, 0},
        {"undo with nothing to undo", {"undo"}, 0, 0, 0},
        {"redo with nothing undone", {"cmd:f1", "redo"}, 0x3F800000, 1, 0},
        {"a new step forgets the undone ones", {"cmd:f1", "undo", "bit:3"}, 8, 1, 0},
        {"a failure keeps the undone ones", {"cmd:f1", "undo", "cmd:fln"}, 0, 0, 1},
    };
    for (const Steps_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row keeps the steps of one out of the counts of the next.
        Fixture f;
        for (const std::string& action : c.actions) Act(f.state, action);
        EXPECT_EQ(f.state.Word(), c.word);
        EXPECT_EQ(f.state.History().Undo_Count(), c.undo_steps);
        EXPECT_EQ(f.state.History().Redo_Count(), c.redo_steps);
        EXPECT_EQ(f.state.Can_Undo(), c.undo_steps > 0);
        EXPECT_EQ(f.state.Can_Redo(), c.redo_steps > 0);
    }
}

TEST(Word_State, TheWordLivesInTheCellsAlone) {
    Fixture f;
    f.state.Run(Command_Of(Command_Id::Float_One));
    // 1.0 is 3F800000, bits 23 to 29 set, so cell 23 is the lowest cell that shows a 1.
    EXPECT_EQ(f.cells.Caption(23), "1");
    f.cells.Set_Caption(0, "1");  // a change made straight on the cells
    EXPECT_EQ(f.state.Word(), 0x3F800001u);
    // Undo writes back the whole word from before the step, here 0, so the change made straight on
    // cell 0 goes with it.
    f.state.Undo();
    EXPECT_EQ(f.cells.Caption(0), "0");
}

TEST(Word_State, HistoryKeepsItsBound) {
    Array_Caption_Store cells;
    // With room for three steps, the words kept from before the last three clicks are 3, 7 and F;
    // those from before the first two, 0 and 1, are dropped.
    Word_State state(cells, 3);
    for (int n = 0; n < 5; ++n) state.Toggle_Bit(n);  // 1, 3, 7, F, 1F
    // Undo returns false once no step is left, which ends the loop; its body has nothing to do.
    while (state.Undo()) {
    }
    EXPECT_EQ(state.Word(), 0x3u);  // three steps back from 1F
    EXPECT_EQ(state.History().Redo_Count(), 3u);
}

TEST(Word_State, LastFloatCommandIsTheLastFloatCommandRunFailedOrNot) {
    Fixture f;
    EXPECT_EQ(f.state.Last_Float_Command(), nullptr);
    f.state.Run(*Find_Command("fsqrt"));  // sqrt(0) = 0: a float command that keeps the word
    ASSERT_NE(f.state.Last_Float_Command(), nullptr);
    EXPECT_EQ(f.state.Last_Float_Command()->command->cli_name, "fsqrt");
    // This makes the word 1, the smallest denormal, which is the operand finv needs to overflow
    // below.
    f.state.Run(*Find_Command("iadd1"));  // integer commands leave it
    EXPECT_EQ(f.state.Last_Float_Command()->command->cli_name, "fsqrt");
    const Command_Trace failed = f.state.Run(*Find_Command("finv"));  // 1/(denormal): overflow
    EXPECT_TRUE(failed.failed);
    const Command_Trace* last = f.state.Last_Float_Command();
    EXPECT_EQ(last->command->cli_name, "finv");
    EXPECT_TRUE(last->failed);
    EXPECT_EQ(last->before, 1u);
    EXPECT_EQ(last->flags, unsigned{kFlag_Overflow | kFlag_Inexact});
    // Undo changes the word, never the last float command.
    f.state.Undo();
    EXPECT_EQ(f.state.Last_Float_Command()->command->cli_name, "finv");
}

TEST(Word_State, StartAtForgetsStepsAndTheLastFloatCommand) {
    Fixture f;
    // These three lines leave a step to undo, a step to redo and a last float command, so that the
    // checks after Start_At have something to find gone.
    f.state.Run(*Find_Command("fpi"));
    f.state.Toggle_Bit(0);
    f.state.Undo();
    f.state.Start_At(0x12345678);
    EXPECT_EQ(f.state.Word(), 0x12345678u);
    EXPECT_FALSE(f.state.Can_Undo());
    EXPECT_FALSE(f.state.Can_Redo());
    EXPECT_EQ(f.state.Last_Float_Command(), nullptr);
    // The first step after the start leads back to the start word and not to 0.
    f.state.Toggle_Bit(31);
    f.state.Undo();
    EXPECT_EQ(f.state.Word(), 0x12345678u);
}

}  // namespace
}  // namespace vantrel::model
