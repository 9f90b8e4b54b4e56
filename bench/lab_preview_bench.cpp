// The lab's preview for one keystroke (parse, exact result, rounding, texts),
// for operands of up to 40 characters in every form and every operation.
#include <benchmark/benchmark.h>

#include "model/lab_preview.h"

namespace {

using vantrel::Lab_Operation;

void BM_Lab_Preview(benchmark::State& state, Lab_Operation operation, std::uint32_t x,
                    const char* y, const char* z) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantrel::model::Preview_Lab(operation, x, y, z));
    }
}

// 40 characters each: a long decimal, a tiny one, a hex float, a word, characters.
constexpr const char* kLong_Decimal = "0.33333333333333333333333333333333333333";
constexpr const char* kTiny_Decimal = "1.4012984643248170709237295832899161e-45";
constexpr const char* kHex_Float = "-0x1.fffffe0000000000000000000000000p+127";
constexpr const char* kBinary_Word = "0b1000000000000000000000000000001";
constexpr const char* kCharacters = "'AB'";

BENCHMARK_CAPTURE(BM_Lab_Preview, add_long_decimal, Lab_Operation::Add, 0x3F800000, kLong_Decimal,
                  "");
BENCHMARK_CAPTURE(BM_Lab_Preview, sub_tiny_decimal, Lab_Operation::Subtract, 0x00000001,
                  kTiny_Decimal, "");
BENCHMARK_CAPTURE(BM_Lab_Preview, mul_hex_float, Lab_Operation::Multiply, 0x7F7FFFFF, kHex_Float,
                  "");
// 1 / a denormal: a quotient whose decimal does not end, cut at 40 digits.
BENCHMARK_CAPTURE(BM_Lab_Preview, div_by_denormal, Lab_Operation::Divide, 0x3EAAAAAB, kTiny_Decimal,
                  "");
BENCHMARK_CAPTURE(BM_Lab_Preview, div_long_decimal, Lab_Operation::Divide, 0x00000001,
                  kLong_Decimal, "");
BENCHMARK_CAPTURE(BM_Lab_Preview, fma_widest, Lab_Operation::Fused_Multiply_Add, 0x7F7FFFFF,
                  kTiny_Decimal, kHex_Float);
BENCHMARK_CAPTURE(BM_Lab_Preview, fma_words, Lab_Operation::Fused_Multiply_Add, 0x00000001,
                  kBinary_Word, kCharacters);

}  // namespace
