// The tool's command line, above all the command lists of --apply and the
// --separator character: the input, split at NUL bytes, is the arguments.
// Every usage error is safe to echo (lines end in LF).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "tools/cli_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    std::vector<std::string> arguments = {"vantrel-report"};
    // The first byte picks the option the rest stands after, so lists get most of the runs.
    if (size > 0) {
        static const char* const kFirst[] = {"--apply", "--separator", "--value", nullptr};
        if (const char* first = kFirst[data[0] % 4]) arguments.emplace_back(first);
        ++data, --size;
    }
    arguments.emplace_back();
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const tool::Cli_Parse_Result result =
        tool::Parse_Cli(static_cast<int>(argv.size()), argv.data());
    if (!result.error.empty()) fuzz::Check_Echo_Safe(result.error, "usage error", true);
    // Each step is a lab step (no command) or a command of the table.
    for (const tool::Apply_Step& step : result.options.commands) {
        fuzz::Check(step.command == nullptr || Find_Command(step.command->cli_name) == step.command,
                    "a command of the table");
    }
    return 0;
}
