// The whole report of a word, and loading the word into the strip alone.
// Both walk the same spread words as the command-line benchmark's file.
#include <benchmark/benchmark.h>

#include "bench/spread_words.h"
#include "core/caption_store.h"
#include "core/report.h"

namespace {

using vantrel::bench::kCli_Words;
using vantrel::bench::Spread_Word;

void BM_Load_Word(benchmark::State& state) {
    vantrel::Array_Caption_Store cells;
    vantrel::Bit_Strip strip(cells);
    std::size_t i = 0;
    for (auto _ : state) {
        strip.Set_Integer(Spread_Word(i));
        benchmark::ClobberMemory();
        if (++i == kCli_Words) i = 0;
    }
}
BENCHMARK(BM_Load_Word);

// Load the word, then build swatch and report lines, as the tool does per word.
void BM_Report_Build(benchmark::State& state) {
    vantrel::Array_Caption_Store cells;
    vantrel::Bit_Strip strip(cells);
    vantrel::Report report;
    std::size_t i = 0;
    for (auto _ : state) {
        strip.Set_Integer(Spread_Word(i));
        vantrel::Build_Report(strip, report, '.');
        benchmark::DoNotOptimize(report.lines[0].data());
        if (++i == kCli_Words) i = 0;
    }
}
BENCHMARK(BM_Report_Build);

}  // namespace
