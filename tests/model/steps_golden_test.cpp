// The steps of the textbook cases, byte for byte against the texts in
// steps_golden/ (each read and checked by hand once). With the environment
// variable VANTREL_UPDATE_GOLDEN=1 the texts are written instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/caption_store.h"
#include "core/typed_value.h"
#include "model/word_steps.h"

namespace vantrel::model {
namespace {

// A newline follows each line, the last one included, so a golden text also ends in one; an empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A text that fails to parse is reported with EXPECT and not ASSERT, because ASSERT can only
// return from a void function; the steps are then still built from whatever the parse left.
Steps_Input Typed(const char* text) {
    const Typed_Value value = Parse_Typed_Value(text);
    EXPECT_TRUE(value.ok) << text;
    Steps_Input input;
    input.word = value.word;
    input.typed = Typed_Origin_Of(text, value);
    return input;
}

// x op y in the two-operand lab.
Steps_Input Lab(Lab_Operation op, std::uint32_t x, std::uint32_t y) {
    const Lab_Result result = Run_Lab(op, x, y);
    Steps_Input input;
    // The result word goes in twice, as the word to explain and as the outcome of the operation,
    // so both parts of the steps speak of the same bits.
    input.word = result.word;
    input.operation =
        Operation_Origin{Operation_Of_Lab(op, x, y), Outcome_Of_Lab(result), result.word};
    return input;
}

std::uint32_t Word_Of(const char* text) {
    return Parse_Typed_Value(text).word;
}

// The word typed (when text is given), then one command run on it as the program runs it.
std::vector<std::string> After_Command(const char* typed, std::uint32_t word, const char* command) {
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    Steps_Input input;
    if (typed != nullptr) input = Typed(typed);
    // When text is typed, the word argument is ignored; the 3.4e38 case passes 0 for it.
    strip.Set_Integer(typed != nullptr ? input.word : word);
    const Command_Trace trace = Run_Traced(*Find_Command(command), strip);
    // Read back only after the run, so the steps explain the word the command left in the strip,
    // while the typed origin still describes the word before it.
    input.word = strip.Get_Integer();
    // The input holds a pointer to the local trace, so Word_Steps has to run before this function
    // returns.
    input.command = &trace;
    return Word_Steps(input);
}

struct Golden_Case {
    const char* file;
    // A callable and not a finished text: the table is built before any test runs, and the EXPECT
    // inside Typed must fire within a test.
    std::function<std::vector<std::string>()> steps;
};

// Operands given in hexadecimal are raw words: 0x4B800000 is 2^24, whose sum with 1 needs 25
// significant bits, and 0x7FA00001 is a NaN with its quiet bit clear.
const Golden_Case kCases[] = {
    {"typed_0.1", [] { return Word_Steps(Typed("0.1")); }},
    {"typed_0.2", [] { return Word_Steps(Typed("0.2")); }},
    {"lab_0.3_plus_0.6",
     [] { return Word_Steps(Lab(Lab_Operation::Add, Word_Of("0.3"), Word_Of("0.6"))); }},
    {"lab_2pow24_plus_1",
     [] { return Word_Steps(Lab(Lab_Operation::Add, 0x4B800000u, 0x3F800000u)); }},
    {"lab_1_divided_by_3",
     [] { return Word_Steps(Lab(Lab_Operation::Divide, 0x3F800000u, 0x40400000u)); }},
    {"lab_1_divided_by_0",
     [] { return Word_Steps(Lab(Lab_Operation::Divide, 0x3F800000u, 0x00000000u)); }},
    {"typed_1e-45", [] { return Word_Steps(Typed("1e-45")); }},
    {"typed_0.75", [] { return Word_Steps(Typed("0.75")); }},
    {"typed_-0.0", [] { return Word_Steps(Typed("-0.0")); }},
    {"typed_3.4e38_fmul10_fails", [] { return After_Command("3.4e38", 0, "fmul10"); }},
    {"fsqrt_of_2", [] { return After_Command(nullptr, 0x40000000u, "fsqrt"); }},
    {"signalling_nan_fadd1_fails", [] { return After_Command(nullptr, 0x7FA00001u, "fadd1"); }},
    {"itof_of_16777217", [] { return After_Command(nullptr, 0x01000001u, "itof"); }},
    {"ftoi_of_-3.5", [] { return After_Command(nullptr, 0xC0600000u, "ftoi"); }},
    // A zero quotient ends at once: no repeating block to look for.
    {"zero_fdiv10", [] { return After_Command(nullptr, 0x80000000u, "fdiv10"); }},
};

class Steps_Golden : public testing::TestWithParam<Golden_Case> {};

TEST_P(Steps_Golden, TextEqualsTheCheckedText) {
    const std::string path = std::string(VANTREL_STEPS_GOLDEN_DIR) + "/" + GetParam().file + ".txt";
    const std::string text = Joined(GetParam().steps());
    const char* update = std::getenv("VANTREL_UPDATE_GOLDEN");
    // Only the exact value "1" writes; unset or anything else compares.
    if (update != nullptr && std::string(update) == "1") {
        // The temporary stream closes at the end of the statement, so the text is on its way to
        // disk before the skip returns from the test.
        std::ofstream(path, std::ios::binary) << text;
        GTEST_SKIP() << "written " << path;
    }
    // Binary on both the writing and the reading side keeps line ends untranslated, as a byte for
    // byte comparison needs.
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::string golden{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, golden);
}

INSTANTIATE_TEST_SUITE_P(TextbookCases, Steps_Golden, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Golden_Case>& info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "typed_-0.0" becomes "typed__0_0". Two files that differ only in
                             // punctuation would clash, since test names must be unique.
                             for (const char c : std::string(info.param.file)) {
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vantrel::model
