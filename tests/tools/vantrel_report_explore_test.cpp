// vantrel-report's --value, --details, --steps and --json, through the built binary.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "report_command.h"  // VANTREL_REPORT_SHELL_COMMAND: the tool, with any emulator before it

namespace {

struct Output {
    int status = -1;
    std::string out;
};

// Runs the tool through the shell in the C locale; `arguments` are shell words.
Output Run_Report(const std::string& arguments, const std::string& input = "") {
    const std::string command = "printf -- '" + input +
                                "' | LC_ALL=C " VANTREL_REPORT_SHELL_COMMAND " " + arguments +
                                " 2>/dev/null";
    Output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<nlohmann::json> Json_Lines(const std::string& text) {
    std::vector<nlohmann::json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    return objects;
}

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

TEST(Vantrel_Report_Value, TypedValuesGiveTheirWordsAndBadOnesExitTwo) {
    const Output run = Run_Report("--value -- 0.1 -1 \"'AB'\" 0b101 0x1p-3 -0.0 1e39 \"'A\"");
    EXPECT_EQ(run.status, 2);  // 1e39 and the unclosed quote
    for (const char* hex :
         {"3DCCCCCD", "FFFFFFFF", "00004142", "00000005", "3E000000", "80000000"}) {
        EXPECT_NE(run.out.find(std::string("Hexadecimal ------------ ") + hex), std::string::npos)
            << hex;
    }
    // Negative values stand as arguments without "--"; standard input lines work alike.
    EXPECT_EQ(Run_Report("--value -2.5").status, 0);
    const Output lines = Run_Report("--value", "-0.5\\n12\\n");
    EXPECT_EQ(lines.status, 0);
    EXPECT_NE(lines.out.find("Hexadecimal ------------ BF000000"), std::string::npos);
    EXPECT_NE(lines.out.find("Hexadecimal ------------ 0000000C"), std::string::npos);
}

// Text that is not UTF-8 never reaches the JSON writer: it is refused as a
// bad value (exit 2), and the values around it are still written.
TEST(Vantrel_Report_Json, InvalidUtf8IsRefusedBeforeTheWriter) {
    for (const char* line : {"\\x27\\xC0\\x81\\x27", "\\x27\\xED\\xA0\\x80\\x27", "\\xC3"}) {
        const Output run = Run_Report("--value --json", std::string("0.5\\n") + line + "\\n-0\\n");
        EXPECT_EQ(run.status, 2) << line;
        const std::vector<nlohmann::json> objects = Json_Lines(run.out);
        ASSERT_GE(objects.size(), 2u) << line;
        EXPECT_EQ(objects.front()["word"], "3F000000") << line;
        EXPECT_EQ(objects.back()["word"], "80000000") << line;
    }
}

TEST(Vantrel_Report_Details, FollowEachUtf8ReportButNeverRaw) {
    const Output run = Run_Report("--details --apply fmul10 3DCCCCCD");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Exponent (of 2) -------- 127(biased) - 127(bias) = 0(true exponent)\n"
                           "Exact Value ------------ 1\n"),
              std::string::npos);
    EXPECT_NE(
        run.out.find("C Literals ------------- 0x3F800000u  0x1p+0f  1.0f\n"
                     "Last Float Command ----- fmul10 3DCCCCCD -> 3F800000  flags: inexact\n\n"),
        std::string::npos);
    EXPECT_EQ(Run_Report("--details --raw 3DCCCCCD").out, Run_Report("--raw 3DCCCCCD").out);
}

TEST(Vantrel_Report_Json, OneObjectAWordWithExactlyTheListedKeys) {
    const Output run = Run_Report("--json 3DCCCCCD 7FC00000 7F800000");
    ASSERT_EQ(run.status, 0);
    const std::vector<nlohmann::json> objects = Json_Lines(run.out);
    ASSERT_EQ(objects.size(), 3u);
    const nlohmann::ordered_json first =
        nlohmann::ordered_json::parse(run.out.substr(0, run.out.find('\n')));
    EXPECT_EQ(Keys(first), (std::vector<std::string>{
                               "word", "report", "exact", "shortest", "next_up", "next_down", "ulp",
                               "half_high", "half_low", "bfloat16", "bytes_in_memory", "link"}));
    EXPECT_EQ(first["exact"], "0.100000001490116119384765625");
    EXPECT_EQ(first["shortest"], "0.1");
    EXPECT_EQ(first["next_up"], "3DCCCCCE");
    EXPECT_EQ(first["ulp"], "0.000000007450580596923828125");
    EXPECT_EQ(first["bytes_in_memory"], "CD CC CC 3D");
    EXPECT_EQ(first["report"].size(), 11u);
    EXPECT_EQ(first["report"][9],
              "Binary Scientific ------ +1.10011001100110011001101\u00D72^(-4)");
    EXPECT_TRUE(objects[1]["next_up"].is_null());
    EXPECT_TRUE(objects[1]["ulp"].is_null());
    EXPECT_EQ(objects[1]["exact"], "nan");
    EXPECT_EQ(objects[2]["next_up"], "7F800000");  // up from +inf stays +inf
    EXPECT_TRUE(objects[2]["ulp"].is_null());
}

