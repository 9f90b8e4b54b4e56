// Every command of the table on spread words: load the word, run the command.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/spread_words.h"
#include "core/caption_store.h"
#include "core/float_settings.h"
#include "ops/command_table.h"

namespace {

void Run_Command(benchmark::State& state, const vantrel::Command* command) {
    vantrel::Establish_Float_Settings();
    vantrel::Array_Caption_Store cells;
    vantrel::Bit_Strip strip(cells);
    std::size_t i = 0;
    for (auto _ : state) {
        strip.Set_Integer(vantrel::bench::Spread_Word(i));
        benchmark::DoNotOptimize(command->run(strip));
        if (++i == vantrel::bench::kCli_Words) i = 0;
    }
}

// One benchmark per command, named BM_Command/<short name>.
const bool kRegistered = [] {
    for (const vantrel::Command& command : vantrel::Commands()) {
        benchmark::RegisterBenchmark(("BM_Command/" + std::string(command.cli_name)).c_str(),
                                     Run_Command, &command);
    }
    return true;
}();

}  // namespace
