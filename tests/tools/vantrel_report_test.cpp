// vantrel-report end to end: the built binary with real arguments, standard
// input and output files, in the C locale.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "report_command.h"  // VANTREL_REPORT_COMMAND: the tool, with any emulator before it
#include "tests/support/worked_reports.h"

// Runs the built tool as a child process and compares its exit status, standard output and
// standard error with expected bytes. Run_Tool is the path into the tool: it writes the input into
// a Private_Folder, spawns the command with descriptors 0, 1 and 2 on files there, waits, and
// reads the files back into a Run_Result before the folder is removed. Expected reports are held
// as Windows-1252 lines, and Raw and Utf8 turn them into the two output forms. The Cli_Case table
// feeds one parameterised test that compares whole streams, while the tests after it look at
// single options or at fragments of the output.
extern char** environ;

namespace {

// A status of -1 means that no folder could be made, that the spawn failed, or that the child
// ended other than by exiting. An exit status lies between 0 and 255, so -1 cannot match an
// expected one.
struct Run_Result {
    int status = -1;
    std::string out, err;
};

// Binary mode keeps CR LF as it stands, which the raw form is compared on. A file that cannot be
// opened reads as empty, the same as a file with nothing in it.
std::string Read_File(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The caller's environment with the locale pinned to C.
std::vector<std::string> C_Locale_Environment() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        // The prefix LANG takes out LANGUAGE as well, and LC_ takes out an inherited LC_ALL, so
        // the entry added after the loop is the only one that sets the locale.
        if (!text.starts_with("LC_") && !text.starts_with("LANG")) env.emplace_back(text);
    }
    env.emplace_back("LC_ALL=C");
    return env;
}