TEST(Vantrel_Report_Json, TypedValuesAndCommandTraces) {
    const Output run = Run_Report("--json --value --apply fdiv2,finv,iadd1 -- 0.1 1e-45 0");
    EXPECT_EQ(run.status, 1);  // 1/0 fails
    const std::vector<nlohmann::json> objects = Json_Lines(run.out);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["typed"], "0.1");
    EXPECT_EQ(objects[0]["rounding_error"], "0.000000001490116119384765625");
    EXPECT_EQ(
        objects[0]["commands"][0],
        nlohmann::json::parse(R"({"name":"fdiv2","failed":false,"word":"3D4CCCCD","flags":[]})"));
    EXPECT_EQ(objects[1]["commands"][0]["flags"],
              nlohmann::json::parse(R"(["underflow","inexact"])"));
    EXPECT_EQ(objects[2]["typed"], "0");
    EXPECT_EQ(objects[2]["rounding_error"], "0");
    EXPECT_EQ(objects[2]["commands"][1],
              nlohmann::json::parse(
                  R"({"name":"finv","failed":true,"word":"00000000","flags":["divide_by_zero"]})"));
    EXPECT_EQ(objects[2]["commands"][2]["flags"], nlohmann::json::array());  // integer command
    EXPECT_EQ(objects[2]["word"], "00000001");
    EXPECT_EQ(Run_Report("--json --raw 0").status, 2);
}

