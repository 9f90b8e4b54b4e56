// Build step: the short names that vantrel-report --apply takes, one a line,
// straight from the command table, for the generated shell completion; with
// --kinds, the kinds of practice task that --kinds takes.
#include <cstdio>
#include <string_view>

#include "model/exercise.h"
#include "ops/command_table.h"

namespace {

void Print_Line(std::string_view name) {
    std::printf("%.*s\n", static_cast<int>(name.size()), name.data());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--kinds") {
        for (int kind = 0; kind < vantrel::kExercise_Kind_Count; ++kind) {
            Print_Line(vantrel::Kind_Name(static_cast<vantrel::Exercise_Kind>(kind)));
        }
    } else {
        for (const vantrel::Command& command : vantrel::Commands()) Print_Line(command.cli_name);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
