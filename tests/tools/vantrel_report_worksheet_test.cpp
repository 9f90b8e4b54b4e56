// vantrel-report --worksheet, through the built binary: the sheet, its key and
// its JSON lines, with each key answer checked against the tool's own reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "report_command.h"  // VANTREL_REPORT_SHELL_COMMAND: the tool, with any emulator before it

namespace {

// Checks the worksheet output by running the tool again on the same words and comparing the two
// answers. Run_Report passes a command line to the shell and returns standard output with the exit
// status, which is -1 if the pipe cannot be opened or the shell does not exit normally. Json_Lines
// parses a worksheet into one object per task, and Report_Json fetches an ordinary report for a
// task's word, value or operation. Both answers come from the same binary, so the agreement tests
// prove consistency between its two outputs. The remaining tests cover the plain text sheet, its
// key and the refused options.
struct Output {
    int status = -1;
    std::string out;
};

// Runs the tool through the shell in the C locale; `arguments` are shell words.
Output Run_Report(const std::string& arguments) {
    // The assignment in front sets the locale for this command alone. The arguments are not
    // quoted, so the shell splits them at spaces and acts on its special characters. Standard
    // input is empty, so the tool cannot wait for a terminal, and messages are thrown away, so
    // these tests judge errors by status and standard output.
    const std::string command =
        "LC_ALL=C " VANTREL_REPORT_SHELL_COMMAND " " + arguments + " </dev/null 2>/dev/null";
    Output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    // pclose waits for the command to end and returns its wait status. The loop above has read to
    // the end of the pipe first; closing earlier could stop the tool in the middle of a write.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The ordered type keeps the keys in the order of the text, which the first test compares. A line
// that is not JSON, an empty one included, makes parse throw and so fails the test.
std::vector<nlohmann::ordered_json> Json_Lines(const std::string& text) {
    std::vector<nlohmann::ordered_json> objects;
    std::istringstream lines(text);
    // getline drops the line feed, so the one after the last object does not produce an extra
    // empty line.
    for (std::string line; std::getline(lines, line);) {
        objects.push_back(nlohmann::ordered_json::parse(line));
    }
    return objects;
}

nlohmann::json Report_Json(const std::string& arguments) {
    const Output run = Run_Report("--json " + arguments);
    // Status 1 is allowed because a command that fails under --apply still leaves a report, and
    // the predict check needs to read it.
    EXPECT_LE(run.status, 1) << arguments;
    // Only the first line is parsed, the report of the first word. Without a line feed find
    // returns npos and substr takes the whole text.
    return nlohmann::json::parse(run.out.substr(0, run.out.find('\n')));
}

// The key's answers against what vantrel-report says of the same word: the exact value,
// the neighbours, the typed value's word, and the word and flags --apply gives.
TEST(Vantrel_Report_Worksheet, JsonAnswersAgreeWithTheReportsOfTheSameWords) {
    const Output run = Run_Report("--worksheet 314 --count 30 --json");
    ASSERT_EQ(run.status, 0);
    const auto tasks = Json_Lines(run.out);
    ASSERT_EQ(tasks.size(), 30u);
    // The order in which the sheet deals the kinds. Thirty tasks go round the six kinds five
    // times; task 8, for example, has index 7, and 7 % 6 = 1 makes it value_to_bits.
    const std::vector<std::string> kinds = {"bits_to_value", "value_to_bits", "classify",
                                            "fields",        "neighbours",    "predict"};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& task = tasks[i];
        // Adds the whole task to each failure message in this round of the loop.
        SCOPED_TRACE(task.dump());
        EXPECT_EQ(task["number"], i + 1);
        const std::string kind = task["kind"];
        EXPECT_EQ(kind, kinds[i % kinds.size()]);
        const std::string answer = task["answer"];
        std::vector<std::string> keys;
        for (const auto& item : task.items()) keys.push_back(item.key());
        // A value_to_bits task shows the value and keeps the word for the answer; the other kinds
        // show the word.
        const std::string subject = kind == "value_to_bits" ? "value" : "word";
        std::vector<std::string> expected_keys = {"number", "kind", "level", "question", subject};
        // The operation comes straight after the subject, so a predict task reads number, kind,
        // level, question, word, operation, answer, steps.
        if (kind == "predict") expected_keys.emplace_back("operation");
        expected_keys.insert(expected_keys.end(), {"answer", "steps"});
        EXPECT_EQ(keys, expected_keys);

        if (kind == "value_to_bits") {
            std::string value = task["value"];
            // As a decimal real: "41" alone would be read as the integer 41.
            if (value.find_first_of(".ei") == std::string::npos) value += ".0";
            // The -- ends the options, so a negative value is not taken for one. The report gives
            // its word without 0x, while the answer has it.
            EXPECT_EQ("0x" + Report_Json("--value -- " + value)["word"].get<std::string>(), answer);
            // Such a task has no word key, and looking up a missing key in a const JSON object is
            // not allowed, so the checks below must not be reached.
            continue;
        }
        const std::string word = task["word"];
        EXPECT_NE(task["question"].get<std::string>().find("0x" + word), std::string::npos);
        // Only an answer without an e is compared, since the check is on the same text and not on
        // the same number.
        if (kind == "bits_to_value" && answer.find('e') == std::string::npos) {
            EXPECT_EQ(Report_Json(word)["exact"], answer);
        }
        // Either neighbour is accepted because the test does not work out from the question which
        // one was asked for. Answers that are not words are passed over.
        if (kind == "neighbours" && answer.starts_with("0x")) {
            const nlohmann::json report = Report_Json(word);
            EXPECT_TRUE(answer == "0x" + report["next_up"].get<std::string>() ||
                        answer == "0x" + report["next_down"].get<std::string>());
        }
        if (kind == "predict") {
            // One operation is applied, so the first entry of commands is its trace.
            const nlohmann::json trace = Report_Json(
                "--apply " + task["operation"].get<std::string>() + " " + word)["commands"][0];
            // Joins the names as the key does: flags a and b become "a, b", and no flags leave the
            // string empty, which the key writes as "none".
            std::string flags;
            for (const auto& flag : trace["flags"]) {
                flags += (flags.empty() ? "" : ", ") + flag.get<std::string>();
            }
            // A failed operation has no resulting word in the key, only the flags after "fails: ".
            if (trace["failed"]) {
                EXPECT_EQ(answer, "fails: " + flags);
            } else {
                EXPECT_EQ(answer, "0x" + trace["word"].get<std::string>() +
                                      ", flags: " + (flags.empty() ? "none" : flags));
            }
        }
    }
}

// Predict tasks on the lab: the operation as --apply takes it gives the key's answer.
TEST(Vantrel_Report_Worksheet, LabPredictTasksAgreeWithApplyingTheirOperation) {
    const Output run = Run_Report("--worksheet 5 --count 12 --kinds predict --json");
    ASSERT_EQ(run.status, 0);
    // Counts the tasks really compared, so that the test cannot pass by skipping them all.
    int lab_tasks = 0;
    for (const auto& task : Json_Lines(run.out)) {
        const std::string operation = task["operation"];
        // An equals sign marks a lab operation, as in add=1; a named command such as fmul10 has
        // none and is left to the test above.
        if (operation.find('=') == std::string::npos) continue;
        ++lab_tasks;
        SCOPED_TRACE(task.dump());
        const nlohmann::json trace = Report_Json("--apply " + operation + " " +
                                                 task["word"].get<std::string>())["commands"][0];
        std::string flags;
        for (const auto& flag : trace["flags"]) {
            flags += (flags.empty() ? "" : ", ") + flag.get<std::string>();
        }
        EXPECT_EQ(task["answer"], "0x" + trace["word"].get<std::string>() +
                                      ", flags: " + (flags.empty() ? "none" : flags));
    }
    EXPECT_GE(lab_tasks, 2);
}

TEST(Vantrel_Report_Worksheet, SheetAndKeyNumberTheSameTasksOfTheChosenKinds) {
    // The sheet is asked for with spaces and the key with equals signs, so both spellings of the
    // options must lead to the same tasks.
    const Output sheet = Run_Report("--worksheet 8 --count 12 --kinds classify,fields");
    const Output key = Run_Report("--worksheet=8 --count=12 --kinds=classify,fields --answers");
    ASSERT_EQ(sheet.status, 0);
    ASSERT_EQ(key.status, 0);
    EXPECT_TRUE(sheet.out.starts_with("Worksheet, seed 8: 12 tasks\n\n 1. classify, "));
    EXPECT_TRUE(key.out.starts_with("Answer key, seed 8: 12 tasks\n\n 1. "));
    for (int n = 1; n <= 12; ++n) {
        // Numbers are padded to two places in a sheet of twelve: 9 gives "\n 9. " and 10 gives
        // "\n10. ". The line feed in front keeps "1. " from matching inside "11. ".
        const std::string label = (n < 10 ? "\n " : "\n") + std::to_string(n) + ". ";
        // The two chosen kinds take turns, so odd numbers are classify and even ones are fields.
        EXPECT_NE(sheet.out.find(label + (n % 2 == 1 ? "classify, " : "fields, ")),
                  std::string::npos)
            << n;
        EXPECT_NE(key.out.find(label), std::string::npos) << n;
    }
    EXPECT_EQ(sheet.out.find("\n13. "), std::string::npos);
    // Ten tasks by default, all six kinds in turn; the same seed, the same bytes.
    const Output plain = Run_Report("--worksheet 8");
    EXPECT_TRUE(plain.out.starts_with("Worksheet, seed 8: 10 tasks\n"));
    EXPECT_NE(plain.out.find("\n 6. predict, "), std::string::npos);
    // A second run must give the same bytes, so a sheet and a key printed at different times still
    // belong together.
    EXPECT_EQ(Run_Report("--worksheet 8").out, plain.out);
    EXPECT_NE(Run_Report("--worksheet 9").out, plain.out);
    // --level fixes every task's level.
    const Output denormals = Run_Report("--worksheet 8 --count 5 --kinds fields --level denormals");
    ASSERT_EQ(denormals.status, 0);
    for (int n = 1; n <= 5; ++n) {
        // With only five tasks the numbers need one place, so there is no padding space here.
        EXPECT_NE(denormals.out.find("\n" + std::to_string(n) + ". fields, denormals\n"),
                  std::string::npos)
            << denormals.out;
    }
}

TEST(Vantrel_Report_Worksheet, BadWorksheetOptionsAreUsageErrors) {
    // The long seed ending in 616 is 2 to the power 64, one more than 64 bits can hold. The later
    // entries use worksheet options without --worksheet, or join --worksheet with a word or an
    // option meant for reports.
    for (const char* arguments : {"--worksheet",
                                  "--worksheet -1",
                                  "--worksheet 12x",
                                  "--worksheet 99999999999999999999",
                                  "--worksheet 18446744073709551616",
                                  "--worksheet 1 --count 0",
                                  "--worksheet 1 --count 1001",
                                  "--worksheet 1 --count ten",
                                  "--worksheet 1 --kinds classify,,fields",
                                  "--worksheet 1 --kinds value",
                                  "--count 3",
                                  "--kinds classify",
                                  "--answers",
                                  "--worksheet 1 3F800000",
                                  "--worksheet 1 --apply fadd1",
                                  "--worksheet 1 --raw",
                                  "--worksheet 1 --value",
                                  "--worksheet 1 --steps",
                                  "--worksheet 1 --level hard",
                                  "--worksheet 1 --level",
                                  "--level edges"}) {
        const Output run = Run_Report(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        // Nothing may reach standard output, so a refused command cannot leave half a sheet
        // behind.
        EXPECT_EQ(run.out, "") << arguments;
    }
    // The largest 64-bit seed, one below the value refused above, is still accepted.
    EXPECT_EQ(Run_Report("--worksheet 18446744073709551615 --count 1").status, 0);
}

}  // namespace
