/*
 * Builds the two texts that list the commands, both from the table that Commands() returns.
 * Help_Text() puts the fixed introduction first, then a line for each command under a heading for
 * its kind, then the fixed epilogue. Command_Names_Text() goes over the same table but writes the
 * short names alone, one line for each group. Both open a new group when the kind changes, so
 * commands of one kind have to stand together in the table.
 */
#include "tools/help_text.h"

#include <string_view>

#include "ops/command_table.h"

namespace vantrel::tool {

namespace {

// The raw literal takes quotes, backslashes and line ends as typed, so a closing parenthesis
// directly followed by a double quote would end it early. Some facts are typed by hand and have to
// change with the code: 4096 is Line_Reader::kMax_Line, and the members listed under --json are
// the keys that Append_Json_Line() writes, in its order. The text ends in a line break so that the
// first command heading starts on its own line.
constexpr std::string_view kIntroduction =
    R"(Usage: vantrel-report [--raw] [--separator C] [--apply CMDS] [WORD ...]
       vantrel-report [--value] [--details] [--steps] [--json] ... [WORD ...]
       vantrel-report --worksheet SEED [--count N] [--kinds LIST] [--level LEVEL]
                      [--answers]
       vantrel-report [--details] [--steps] [--json] ... --link LINK ...

Writes the report of each 32-bit WORD, line for line as the desktop program
shows it: binary, unsigned and signed integer, hexadecimal, HTML colour, bytes,
RGB brightness, characters, and the single-precision value with its binary
scientific form and exponent.

A WORD is 1 to 8 hexadecimal digits, optionally after 0x or 0X, in either case:
0, 3dcccccd, 0x7F800000. With no WORD, words are read from standard input, one
per line. Blanks, tabs and a CR around a word are ignored, empty lines are
skipped, and a line longer than 4096 bytes is not a word.

Options:
  --raw            Write exactly the bytes of the program's saved report file:
                   Windows-1252, CR LF after every line (the last one too),
                   nothing between reports. Without it: UTF-8 text with LF
                   line ends and one empty line after each report.
  --separator C    Decimal separator of the single-precision value: one
                   printable character of Windows-1252, typed as itself in
                   UTF-8 or as its single byte, such as ',' or '.'. No digit,
                   letter, sign or space: it would read as part of the
                   number. Without it: the separator of the locale (LC_ALL,
                   LC_NUMERIC, LANG) when that is one byte, else '.'.
                   With --value, a typed value takes it as its point too.
  --apply CMDS     Run the comma-separated commands CMDS, in order, on each
                   word before its report is written, as the program's
                   buttons do. --apply may be repeated; its lists are joined.
                   The two-operand lab's commands take operands: add=Y,
                   sub=Y, mul=Y, div=Y, fma=Y:Z (see below).
  --value          Each WORD (or line) is a typed value instead of a hex word:
                   a decimal real (0.1, -2.5e-3, inf, nan: the nearest
                   single, ties to even), an integer (-2147483648 to
                   4294967295, two's complement), a hex word (0x3DCCCCCD), a
                   binary word (0b101), a hex float (0x1.99999ap-4) or 1 to 4
                   Windows-1252 characters in single quotes ('AB' is
                   0x00004142). Negative values may stand as arguments.
  --details        After each UTF-8 report, the exact decimal value, the
                   shortest decimal, the neighbours and ULP, the halves as
                   binary16 and bfloat16, the bytes in memory, C literals and
                   the last float command of --apply with its IEEE flags.
                   Never with --raw.
  --steps          After each UTF-8 report (or as "steps" in --json): how the
                   word encodes its value; with --value, how the typed value
                   became the word (exact fraction, bits by division and
                   doubling, guard, round and sticky, ties to even); after a
                   float command of --apply, how it got its result. Each part
                   only while the word is still its result. Never with --raw.
  --json           One JSON object a line for each word: word, report, exact,
                   shortest, next_up, next_down, ulp, half_high, half_low,
                   bfloat16, bytes_in_memory; with --value also typed and
                   rounding_error (stored minus typed, exactly); with --apply
                   also commands (name, failed, word, flags; a lab command
                   also operands, exact_num and exact_den, direction,
                   error_ulps, cancelled_bits); with --steps
                   also steps (its lines); then link, the word's link (see
                   --link), and lab for a --link with a lab. An input that is
                   refused gets {"input":N,"error":"..."} in its place, N its
                   line number or argument position, the error the text that
                   standard error shows after them. Not with --raw.
  --worksheet SEED
                   Write a numbered practice worksheet instead of reports: its
                   tasks come from SEED (0 to 18446744073709551615) alone,
                   the same on every machine. No WORD is read.
  --count N        The number of tasks of the worksheet, 1 to 1000 (10).
  --kinds LIST     The comma-separated kinds of task, taken in turn:
                   bits_to_value, value_to_bits, classify, fields,
                   neighbours, predict (all six).
  --level LEVEL    The level of every task: small_integers, simple_fractions,
                   denormals or edges (each task's drawn from SEED). With
                   one kind and a level, the tasks of the practice run that a
                   link with practice=KIND:LEVEL:SEED opens.
  --answers        Write the worksheet's answer key, with the worked steps.
                   With --worksheet, --json writes one object a line for each
                   task instead: number, kind, level, question, word (hex) or
                   value, operation (for predict: a command, or a lab
                   operation as --apply takes it, add=0x3F800000), answer and
                   steps.
  --link LINK      Report the word of LINK, a link of the program and its
                   page: a whole address ending in #v1;..., the fragment
                   #v1;... or v1;... (quote it for the shell). Its w= or
                   value= gives the word; a lab=OP in it is described after
                   the report ("Link Lab" line; "lab" in --json), never
                   applied; its scheme, views, embed and zoom concern only the
                   window and the page. A bad value in LINK is reported on
                   standard error, and the rest of the link still applies.
                   Unknown keys are skipped. --link may be repeated and mixed
                   with WORDs; they are reported in order.
  -h, --help       Show this text and stop.
  --version        Show the version and stop.
  --               End of options: every later argument is a WORD.

Commands (short name, what it does, the program's handler name). Either name
may be used; the digits d0 to d9 share one handler and go by short name only.
)";

// Opens with the two-space heading and four-space entries that Help_Text() uses, so the lab reads
// as one more group. The exit statuses repeat the constants and the order of tests at the end of
// main(). The tie example works out so: 4B800000 is 2^24, singles from there up lie 2 apart, 2^24
// + 1 is halfway between 16777216 and 16777218, and the even significand belongs to 16777216.
constexpr std::string_view kEpilogue =
    R"(  Two-operand lab (x is the word; one rounding to nearest, ties to even):
    add=Y      x + Y
    sub=Y      x - Y
    mul=Y      x * Y
    div=Y      x / Y
    fma=Y:Z    x * Y + Z, fused: the exact product and sum, one rounding

Y and Z are typed values as --value reads them, with one difference: a plain
integer is its value as a single (2 is 2.0), while a 0x or 0b word is its bit
pattern. They are locale-free ('.' is the point); an operand holding ',' or
':' must be written in another form, such as a 0x word. A bad operand is a
usage error. A lab command never fails: IEEE 754's default results are its
results (1 / 0 is +inf with divide_by_zero, 0 / 0 the quiet NaN 7FC00000 with
invalid; a NaN operand gives the first NaN operand, made quiet).

A float operation that cannot be done in single precision fails as in the
program: the word stays as it was, and standard error gets one line naming the
input (its line number, or its argument position counting from 1 after the
program name), the word before the command (8 hexadecimal digits) and the
command, then the text of the program's error box. The later commands still
run and the report is still written. A preset or an integer command never
fails.

A WORD that is not a word gets one line on standard error naming it and its
line number or argument position. It gets no report; the other words are
reported. An unknown option or command name is reported before any word is
read, and nothing runs.

Exit status:
  0  every word reported, every command succeeded
  1  some command failed (its word was still reported)
  2  some WORD was not a word, a LINK held a bad value, or a usage error;
     2 wins over 1
  3  standard input could not be read or standard output written

Teaching example: does 0.1 x 10 give 1? Does 0.1 + 1 - 1 give 0.1?
  vantrel-report --apply f0.1 0              +0.100000001490116: the single
                                             nearest 0.1 lies a little above it
  vantrel-report --apply f0.1,fmul10 0       +1: x 10 rounds the error away
  vantrel-report --apply f0.1,fadd1,fsub1 0  +0.100000023841858: adding 1.0
                                             drops the low bits of 0.1 for good
  vantrel-report --apply fe,fln 0            +0.999999940395355, not 1

Lab examples:
  vantrel-report --value --apply add=0.6 0.3   +0.900000035762787: 0.3 and 0.6
                                             were rounded, their sum is exact
  vantrel-report --apply f0.1,add=0.2 0      the single nearest 0.3
  vantrel-report --apply add=1 4B800000      +16777216: 2^24 + 1 ties to even
  vantrel-report --json --apply f1,div=3 0   exact_num 1, exact_den 3

Other examples:
  vantrel-report 41200000                    the report of 10.0
  printf '0\n3F800000\n' | vantrel-report --raw > reports.txt
  vantrel-report --separator , 3dcccccd      +0,100000001490116
  vantrel-report --apply d4,d2 0             the integer 42
  vantrel-report --apply finv 0              fails: exit status 1
  vantrel-report --worksheet 7 --count 20 > sheet.txt
  vantrel-report --worksheet 7 --count 20 --answers > key.txt
  vantrel-report --link '#v1;value=0.3;lab=add=0.6'
                                             the report of 0.3 and the lab
                                             x + 0.6 it opens, not applied
)";

// There is no default, so a compiler that checks enum switches can point out a kind added without
// a title. The views refer to string literals and so never dangle.
std::string_view Kind_Title(Command_Kind kind) {
    switch (kind) {
        case Command_Kind::Float_Preset:
            return "Float presets";
        case Command_Kind::Float_Operation:
            return "Float operations";
        case Command_Kind::Integer_Preset:
            return "Integer presets";
        case Command_Kind::Integer_Operation:
            return "Integer operations";
        case Command_Kind::Digit:
            return "Digit entry";
        case Command_Kind::Colour_Preset:
            return "Colour presets";
        case Command_Kind::Conversion:
            return "Conversions";
    }
    // Reached only by a value that has no case above; its heading would be two spaces and a bare
    // colon.
    return "";
}

// At least two spaces, so that a long name never runs into its summary (the
// man page generator reads a two-space gap as the end of a term, too).
void Pad_To(std::string& text, std::size_t line_start, std::size_t column) {
    // Counted in bytes from the start of the line, indent included, so columns line up only while
    // each byte shows as one character.
    const std::size_t used = text.size() - line_start;
    // The test adds to used because both numbers are unsigned and column - used would wrap for a
    // line already past the column. With column 13, the indent and "f0.1" make used 8 and get 5
    // spaces; a name of 7 characters makes 11 and gets exactly 2; one of 8 makes 12, gets 2 as
    // well, and its summary starts one place further right, at 14.
    text.append(used + 2 <= column ? column - used : 2, ' ');
}

}  // namespace

// Makes one pass over the table and keeps its order; nothing is sorted here.
std::string Help_Text() {
    std::string text(kIntroduction);
    // kind starts as the enum's zero value, which may be the kind of the first command. The flag
    // forces a heading there, where comparing kinds alone could leave it out.
    bool first = true;
    Command_Kind kind{};
    for (const Command& command : Commands()) {
        // Compares with the command just before, not with all groups seen: kinds in the order A,
        // A, B, A would give three headings, with A twice.
        if (first || command.kind != kind) {
            kind = command.kind;
            first = false;
            text += "  ";
            text += Kind_Title(kind);
            text += ":\n";
        }
        // Taken before the indent is added, because Pad_To() counts the four spaces as part of the
        // column. An index stays right when text reallocates, where a pointer would not.
        const std::size_t line_start = text.size();
        text += "    ";
        text += command.cli_name;
        Pad_To(text, line_start, 13);
        text += command.summary;
        // Measured from the same line start, so a summary pushed right by a long name still leaves
        // the handler at column 45 if it ends by column 43. From column 13 that is room for 30
        // characters.
        Pad_To(text, line_start, 45);
        text += command.handler;
        text += '\n';
    }
    text += kEpilogue;
    return text;
}

// Leaves out summaries and handler names, which keeps each group to one line, such as "  Digit
// entry: d0 d1 d2". The line of a group is closed when the next group opens, or after the loop for
// the last one.
std::string Command_Names_Text() {
    std::string text = "Commands (or their handler names, see --help):\n";
    bool first = true;
    Command_Kind kind{};
    for (const Command& command : Commands()) {
        if (first || command.kind != kind) {
            // Ends the line of the group before. The opening line already has its line break, so
            // without this test an empty line would follow it.
            if (!first) text += '\n';
            kind = command.kind;
            first = false;
            text += "  ";
            text += Kind_Title(kind);
            text += ':';
        }
        text += ' ';
        text += command.cli_name;
    }
    // Closes the last group, which no later group does. With an empty table it would leave an
    // empty line after the opening one.
    text += '\n';
    return text;
}

}  // namespace vantrel::tool
