// Reading a typed value and building everything shown for it (the preview's
// word, exact stored value, rounding error, relative error and ULPs, which
// are also --json's typed-value texts). Goals: a typical text of up to 40
// characters under 1 ms; the worst text of up to kMax_Typed_Length bytes
// that we know of under 10 ms.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "core/typed_value.h"
#include "core/value_preview.h"

namespace {

std::string Random_Digits(std::size_t count, int base, unsigned seed) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::mt19937 random(seed);
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += kDigits[random() % static_cast<unsigned>(base)];
    digits.back() = '1';  // no trailing zero to drop
    return digits;
}

std::size_t Preview_Size(const std::string& text) {
    std::size_t size = 0;
    for (const std::string& line : vantrel::Value_Preview(vantrel::Parse_Typed_Value(text))) {
        size += line.size();
    }
    return size;
}

void Run(benchmark::State& state, const std::vector<std::string>& texts) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Preview_Size(texts[i]));
        i = (i + 1) % texts.size();
    }
}

void BM_Typed_Value_Typical(benchmark::State& state) {
    static const std::vector<std::string> texts = {"0.1",
                                                   "-2.5e-3",
                                                   "3.4028235e38",
                                                   "1.401298464324817e-45",
                                                   "0x1.99999ap-4",
                                                   "'AB'",
                                                   "16777217.0",
                                                   "0.100000001490116119384765625",
                                                   "-0",
                                                   "100",
                                                   "1e-45",
                                                   "0x1p-149",
                                                   "123456789012345678901234567890.123456789"};
    Run(state, texts);
}
BENCHMARK(BM_Typed_Value_Typical);

// The longest and most expensive texts we know of, each of at most
// kMax_Typed_Length bytes; the argument picks one.
const std::vector<std::string>& Worst_Texts() {
    const std::size_t room = vantrel::kMax_Typed_Length;
    static const std::vector<std::string> texts = {
        // a long fraction: a long exact rounding error
        "0." + Random_Digits(room - 2, 10, 1),
        // long digits far below the denormals: an exact error of ~14000 digits
        "1." + Random_Digits(room - 8, 10, 2) + "e-9999",
        // hex floats far below the denormals: exact values of ~16000 decimals
        "0x1p-16384",
        "0x1." + Random_Digits(room - 11, 16, 3) + "p-1",
        // long digits near the largest single and the smallest denormal
        "3.4028235677973366" + Random_Digits(room - 18, 10, 4),
        "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743"
        "319094181060791015625" +
            std::string(room - 120, '0') + "1e-46",
        // a long whole number past the integers
        std::string(39, '9') + "." + Random_Digits(room - 40, 10, 5),
    };
    return texts;
}

void BM_Typed_Value_Worst(benchmark::State& state) {
    Run(state, {Worst_Texts()[static_cast<std::size_t>(state.range(0))]});
}
BENCHMARK(BM_Typed_Value_Worst)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
