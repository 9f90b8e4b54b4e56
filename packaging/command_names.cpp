// Build step: the short names that vantrel-report --apply takes, one a line,
// straight from the command table, for the generated shell completion.
#include <cstdio>

#include "ops/command_table.h"

int main() {
    for (const vantrel::Command& command : vantrel::Commands()) {
        std::printf("%.*s\n", static_cast<int>(command.cli_name.size()), command.cli_name.data());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
