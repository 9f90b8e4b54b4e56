// The command line of vantrel-report, checked whole before any word is read:
//
//   vantrel-report [--raw] [--separator C] [--apply CMDS] [WORD ...]
//                  [--value] [--details] [--steps] [--json] [--link LINK ...]
//   vantrel-report --worksheet SEED [--count N] [--kinds LIST] [--level LEVEL] [--answers] [--json]
//   vantrel-report --help | --version
//
// Options may stand anywhere before "--"; a repeated --apply adds its
// commands after the earlier ones, a repeated --separator replaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/exercise.h"
#include "ops/command_table.h"
#include "ops/lab_operation.h"

namespace vantrel::tool {

// One command of --apply: a command of the table, or a step of the lab with
// its operands ("add=0.2", "fma=2:0x3F800000"), each read as a typed value
// whose plain integers are singles.
struct Apply_Step {
    const Command* command = nullptr;  // null for a lab step
    Lab_Operation operation = Lab_Operation::Add;
    std::uint32_t y = 0, z = 0;
};

struct Word_Argument {
    std::string_view text;
    int position;       // index in argv: argument 1 is the first after the program name
    bool link = false;  // given by --link: a link, not a word
};

struct Cli_Options {
    bool help = false;
    bool version = false;
    bool raw = false;
    std::optional<char> separator;  // a Windows-1252 byte
    std::vector<Apply_Step> commands;
    bool value = false;    // WORDs are typed values: "0.1", "-1", "0x1p-3", "'AB'"
    bool details = false;  // the details lines after each UTF-8 report
    bool steps = false;    // the steps lines after each UTF-8 report
    bool json = false;     // one JSON object a line instead of the report text
    // Words and --link links, in order; empty: read standard input.
    std::vector<Word_Argument> words;

    // A practice worksheet instead of reports.
    std::optional<std::uint64_t> worksheet_seed;
    int worksheet_count = 10;
    std::vector<Exercise_Kind> worksheet_kinds;     // empty: all
    std::optional<Exercise_Level> worksheet_level;  // none: drawn for each task
    bool answers = false;                           // the answer key instead of the sheet
};

struct Cli_Parse_Result {
    Cli_Options options;
    std::string error;  // non-empty: a usage error, already worded for stderr
};

Cli_Parse_Result Parse_Cli(int argc, const char* const* argv);

// One character: any single printable byte, or one UTF-8 character that
// Windows-1252 holds (so "·" typed in a UTF-8 terminal gives 0xB7).
std::optional<char> Parse_Separator(std::string_view text);

}  // namespace vantrel::tool
