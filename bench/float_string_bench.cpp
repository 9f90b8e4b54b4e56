// Float_String against two general-purpose formatters, on the same singles.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <string>

#include "bench/spread_words.h"
#include "core/float_string.h"
#if defined(VANTREL_BENCH_X87)
#include "tests/x87_reference/x87_float_string.h"
#endif

namespace {

const std::vector<float>& Singles() {
    // Built on the first call and shared by the benchmarks, which each call this before their loop
    // so that the building is not timed.
    static const std::vector<float> singles = vantrel::bench::Spread_Singles(1 << 16);
    return singles;
}

void BM_Float_String(benchmark::State& state) {
    const std::vector<float>& singles = Singles();
    std::string text;
    // clear() keeps this capacity, so texts of up to 64 characters are timed without any
    // allocation.
    text.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        text.clear();
        vantrel::Append_Float_String(text, singles[i], '.');
        benchmark::DoNotOptimize(text.data());
        // The mask works as a wrap because Singles() holds 65536 values: after index 65535, 65536
        // & 0xFFFF is 0. Another count there needs another wrap in all four loops.
        i = (i + 1) & 0xFFFF;
    }
}
// Print_Summary looks the results up by function name; after a rename the lookup gives 0 and the
// comparison is left out.
BENCHMARK(BM_Float_String);

#if defined(VANTREL_BENCH_X87)
// The x87 version the integer steps replaced: the reference of the speed goal.
void BM_Float_String_X87(benchmark::State& state) {
    const std::vector<float>& singles = Singles();
    std::string text;
    text.reserve(64);
    std::size_t i = 0;
    for (auto _ : state) {
        text.clear();
        // Widening a float to long double is exact, so both versions format the same value.
        vantrel::x87::Append_Float_String(text, static_cast<long double>(singles[i]), '.');
        benchmark::DoNotOptimize(text.data());
        i = (i + 1) & 0xFFFF;
    }
}
BENCHMARK(BM_Float_String_X87);
#endif

void BM_Snprintf_Lg15(benchmark::State& state) {
    const std::vector<float>& singles = Singles();
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // The L in the format requires a long double argument, hence the cast.
        const int n =
            std::snprintf(text, sizeof text, "%.15Lg", static_cast<long double>(singles[i]));
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & 0xFFFF;
    }
}
BENCHMARK(BM_Snprintf_Lg15);

void BM_To_Chars_Shortest(benchmark::State& state) {
    const std::vector<float>& singles = Singles();
    char text[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, so it often has fewer digits to produce than the 15 allowed above.
        const std::to_chars_result result = std::to_chars(text, text + sizeof text, singles[i]);
        // to_chars adds no terminating null; the end pointer alone marks the length.
        benchmark::DoNotOptimize(result.ptr);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & 0xFFFF;
    }
}
BENCHMARK(BM_To_Chars_Shortest);

}  // namespace
