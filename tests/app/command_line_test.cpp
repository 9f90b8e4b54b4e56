// The one value or link the window starts on, as the arguments Qt left give it.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel::app {
namespace {

// Puts a program name in front as argv[0], so a case lists only what follows it. The vector ends
// without a null pointer, so the count is the only mark of the end.
Start_Argument Find(std::vector<const char*> args) {
    args.insert(args.begin(), "vantrel");
    return Find_Start_Argument(static_cast<int>(args.size()), args.data());
}

// Only the first "--" is taken as the separator: a second one is a value, and one with nothing
// after it gives neither text nor error. A lone "-" and an empty string are values too.
TEST(Start_Argument, OneValueOrLinkWithValuesBeginningWithMinusAfterTheDoubleDash) {
    const struct {
        std::vector<const char*> args;
        std::optional<std::string> text;
        const char* error_start;  // "" when there is no error
    } cases[] = {
        {{}, std::nullopt, ""},
        {{"0.1"}, "0.1", ""},
        {{"https://example.org/vantrel.html#v1;w=3DCCCCCD"},
         "https://example.org/vantrel.html#v1;w=3DCCCCCD",
         ""},
        {{"--", "-1"}, "-1", ""},
        {{"--", "--"}, "--", ""},
        {{"-"}, "-", ""},
        {{"--"}, std::nullopt, ""},
        {{""}, "", ""},
        {{"-1"},
         std::nullopt,
         "\"-1\" is no option of the program; a value that begins with \"-\" comes after "
         "\"--\", as in: vantrel -- -1"},
        {{"0.1", "-x"}, std::nullopt, "\"-x\" is no option"},
        {{"0.1", "0.2"}, std::nullopt, "one value or link at most, not also \"0.2\""},
        {{"--", "1", "2"}, std::nullopt, "one value or link at most"},
    };
    for (const auto& c : cases) {
        const Start_Argument found = Find(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(found.text, c.text) << shown;
        EXPECT_TRUE(found.error.starts_with(c.error_start)) << shown << ": " << found.error;
        // Any string starts with "", so the check above passes for an unexpected error; comparing
        // emptiness catches it.
        EXPECT_EQ(found.error.empty(), std::string(c.error_start).empty()) << shown;
    }
    const std::string long_argument(100, '7');
    // "1" takes the one place, so the error quotes the second argument, its 100 characters cut to
    // 40 plus "...".
    EXPECT_EQ(Find({"1", long_argument.c_str()}).error,
              "one value or link at most, not also \"" + std::string(40, '7') + "...\"");
}

}  // namespace
}  // namespace vantrel::app
