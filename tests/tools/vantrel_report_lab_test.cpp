// The two-operand lab and the conversions through vantrel-report's --apply,
// read back from --json; bad operands are usage errors with the parser's reason.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "report_command.h"  // VANTREL_REPORT_SHELL_COMMAND: the tool, with any emulator before it

namespace {

struct Output {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally, which matches
    // none of the exit codes expected below.
    int status = -1;
    std::string out, err;
};

// Runs the tool through the shell in the C locale; `arguments` are shell words.
Output Run_Report(const std::string& arguments) {
    // One file a process: ctest runs this binary's tests side by side.
    const std::string err_file =
        ::testing::TempDir() + "lab_test_stderr_" + std::to_string(getpid());
    // popen captures standard output only, so standard error goes to the file; the redirection
    // truncates it, so no message survives from an earlier run. With /dev/null as input the tool
    // cannot wait on a terminal. The arguments are pasted in unquoted, so callers quote whatever
    // the shell would interpret.
    const std::string command =
        "LC_ALL=C " VANTREL_REPORT_SHELL_COMMAND " " + arguments + " </dev/null 2>" + err_file;
    Output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    // Reads to end of file before pclose, so a long output cannot fill the pipe and block the
    // tool.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.out.append(buffer, got);
    }
    // Waits for the command to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(err_file.c_str(), "r")) {
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, err)) > 0;) {
            result.err.append(buffer, got);
        }
        std::fclose(err);
    }
    return result;
}

// The last command object of the one JSON line.
nlohmann::json Last_Command(const std::string& arguments) {
    // Parsing the whole output accepts exactly one JSON value: empty output or a second object
    // throws, which fails the test. Taking the last command lets a list start with f0 or f1 to set
    // the first operand, as in "f1,div=3".
    const Output run = Run_Report("--json " + arguments);
    EXPECT_EQ(run.status, 0) << arguments << ": " << run.err;
    const auto object = nlohmann::json::parse(run.out);
    return object.at("commands").back();
}

TEST(Vantrel_Report_Lab, TheTaughtExamplesComeOutAsStated) {
    using J = nlohmann::json;
    const struct {
        const char* arguments;
        // Braced pairs that start with a string become an object, other braced lists an array. An
        // empty list needs J::array(), because empty braces would make null. A nullptr expects the
        // key to be there with the value null.
        J expected;  // the keys to compare
    } cases[] = {
        {"--value --apply add=0.6 0.3",
         {{"name", "add"},
          {"word", "3F666667"},
          {"flags", J::array()},
          {"operands", {"3F19999A"}},
          {"exact_num", "15099495"},
          {"exact_den", "16777216"},
          {"direction", "exact"},
          {"error_ulps", "0"},
          {"cancelled_bits", 0}}},
        {"--apply f0.1,add=0.2 0", {{"word", "3E99999A"}, {"operands", {"3E4CCCCD"}}}},
        {"--apply add=1 4B800000",
         {{"word", "4B800000"},
          {"flags", {"inexact"}},
          {"operands", {"3F800000"}},
          {"exact_num", "16777217"},
          {"exact_den", "1"},
          {"direction", "down"},
          {"error_ulps", "-0.5"}}},
        {"--value --apply sub=1 1.0000001",
         {{"word", "34000000"}, {"cancelled_bits", 23}, {"direction", "exact"}}},
        {"--value --apply add=-1e8 1e8",
         {{"word", "00000000"}, {"exact_num", "0"}, {"cancelled_bits", nullptr}}},
        {"--apply f1,div=0 0",
         {{"word", "7F800000"},
          {"flags", {"divide_by_zero"}},
          {"exact_num", nullptr},
          {"exact_den", nullptr},
          {"direction", "exact"},
          {"error_ulps", nullptr}}},
        {"--apply f0,div=0 0",
         {{"word", "7FC00000"},
          {"flags", {"invalid"}},
          {"direction", nullptr},
          {"error_ulps", nullptr}}},
        {"--apply mul=2 7F7FFFFF",
         {{"word", "7F800000"},
          {"flags", {"overflow", "inexact"}},
          {"direction", "up"},
          {"exact_den", "1"},
          {"error_ulps", nullptr}}},
        {"--apply div=3 00800000",
         {{"word", "002AAAAB"},
          {"flags", {"underflow", "inexact"}},
          {"direction", "up"},
          {"error_ulps", "0.333333"},
          {"exact_num", "1"}}},
        {"--apply f1,div=3 0", {{"exact_num", "1"}, {"exact_den", "3"}, {"direction", "up"}}},
        {"--value --apply fma=10:-1 0.1",
         {{"name", "fma"},
          {"word", "32800000"},
          {"operands", {"41200000", "BF800000"}},
          {"exact_num", "1"},
          {"exact_den", "67108864"},
          {"cancelled_bits", nullptr}}},
        // Operand forms: a plain integer is a single, 0x and 0b words are bit patterns.
        {"--apply f0,add=2 0", {{"operands", {"40000000"}}}},
        {"--apply f0,add=0x2 0", {{"operands", {"00000002"}}}},
        {"--apply f0,add=0b11 0", {{"operands", {"00000003"}}}},
        {"--apply f0,add=0x1p-3 0", {{"operands", {"3E000000"}}}},
        {"--apply \"f0,add='A'\" 0", {{"operands", {"00000041"}}}},
        {"--apply f0,add=-inf 0", {{"operands", {"FF800000"}}, {"word", "FF800000"}}},
        // The conversions.
        {"--apply itof 01000001", {{"name", "itof"}, {"word", "4B800000"}, {"flags", {"inexact"}}}},
        {"--apply ftoi C0600000", {{"name", "ftoi"}, {"word", "FFFFFFFD"}, {"flags", {"inexact"}}}},
    };
    // Last_Command also expects exit status 0, so the rows for 1/0 and 0/0 check that these lab
    // operations raise flags without counting as failed commands.
    for (const auto& c : cases) {
        const nlohmann::json command = Last_Command(c.arguments);
        for (const auto& [key, value] : c.expected.items()) {
            // The placeholder stands in for an absent key, so a missing key cannot pass for an
            // expected null. Keys that a row does not list are not compared.
            EXPECT_EQ(command.value(key, J("(missing)")), value) << c.arguments << ": " << key;
        }
    }
}

