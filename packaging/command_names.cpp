// Build step: the short names that vantrel-report --apply takes, one a line,
// straight from the command table and the lab ("add=", completed up to its
// operand), for the generated shell completion; with --kinds, the kinds of
// practice task that --kinds takes.
#include <cstdio>
#include <string>
#include <string_view>

#include "model/exercise.h"
#include "ops/command_table.h"
#include "ops/lab_operation.h"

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
        for (const auto operation :
             {vantrel::Lab_Operation::Add, vantrel::Lab_Operation::Subtract,
              vantrel::Lab_Operation::Multiply, vantrel::Lab_Operation::Divide,
              vantrel::Lab_Operation::Fused_Multiply_Add}) {
            Print_Line(std::string(vantrel::Lab_Operation_Name(operation)) + "=");
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
