/*
 * Checks the command table as a whole: lookups by short name, by handler name and by id lead to
 * the same entry, and a reason for failure stands just where a command can fail. Both tests walk
 * Commands(), so a new entry is checked without a new row here.
 */
#include "ops/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vantrel {
namespace {

TEST(Command_Table, NamesAreUniqueAndBothNamesFindTheSameEntry) {
    std::set<std::string_view> short_names;
    for (const Command& command : Commands()) {
        // insert reports false in second for a name already in the set, so a duplicate shows up at
        // its second entry.
        EXPECT_TRUE(short_names.insert(command.cli_name).second) << command.cli_name;
        // Addresses are compared, so a lookup has to return the table's own entry and not a copy.
        EXPECT_EQ(Find_Command(command.cli_name), &command);
        EXPECT_EQ(&Command_Of(command.id), &command);
        // Digits are left out because ten entries share one handler name, for which the lookup
        // gives null.
        if (command.kind != Command_Kind::Digit) {
            EXPECT_EQ(Find_Command(command.handler), &command);
        }
    }
    EXPECT_EQ(Find_Command("Ln_FloatClick"), Find_Command("fln"));
    EXPECT_EQ(Find_Command("nope"), nullptr);
    EXPECT_EQ(Find_Command("Times10PlusDigit"), nullptr);  // ambiguous: the ten digits share it
    for (int d = 0; d <= 9; ++d) {
        EXPECT_EQ(Command_Of(Digit_Id(d)).cli_name, "d" + std::to_string(d));
        EXPECT_EQ(Command_Of(Digit_Id(d)).id, Digit_Id(d));
    }
}

TEST(Command_Table, OnlyCommandsThatCanFailCarryAReasonOfTwoLines) {
    int float_operations = 0;
    for (const Command& command : Commands()) {
        const bool is_float_operation = command.kind == Command_Kind::Float_Operation;
        float_operations += is_float_operation;
        // ftoi is the one command outside the float operations that can fail.
        const bool can_fail = is_float_operation || command.cli_name == "ftoi";
        EXPECT_EQ(command.reason.empty(), !can_fail) << command.cli_name;
        if (can_fail) {
            // One carriage return makes two lines; a line feed is not allowed as a separator.
            EXPECT_EQ(std::count(command.reason.begin(), command.reason.end(), '\r'), 1);
            EXPECT_EQ(command.reason.find('\n'), std::string_view::npos);
        }
    }
    // A new float operation changes this count, which has to be raised with it.
    EXPECT_EQ(float_operations, 12);
}

}  // namespace
}  // namespace vantrel