// A folder of this process's own (mkdtemp: mode 0700, a name nobody can
// guess), so nothing planted in the shared temporary folder is written through.
class Private_Folder {
  public:
    Private_Folder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer of our
        // own rather than a literal.
        std::string pattern = testing::TempDir() + "vantrel_report_XXXXXX";
        // On failure path_ stays empty. The constructor does not throw, so a user of the class has
        // to test Path() before building file names from it.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~Private_Folder() {
        // The overload with an error_code reports a failed removal through that argument instead
        // of throwing, since an exception leaving a destructor would end the test program.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would hold the same path, and the first of the two to be destroyed would delete the
    // folder under the other.
    Private_Folder(const Private_Folder&) = delete;
    Private_Folder& operator=(const Private_Folder&) = delete;
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

// Runs vantrel-report with `input` on stdin; stdout goes to out_path when given.
Run_Result Run_Tool(const std::vector<std::string>& args, const std::string& input,
                    const std::string& out_path = "") {
    // Declared first so that it is destroyed last: the folder must outlast the child and both
    // Read_File calls, and it goes away on each return path.
    const Private_Folder folder;
    if (folder.Path().empty()) return {};
    const std::string in_file = folder.Path() + "/in", out_file = folder.Path() + "/out",
                      err_file = folder.Path() + "/err";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file. The child therefore finds the whole input when it opens it.
    std::ofstream(in_file, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Plain files stand in for pipes on all three descriptors. With a pipe, a large input or
    // output could fill the buffer and leave parent and child waiting for each other; here the
    // parent can simply wait and read afterwards.
    posix_spawn_file_actions_addopen(&files, 0, in_file.c_str(), O_RDONLY, 0);
    // Both arms of the choice are strings that live until the function returns, so the pointer
    // from c_str() stays good for the spawn.
    posix_spawn_file_actions_addopen(&files, 1, (out_path.empty() ? out_file : out_path).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // The command's own words come first, so argv[0] is the program to start, and the tool's
    // arguments follow in order.
    std::vector<std::string> argv_text = VANTREL_REPORT_COMMAND;
    argv_text.insert(argv_text.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These are pointers into the strings of argv_text, so that vector must not grow or change
    // from here until the spawn. The same holds for env and env_text below.
    for (std::string& arg : argv_text) argv.push_back(arg.data());
    // posix_spawnp takes no count; the null pointer marks the end of the list.
    argv.push_back(nullptr);
    std::vector<std::string> env_text = C_Locale_Environment();
    std::vector<char*> env;
    for (std::string& entry : env_text) env.push_back(entry.data());
    env.push_back(nullptr);

    Run_Result result;
    pid_t pid = 0;
    // The p form looks a name without a slash up in PATH. The call returns an error number, 0 for
    // success, instead of setting errno.
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    // With no child there is nothing to wait for and no output to read.
    if (spawned != 0) return result;
    int wait_status = 0;
    // The output files are complete only once the child has ended, so the wait must come before
    // the reads.
    waitpid(pid, &wait_status, 0);
    // A child killed by a signal has no exit status; result keeps its -1 and the comparison with
    // the expected status fails.
    if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
    // When the caller chose the output path, out stays empty and the caller looks at that path
    // itself. Reading it here would be wrong for a device such as /dev/full.
    if (out_path.empty()) result.out = Read_File(out_file);
    result.err = Read_File(err_file);
    return result;
}

// Report lines in Windows-1252 (0xD7 is the multiplication sign, 0x80 the euro sign).
using Lines = std::vector<std::string>;

// The lines expected for the words 00000000 and 41200000, the second being 10 in single precision.
const Lines kZero = vantrel::test_support::kZero_Report_Lines;
const Lines kTen = vantrel::test_support::kTen_Report_Lines;

// The word 3F800000: sign 0, exponent bits 01111111 = 127, fraction 0, so 1.0 times 2 to the power
// 127 - 127 = 0. Its bytes are 3F 80 00 00, or 63, 128, 0 and 0, and byte 80 is the euro sign in
// the character line. The literal is split after \xD7 because a hexadecimal escape takes in every
// hex digit that follows, and the 2 of "2^(0)" would become part of it.
const Lines kOne = {
    "Binary Value ----------- 00111111100000000000000000000000",
    "Unsigned Integer ------- 1065353216",
    "Signed Integer --------- 1065353216",
    "Hexadecimal ------------ 3F800000",
    "HTML Color ------------- \"#800000\"",
    "Red-Green-Blue --------- I:63 R:128 G:0 B:0",
    "RGB Brightness --------- 42",
    "ASCII Characters ------- \"?\"     \"\x80\"     NUL     NUL    ",
    "Single Precision ------- +1",
    "Binary Scientific ------ +1.0\xD7"
    "2^(0)",
    "Exponent (of 2) -------- 127(biased) - 127(bias) = 0(true exponent)",
};

// The saved file's bytes: CR LF after every line.
std::string Raw(const Lines& lines) {
    std::string text;
    // The last line gets its line end too, so Raw(kZero) + Raw(kTen) is exactly two reports with
    // nothing between them.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The terminal form: UTF-8, LF line ends, an empty line after the report.
std::string Utf8(const Lines& lines) {
    // Only the two non-ASCII bytes that the expected lines use are converted. An expected line
    // with another Windows-1252 character needs its own branch here, or its byte would pass
    // through and the result would not be UTF-8.
    std::string text;
    for (const std::string& line : lines) {
        for (const char c : line) {
            // 0xD7 is also the code point U+00D7, which UTF-8 splits into 0xC0 + 3 = 0xC3 and 0x80
            // + 0x17 = 0x97.
            if (c == '\xD7') {
                text += "\xC3\x97";
            } else if (c == '\x80') {
                // The euro sign is U+20AC, not U+0080, so its three bytes cannot be worked out
                // from the Windows-1252 byte alone.
                text += "\xE2\x82\xAC";
            } else {
                text += c;
            }
        }
        text += '\n';
    }
    // This last line feed is the empty line after the report. The Link Lab cases cut it off with
    // substr, add their own line, and put the empty line back.
    return text + '\n';
}

// Zero or fewer times gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// Ends in the line feed of the message, so cases can append the next message directly.
constexpr char kNot_A_Word[] = " is not a word (1 to 8 hexadecimal digits, optionally after 0x)\n";
// Follows the "failed" line on standard error when finv is applied to zero.
constexpr char kInvert_Failed_Box[] =
    "ERROR\n\nCannot invert in Floating Point\nNumber was probably zero, Infinite or NaN\n\n"
    "Current value not changed.\n";

// One run of the tool and all that it must produce. Both streams are compared whole, so an extra
// message or byte fails the case.
struct Cli_Case {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique there and made of letters and digits.
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;  // the whole of stdout
    std::string err;  // the whole of stderr
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Cli_Case. Without it a failing case would be shown as a dump of the object's bytes.
void PrintTo(const Cli_Case& c, std::ostream* os) {
    *os << c.name;
}

class Vantrel_Report : public testing::TestWithParam<Cli_Case> {};

TEST_P(Vantrel_Report, WritesExactlyTheExpectedOutputAndStatus) {
    const Cli_Case& c = GetParam();
    const Run_Result result = Run_Tool(c.args, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

// Status 0 means all went well, 1 that a command failed, and 2 bad input, which wins when both
// happen. Argument positions count options too: after --raw and --value the first typed value is
// argument 3. The many-blocks case sends 11 bytes 20000 times, 220000 in all. A line of 5000
// characters passes the limit of 4096 and is quoted by its first 40. The lab cases expect the
// report of 1 unchanged, where adding 1 would have given 2, which shows that the lab operation was
// not applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vantrel_Report,
    testing::Values(
        Cli_Case{"ZeroAsUtf8", {"0"}, "", 0, Utf8(kZero), ""},
        Cli_Case{"TenAsUtf8", {"0x41200000"}, "", 0, Utf8(kTen), ""},
        Cli_Case{"RawIsTheSavedFileWithNothingBetween",
                 {"--raw", "0", "41200000"},
                 "",
                 0,
                 Raw(kZero) + Raw(kTen),
                 ""},
        Cli_Case{"StdinTrimsBlanksSkipsEmptyLinesAndTakesAnUnterminatedLastLine",
                 {},
                 " 41200000\t\r\n\n0X0",
                 0,
                 Utf8(kTen) + Utf8(kZero),
                 ""},
        Cli_Case{"StdinAcrossManyReadBlocks",
                 {"--raw"},
                 Repeat("41200000\n0\n", 20000),
                 0,
                 Repeat(Raw(kTen) + Raw(kZero), 20000),
                 ""},
        Cli_Case{"BadArgumentIsNamedByPositionOthersReported",
                 {"0", "zz", "41200000"},
                 "",
                 2,
                 Utf8(kZero) + Utf8(kTen),
                 std::string("vantrel-report: argument 2: \"zz\"") + kNot_A_Word},
        Cli_Case{"BadLineIsNamedByLineNumberOthersReported",
                 {"--raw"},
                 "0\n\n123456789\n41200000\n",
                 2,
                 Raw(kZero) + Raw(kTen),
                 std::string("vantrel-report: line 3: \"123456789\"") + kNot_A_Word},
        Cli_Case{"TooLongLineIsNotAWord",
                 {"--raw"},
                 std::string(5000, '0') + "\n0\n",
                 2,
                 Raw(kZero),
                 "vantrel-report: line 1: \"" + std::string(40, '0') +
                     "...\" is not a word (the line is longer than 4096 bytes)\n"},
        Cli_Case{"TooLongLineWithValueIsNotAValue",
                 {"--raw", "--value"},
                 std::string(5000, '1') + "\n0\n",
                 2,
                 Raw(kZero),
                 "vantrel-report: line 1: \"" + std::string(40, '1') +
                     "...\" is not a value (the line is longer than 4096 bytes)\n"},
        Cli_Case{"TypedValueReasonsEchoNoRawByte",
                 {"--raw", "--value", "1\x1B[2J", "0x1\x9B", "'\xC0\x81'", "0"},
                 "",
                 2,
                 Raw(kZero),
                 "vantrel-report: argument 3: \"1\\x1B[2J\" is not a value (decimal real: "
                 "unexpected character '\\x1B')\n"
                 "vantrel-report: argument 4: \"0x1\\x9B\" is not a value (not valid UTF-8: no "
                 "character begins at byte 4 (\\x9B))\n"
                 "vantrel-report: argument 5: \"'\\xC0\\x81'\" is not a value (not valid UTF-8: no "
                 "character begins at byte 2 (\\xC0))\n"},
        Cli_Case{"ApplyTenthTimesTen", {"--apply", "f0.1,fmul10", "0"}, "", 0, Utf8(kOne), ""},
        Cli_Case{"ApplyByHandlerNames",
                 {"--apply=SpeedButton_Float_TenthClick", "--apply",
                  "SpeedButton_Float_Times10Click", "41200000"},
                 "",
                 0,
                 Utf8(kOne),
                 ""},
        Cli_Case{"FailedCommandLeavesTheWordAndTheNextCommandRuns",
                 {"--raw", "--apply", "finv,fadd1", "0"},
                 "",
                 1,
                 Raw(kOne),
                 std::string("vantrel-report: argument 4: word 00000000: finv (Invert_FloatClick) "
                             "failed\n") +
                     kInvert_Failed_Box},
        Cli_Case{"BadInputWinsOverAFailedCommand",
                 {"--raw", "--apply", "finv"},
                 "zz\n0\n",
                 2,
                 Raw(kZero),
                 std::string("vantrel-report: line 1: \"zz\"") + kNot_A_Word +
                     "vantrel-report: line 2: word 00000000: finv (Invert_FloatClick) failed\n" +
                     kInvert_Failed_Box},
        Cli_Case{
            "LinkReportsItsWordWhateverElseItOpens",
            {"--link", "https://example.org/vantrel.html#v1;w=41200000;scheme=float;show=details"},
            "",
            0,
            Utf8(kTen),
            ""},
        Cli_Case{"LinksAndWordsAreReportedInOrderAndALinkValueIsATypedValue",
                 {"--raw", "0", "--link", "v1;value=10.0", "--link=#v1;value=%2010.0e0"},
                 "",
                 0,
                 Raw(kZero) + Raw(kTen) + Raw(kTen),
                 ""},
        Cli_Case{"LinkLabIsDescribedAfterTheReportNotApplied",
                 {"--link", "#v1;w=3F800000;lab=fma=10:-1"},
                 "",
                 0,
                 Utf8(kOne).substr(0, Utf8(kOne).size() - 1) +
                     "Link Lab --------------- fma=10:-1 (x * y + z), opened, not applied\n\n",
                 ""},
        Cli_Case{"ApplyRunsOnALinksWord",
                 {"--apply", "fmul10", "--link", "#v1;value=0.1;lab=add=1"},
                 "",
                 0,
                 Utf8(kOne).substr(0, Utf8(kOne).size() - 1) +
                     "Link Lab --------------- add=1 (x + y), opened, not applied\n\n",
                 ""},
        Cli_Case{"BadValuesOfALinkAreNamedAndTheRestApplies",
                 {"--raw", "--link", "#v1;w=zz;value=10.0;scheme=pink"},
                 "",
                 2,
                 Raw(kTen),
                 "vantrel-report: argument 3: link: w: \"zz\" is not a word of 1 to 8 hex digits\n"
                 "vantrel-report: argument 3: link: scheme: \"pink\" is not a colouring scheme "
                 "(int, float, bytes, hex, irgb)\n"},
        Cli_Case{"ANewerLinkOpensWithoutAWord",
                 {"--raw", "--link=#v7;w=0;sound=on"},
                 "",
                 0,
                 Raw(kZero),
                 ""},
        Cli_Case{"LinkNeedsAValue",
                 {"0", "--link"},
                 "",
                 2,
                 "",
                 "vantrel-report: --link needs a value\nTry 'vantrel-report --help'.\n"}),
    [](const testing::TestParamInfo<Cli_Case>& info) { return std::string(info.param.name); });

// Here f0 and the word 0 are both good, yet standard output must stay empty: the whole command
// list is checked before any of it runs.
TEST(Vantrel_Report_Usage, UnknownCommandRunsNothingAndListsTheNames) {
    const Run_Result result = Run_Tool({"--apply", "f0,fbogus", "0"}, "");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("vantrel-report: --apply: unknown command \"fbogus\"\n"))
        << result.err;
    // The space before each name keeps a match from starting in the middle of a longer name. The
    // five are samples from the list, not the whole of it.
    for (const char* name : {"fpi", "fln", "isquare", "d9", "white"}) {
        EXPECT_NE(result.err.find(std::string(" ") + name), std::string::npos) << name;
    }
}

TEST(Vantrel_Report_Usage, BadOptionsAreUsageErrors) {
    // The first element spells out its type because the element type of a braced list cannot be
    // deduced from nested braces; the others then convert to it. No list is empty, so args[0] is
    // there for the messages.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus", "0"},
                                                 {"--apply"},
                                                 {"--apply", "f0,,f1", "0"},
                                                 {"--separator", "ab", "0"},
                                                 {"--separator", "\n", "0"}}) {
        const Run_Result result = Run_Tool(args, "");
        EXPECT_EQ(result.status, 2) << args[0];
        EXPECT_EQ(result.out, "") << args[0];
        EXPECT_NE(result.err.find("Try 'vantrel-report --help'."), std::string::npos) << args[0];
    }
}

// "+0" "5" "100000001490116" would read as one number: a separator must not
// look like part of one.
TEST(Vantrel_Report_Usage, SeparatorThatCouldBePartOfTheNumberIsRefused) {
    // The last four are a no-break space, an e with acute accent, a plus-minus sign and a
    // superscript two, each in UTF-8. They show that the rule reaches past ASCII to spaces,
    // letters, signs and digits.
    for (const std::string separator :
         {"5", "0", "e", "E", "x", "+", "-", " ", "\xC2\xA0", "\xC3\xA9", "\xC2\xB1", "\xC2\xB2"}) {
        const Run_Result result = Run_Tool({"--separator", separator, "3dcccccd"}, "");
        EXPECT_EQ(result.status, 2) << separator;
        EXPECT_EQ(result.out, "") << separator;
        EXPECT_NE(result.err.find("cannot be told apart from the number"), std::string::npos)
            << separator << ": " << result.err;
    }
    // The middle dot, U+00B7, is accepted, so a character is not refused merely for lying outside
    // ASCII.
    for (const std::string separator : {",", "'", "_", "\xC2\xB7"}) {
        EXPECT_EQ(Run_Tool({"--separator", separator, "3dcccccd"}, "").status, 0) << separator;
    }
}

// Bytes that a terminal would act on, or that reorder the line around them,
// are shown escaped; other UTF-8 text is shown as it is.
TEST(Vantrel_Report_Usage, BadInputIsQuotedWithControlsEscaped) {
    const struct {
        std::string token, quoted;
    } cases[] = {
        {"z\x1B[2Jz", "\"z\\x1B[2Jz\""},  // C0: escape sequence
        {"z\xC2\x9B"
         "2Jz",
         "\"z\\u009B2Jz\""},              // C1: CSI
        {"z\xC2\x85z", "\"z\\u0085z\""},  // C1: next line
        {"\xE2\x80\xAE"
         "fedcba",
         "\"\\u202Efedcba\""},  // right-to-left override
        {"a\xE2\x80\xAA\xE2\x80\xAC"
         "b",
         "\"a\\u202A\\u202Cb\""},
        {"a\xE2\x81\xA6\xE2\x81\xA9"
         "b",
         "\"a\\u2066\\u2069b\""},              // isolates
        {"z\x9Bz", "\"z\\x9Bz\""},             // not UTF-8: a raw C1 byte
        {"caf\xC3\xA9", "\"caf\xC3\xA9\""},    // plain UTF-8 stays
        {"\xE2\x80\x94", "\"\xE2\x80\x94\""},  // an em dash is no control
    };
    for (const auto& c : cases) {
        const Run_Result result = Run_Tool({c.token}, "");
        EXPECT_EQ(result.status, 2);
        // The whole of standard error is compared, so an unescaped copy of the token anywhere in
        // it would fail the test.
        EXPECT_EQ(result.err, "vantrel-report: argument 1: " + c.quoted + kNot_A_Word) << c.quoted;
    }
}

TEST(Vantrel_Report_Separator, ReplacesOnlyTheSeparatorOfTheSingleValue) {
    const Run_Result comma = Run_Tool({"--separator", ",", "3dcccccd"}, "");
    EXPECT_EQ(comma.status, 0);
    // 3DCCCCCD is the single precision number nearest to 0.1, which is why digits follow after the
    // ninth place.
    EXPECT_NE(comma.out.find("Single Precision ------- +0,100000001490116\n"), std::string::npos);
    // The binary line keeps its point although the separator is a comma. The text is followed by
    // the UTF-8 multiplication sign, as this run is in the terminal form.
    EXPECT_NE(comma.out.find("Binary Scientific ------ +1.10011001100110011001101\xC3\x97"),
              std::string::npos);

    // A non-ASCII separator typed in UTF-8 is its Windows-1252 byte in the saved form.
    const Run_Result dot = Run_Tool({"--raw", "--separator=\xC2\xB7", "3dcccccd"}, "");
    // The argument's two bytes C2 B7 come out as the one byte B7. The literal is split there
    // because the digit 1 would otherwise join the escape.
    EXPECT_NE(dot.out.find("+0\xB7"
                           "100000001490116\r\n"),
              std::string::npos);
}

// Typed values take the report's separator as a point, as Enter Value takes
// the locale's; the link, read with '.' alone, then carries the word.
TEST(Vantrel_Report_Separator, TypedValuesTakeTheSeparatorAsAPoint) {
    const Run_Result comma =
        Run_Tool({"--separator", ",", "--value", "--json", "0,1", "0.1", "1,5e3"}, "");
    EXPECT_EQ(comma.status, 0) << comma.err;
    // Both 0,1 and 0.1 must give this word: the point is still accepted beside the chosen
    // separator.
    EXPECT_NE(comma.out.find("\"word\":\"3DCCCCCD\",\"report\":[\"Binary Value"),
              std::string::npos);
    // The typed text is given back with its comma, not rewritten with a point.
    EXPECT_NE(comma.out.find("\"typed\":\"0,1\""), std::string::npos);
    // A link reads only a point, so 0,1 travels as its word, while 0.1, already readable, travels
    // as the value in the next check.
    EXPECT_NE(comma.out.find("#v1;w=3DCCCCCD\""), std::string::npos);
    EXPECT_NE(comma.out.find("#v1;value=0.1\""), std::string::npos);
    // 1500 is 1.46484375 times 2 to the power 10, so the biased exponent is 137 and the fraction
    // bits are 3B8000.
    EXPECT_NE(comma.out.find("\"word\":\"44BB8000\""), std::string::npos);  // 1500

    // Without the option the separator is the locale's ('.' here): a comma is refused.
    const Run_Result plain = Run_Tool({"--value", "0,1"}, "");
    EXPECT_EQ(plain.status, 2);
    EXPECT_NE(plain.err.find("is not a value"), std::string::npos) << plain.err;
}

TEST(Vantrel_Report_Help, DocumentsOptionsCommandsAndTheTeachingExample) {
    const Run_Result result = Run_Tool({"--help"}, "");
    EXPECT_EQ(result.status, 0);
    // Only fragments are looked for, so the help text can be reworded around them.
    for (const char* text : {"--raw", "--separator C", "--apply CMDS", "Exit status",
                             "Ln_FloatClick", "f0.1,fmul10"}) {
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
    }
}

TEST(Vantrel_Report_Output, AFailedWriteIsExitStatusThreeWithAMessage) {
    // The help text goes through standard output too, so its failed write must be reported in the
    // same way as a report's.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"0"}, {"--help"}, {"--raw", "0", "41200000"}}) {
        // On Linux /dev/full can be opened like a file, but each write to it fails with ENOSPC.
        // The open therefore succeeds in the spawn and the error first appears inside the tool.
        const Run_Result result = Run_Tool(args, "", "/dev/full");
        EXPECT_EQ(result.status, 3) << args[0];
        EXPECT_EQ(result.err, "vantrel-report: cannot write standard output: " +
                                  std::string(std::strerror(ENOSPC)) + "\n")
            << args[0];
    }
}

// The test's own files live in a private folder: a symbolic link planted
// under a guessable name in the shared temporary folder is not followed.
TEST(Vantrel_Report_Harness, WritesNothingThroughAPlantedLink) {
    const Private_Folder victim_folder;
    // Stops here because an empty path would turn the victim's name into /victim, in the root
    // folder.
    ASSERT_FALSE(victim_folder.Path().empty());
    const std::string victim = victim_folder.Path() + "/victim";
    std::ofstream(victim) << "keep me";
    std::vector<std::string> planted;
    // The two guesses are the same when the temporary folder is /tmp/. The second symlink call
    // then fails because the name exists, and the link is recorded once.
    for (const std::string& guess :
         {testing::TempDir() + "vantrel_report_", std::string("/tmp/vantrel_report_")}) {
        for (const char* suffix : {".in", ".out", ".err"}) {
            // For process 1234 this gives names such as /tmp/vantrel_report_1234.out.
            const std::string link = guess + std::to_string(getpid()) + suffix;
            // Only links made by this test are recorded, so the clean-up cannot delete something
            // that was there before.
            if (symlink(victim.c_str(), link.c_str()) == 0) planted.push_back(link);
        }
    }
    const Run_Result result = Run_Tool({"0"}, "");
    // Removing a symbolic link removes the link and not the file it points to, so the victim can
    // still be read below.
    for (const std::string& link : planted) std::remove(link.c_str());
    // Shows that the tool really ran; after a failed start the victim would be untouched as well.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(Read_File(victim), "keep me");
}

}  // namespace