TEST(Vantrel_Report_Lab, TenAdditionsOfATenth) {
    // One list in one run, so each rounded sum is the first operand of the next addition. The
    // final word is one ULP, 2^-23, above 1.0 (3F800000).
    std::string list = "f0";
    for (int i = 0; i < 10; ++i) list += ",add=0.1";
    const nlohmann::json command = Last_Command("--apply " + list + " 0");
    EXPECT_EQ(command["word"], "3F800001");  // 1.00000012
}

TEST(Vantrel_Report_Lab, BadOperandsAreUsageErrorsWithTheParsersReason) {
    const struct {
        const char* apply;
        // Matched as a substring of standard error, so a row can stop at the opening parenthesis
        // and leave the reason's wording free.
        const char* message;
    } cases[] = {
        {"add=abc", "--apply: \"add=abc\": operand \"abc\" is not a value ("},
        {"add=1e39", "operand \"1e39\" is not a value (decimal real: "},
        {"add", "add takes its operand as add=Y"},
        {"add=", "add takes its operand as add=Y"},
        {"fma=1", "fma takes its operands as fma=Y:Z"},
        {"add=1:2", "add takes its operand as add=Y"},
        {"fadd1=1", "fadd1 takes no operand"},
        {"bogus=1", "unknown command \"bogus\""},
    };
    for (const auto& c : cases) {
        // The single quotes keep each list one shell word, so a row must not contain a single
        // quote itself.
        const Output run = Run_Report(std::string("--apply '") + c.apply + "' 0");
        EXPECT_EQ(run.status, 2) << c.apply;
        // The word 0 is valid, yet nothing may be reported for it: a bad list stops the run before
        // any output.
        EXPECT_EQ(run.out, "") << c.apply;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.apply << ": " << run.err;
    }
    // A failing ftoi is a failed command, not a usage error: the word stays.
    const Output failed = Run_Report("--json --apply ftoi 7F800000");
    // Infinity has no integer value. Last_Command does not fit here because it expects status 0;
    // the JSON line must still be written and carry the invalid flag.
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("Cannot convert to Integer"), std::string::npos) << failed.err;
    EXPECT_EQ(nlohmann::json::parse(failed.out)["commands"][0]["flags"],
              nlohmann::json::array({"invalid"}));
}

TEST(Vantrel_Report_Lab, DetailsTraceAndHelpShowTheLab) {
    // Both additions are ties. 2^24 + 1 falls back to 4B800000, so the trace shows that word as
    // the operand of add. Then 16777219 lies between 16777218 (4B800001) and 16777220 (4B800002)
    // and goes to the even one. Only the last command is traced.
    const Output details = Run_Report("--details --apply fadd1,add=3 4B800000");
    EXPECT_NE(details.out.find("Last Float Command ----- add 4B800000 40400000 -> 4B800002  "
                               "flags: inexact"),
              std::string::npos)
        << details.out;
    const Output help = Run_Report("--help");
    for (const char* text : {"add=Y", "fma=Y:Z", "x * Y + Z", "exact_num", "itof", "ftoi"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