std::string Golden_Steps(const std::string& name) {
    std::ifstream file(std::string(VANTREL_STEPS_GOLDEN_DIR) + "/" + name + ".txt",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The steps after a word's report, without the empty line that ends each word.
std::string After_Report(const std::string& out) {
    const std::size_t at = out.find("1. How this word encodes its value\n");
    if (at == std::string::npos || out.empty()) return "";
    return out.substr(at, out.size() - at - 1);
}

TEST(Vantrel_Report_Steps, PrintTheModelsStepsAfterTheReport) {
    const struct {
        const char* arguments;
        const char* golden;
        int status;
    } kCases[] = {
        {"--steps --value 0.1", "typed_0.1", 0},
        {"--steps --value -- -0.0", "typed_-0.0", 0},
        {"--value --steps --apply fmul10 3.4e38", "typed_3.4e38_fmul10_fails", 1},
        {"--steps --apply fsqrt 40000000", "fsqrt_of_2", 0},
    };
    for (const auto& test : kCases) {
        const Output run = Run_Report(test.arguments);
        EXPECT_EQ(run.status, test.status) << test.arguments;
        const std::string golden = Golden_Steps(test.golden);
        ASSERT_FALSE(golden.empty()) << test.golden;
        EXPECT_EQ(After_Report(run.out), golden) << test.arguments;
    }
}

TEST(Vantrel_Report_Steps, ShowEachPartOnlyWhileTheWordIsItsResult) {
    // 0.1 + 1: the typed value no longer gave the word, the command did.
    const std::string added = Run_Report("--steps --value --apply fadd1 0.1").out;
    EXPECT_EQ(added.find("2. How the typed value"), std::string::npos);
    EXPECT_NE(added.find("3. How the last float operation got its result\n"
                         "Command fadd1 (x + 1.0) on 3DCCCCCD.\n"),
              std::string::npos);
    // An integer command after it changes the word again: only part 1 stays.
    const std::string moved = Run_Report("--steps --value --apply fadd1,iadd1 0.1").out;
    EXPECT_NE(moved.find("1. How this word encodes its value"), std::string::npos);
    EXPECT_EQ(moved.find("3. How"), std::string::npos);
    // Hex words have no typed value: part 1 only.
    EXPECT_EQ(After_Report(Run_Report("--steps 3F400000").out).find("2. How"), std::string::npos);
}

TEST(Vantrel_Report_Steps, AreAJsonArrayOfTheSameLinesButNeverRaw) {
    const Output run = Run_Report("--json --steps --value 1e-45");
    ASSERT_EQ(run.status, 0);
    const nlohmann::json object = Json_Lines(run.out).at(0);
    std::string joined;
    for (const auto& line : object["steps"]) joined += line.get<std::string>() + "\n";
    EXPECT_EQ(joined, Golden_Steps("typed_1e-45"));
    EXPECT_FALSE(Json_Lines(Run_Report("--json --value 1e-45").out).at(0).contains("steps"));
    EXPECT_EQ(Run_Report("--steps --raw 3DCCCCCD").out, Run_Report("--raw 3DCCCCCD").out);
}

// The fragment of a link, whatever page address the build put before it.
std::string Fragment(const nlohmann::json& link) {
    const std::string text = link.get<std::string>();
    return text.substr(text.find('#'));
}

TEST(Vantrel_Report_Json, EachWordCarriesTheLinkThatOpensItAgain) {
    const Output words = Run_Report("--json 3DCCCCCD");
    const Output values = Run_Report("--json --value -- 0.1 \"'A;B'\" -1");
    const Output applied = Run_Report("--json --value --apply fmul10 0.1");
    const Output linked =
        Run_Report("--json --link '#v1;value=0.3;scheme=irgb;show=steps;lab=add=0.6;zoom=fit'");
    ASSERT_EQ(words.status, 0);
    ASSERT_EQ(values.status, 0);
    ASSERT_EQ(linked.status, 0);
    const std::vector<nlohmann::json> value_objects = Json_Lines(values.out);
    ASSERT_EQ(value_objects.size(), 3u);
    const nlohmann::json linked_object = Json_Lines(linked.out).at(0);
    const struct {
        nlohmann::json object;
        const char* fragment;
    } cases[] = {
        {Json_Lines(words.out).at(0), "#v1;w=3DCCCCCD"},
        {value_objects[0], "#v1;value=0.1"},
        {value_objects[1], "#v1;value='A%3BB'"},
        {value_objects[2], "#v1;value=-1"},
        {Json_Lines(applied.out).at(0), "#v1;w=3F800000"},  // the word --apply came to
        {linked_object, "#v1;value=0.3;scheme=irgb;show=steps;lab=add=0.6;zoom=fit"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fragment(c.object["link"]), c.fragment);
        // The link, given back, reports the same word with the same link.
        const Output again =
            Run_Report("--json --link \"" + c.object["link"].get<std::string>() + "\"");
        ASSERT_EQ(again.status, 0) << c.fragment;
        const nlohmann::json object = Json_Lines(again.out).at(0);
        EXPECT_EQ(object["word"], c.object["word"]) << c.fragment;
        EXPECT_EQ(object["link"], c.object["link"]) << c.fragment;
    }
    EXPECT_EQ(linked_object["word"], "3E99999A");
    EXPECT_EQ(linked_object["typed"], "0.3");
    EXPECT_EQ(linked_object["lab"], "add=0.6");
    EXPECT_FALSE(Json_Lines(words.out).at(0).contains("lab"));
}

// A refused input gets an error object in its place, numbered as the message
// on standard error numbers it, so the output lines stay in step with the
// inputs; text that is no UTF-8 is refused per word (exit 2), never a crash.
TEST(Vantrel_Report_Json, RefusedInputsGetAnErrorObjectInTheirPlace) {
    const struct {
        const char* arguments;
        const char* input;
        // Per output line: the word, or the input number of an error object.
        std::vector<std::string> words;
        std::vector<long> errors;  // same length: 0 where a word stands
        const char* error_start;
    } cases[] = {
        // Arguments count from 1 after the program name, the option included.
        {"--json 3DCCCCCD xyz 0",
         "",
         {"3DCCCCCD", "", "00000000"},
         {0, 3, 0},
         "\"xyz\" is not a word"},
        // The empty third line is no input: it gets nothing.
        {"--json",
         "1\\nxyz\\n\\n2\\n",
         {"00000001", "", "00000002"},
         {0, 2, 0},
         "\"xyz\" is not a word"},
        {"--value --json", "0.5\\n1e39\\n", {"3F000000", ""}, {0, 2}, "\"1e39\" is not a value"},
        // A lone overlong pair in quotes: before its text could reach the writer, refused.
        {"--value --json", "\\047\\300\\201\\047\\n0.5\\n", {"", "3F000000"}, {1, 0}, "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments + std::string(" <<< ") + c.input);
        const Output run = Run_Report(c.arguments, c.input);
        EXPECT_EQ(run.status, 2);
        const std::vector<nlohmann::json> objects = Json_Lines(run.out);
        ASSERT_EQ(objects.size(), c.words.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (c.errors[i] == 0) {
                EXPECT_EQ(objects[i]["word"], c.words[i]);
                continue;
            }
            EXPECT_EQ(Keys(nlohmann::ordered_json::parse(objects[i].dump())).size(), 2u);
            EXPECT_EQ(objects[i]["input"], c.errors[i]);
            EXPECT_EQ(objects[i]["error"].get<std::string>().rfind(c.error_start, 0), 0u)
                << objects[i]["error"];
        }
    }
}

}  // namespace
