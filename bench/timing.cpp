// Float_String and the twelve float operations timed with std::chrono alone,
// so that one program runs natively and as WebAssembly under Node.js (Google
// Benchmark is not built for emscripten). bench/run_wasm_timing.sh builds it
// both ways and prints the two side by side.
//
// Prints "name ns_per_call" lines: the best of several rounds over the same
// spread words as the benchmarks, the round least disturbed by other work.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/spread_words.h"
#include "core/float_settings.h"
#include "core/float_string.h"
#include "ops/float_commands.h"

namespace {

constexpr int kRounds = 20;
constexpr std::size_t kWords = 1 << 16;

// Everything computed goes into the checksum, which is printed: nothing timed
// can be left out by the optimiser.
std::uint64_t checksum = 0;

template <typename Body>
double Best_Ns_Per_Call(Body body) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count() / kWords);
    }
    return best;
}

}  // namespace

int main() {
    vantrel::Establish_Float_Settings();
    const std::vector<float> singles = vantrel::bench::Spread_Singles(kWords);
    std::string text;
    text.reserve(64);
    std::printf("Float_String %.1f\n", Best_Ns_Per_Call([&] {
                    for (const float single : singles) {
                        text.clear();
                        vantrel::Append_Float_String(text, single, '.');
                        checksum += text.size() + static_cast<unsigned char>(text.back());
                    }
                }));

    // As a command runs it: the outcome, then the flags its arithmetic raised lowered.
    constexpr const char* kNames[vantrel::kFloat_Operation_Count] = {
        "fadd1", "fsub1", "fmul10",  "fdiv10", "fmul2", "fdiv2",
        "fneg",  "fsqrt", "fsquare", "finv",   "fexp",  "fln"};
    for (int i = 0; i < vantrel::kFloat_Operation_Count; ++i) {
        const auto operation = static_cast<vantrel::Float_Operation>(i);
        std::printf("%s %.1f\n", kNames[i], Best_Ns_Per_Call([&] {
                        for (std::size_t w = 0; w < kWords; ++w) {
                            const vantrel::Float_Outcome outcome = vantrel::Float_Operation_Outcome(
                                operation, vantrel::bench::Spread_Word(w));
                            vantrel::Clear_Float_Flags();
                            checksum += outcome.word + (outcome.failed ? 1 : 0);
                        }
                    }));
    }
    std::printf("checksum %llu\n", static_cast<unsigned long long>(checksum));
    return 0;
}
