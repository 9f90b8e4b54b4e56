// Every command of the table on spread words: load the word, run the command.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/spread_words.h"
#include "core/caption_store.h"
#include "core/float_settings.h"
#include "ops/command_table.h"

namespace {

void Run_Command(benchmark::State& state, const vantrel::Command* command) {
    // Set before the loop, so its cost is not timed.
    vantrel::Establish_Float_Settings();
    vantrel::Array_Caption_Store cells;
    vantrel::Bit_Strip strip(cells);
    std::size_t i = 0;
    for (auto _ : state) {
        // Reloaded on each pass because a command can leave a different word in the strip. The
        // load is therefore timed too, and Print_Summary subtracts BM_Load_Word to get the
        // command's own cost.
        strip.Set_Integer(vantrel::bench::Spread_Word(i));
        benchmark::DoNotOptimize(command->run(strip));
        if (++i == vantrel::bench::kCli_Words) i = 0;
    }
}

// One benchmark per command, named BM_Command/<short name>.
const bool kRegistered = [] {
    // The address of each entry is kept until the benchmarks run, so the table must outlive this
    // loop.
    for (const vantrel::Command& command : vantrel::Commands()) {
        // Print_Summary finds these by the prefix "BM_Command/" and cuts its 11 characters to get
        // the short name; change both together.
        benchmark::RegisterBenchmark(("BM_Command/" + std::string(command.cli_name)).c_str(),
                                     Run_Command, &command);
    }
    // The value itself carries nothing: initialising the constant is what runs the registration,
    // before main starts the benchmarks.
    return true;
}();

}  // namespace

#if defined(VANTREL_BENCH_X87)
#include "ops/float_commands.h"
#include "tests/x87_reference/x87_float_model.h"

namespace {

// The twelve float operations on the word alone, flag-free, beside the x87
// version they replaced (flags read and the environment reset on every call).
void Run_Operation(benchmark::State& state, vantrel::Float_Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        const vantrel::Float_Outcome outcome =
            vantrel::Float_Operation_Outcome(operation, vantrel::bench::Spread_Word(i));
        // Inside the timed loop on purpose, as part of the cost being compared; it also keeps one
        // word's flags from reaching the next.
        vantrel::Clear_Float_Flags();
        benchmark::DoNotOptimize(outcome);
        if (++i == vantrel::bench::kCli_Words) i = 0;
    }
}

void Run_Operation_X87(benchmark::State& state, vantrel::Float_Operation operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        // No separate clearing here, because the reference call handles the environment itself.
        benchmark::DoNotOptimize(
            vantrel::x87::Operation_Outcome_With_Fenv(operation, vantrel::bench::Spread_Word(i)));
        if (++i == vantrel::bench::kCli_Words) i = 0;
    }
}

const bool kOperations_Registered = [] {
    // The order must match Float_Operation, as the index is cast to it below: the name at index 4,
    // "fmul2", labels whatever operation has the value 4.
    constexpr const char* kNames[vantrel::kFloat_Operation_Count] = {
        "fadd1", "fsub1", "fmul10",  "fdiv10", "fmul2", "fdiv2",
        "fneg",  "fsqrt", "fsquare", "finv",   "fexp",  "fln"};
    for (int i = 0; i < vantrel::kFloat_Operation_Count; ++i) {
        const auto operation = static_cast<vantrel::Float_Operation>(i);
        // Both names end in the same suffix, which Print_Summary uses to pair them; without a
        // partner, an operation's ratio is not printed.
        benchmark::RegisterBenchmark((std::string("BM_Float_Operation/") + kNames[i]).c_str(),
                                     Run_Operation, operation);
        benchmark::RegisterBenchmark((std::string("BM_Float_Operation_X87/") + kNames[i]).c_str(),
                                     Run_Operation_X87, operation);
    }
    return true;
}();

}  // namespace
#endif
