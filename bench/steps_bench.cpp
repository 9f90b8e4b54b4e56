// The Steps text of one word, typed value or operation, for the hardest cases
// found: long repeating blocks, wide decimals, denormals, large integer parts.
#include <benchmark/benchmark.h>

#include <string>

#include "core/caption_store.h"
#include "core/typed_value.h"
#include "model/word_steps.h"

namespace {

using vantrel::model::Exact_Operation;
using vantrel::model::Exact_Operator;

void BM_Steps_Typed(benchmark::State& state, const char* text) {
    const vantrel::Typed_Value value = vantrel::Parse_Typed_Value(text);
    vantrel::model::Steps_Input input;
    input.word = value.word;
    input.typed = vantrel::model::Typed_Origin_Of(text, value);
    for (auto _ : state) benchmark::DoNotOptimize(vantrel::model::Word_Steps(input));
}

void BM_Steps_Operation(benchmark::State& state, Exact_Operator op, std::uint32_t a,
                        std::uint32_t b) {
    const Exact_Operation operation{op, {a, b}};
    const vantrel::model::Operation_Outcome outcome = *vantrel::model::Exact_Outcome(operation);
    vantrel::model::Steps_Input input;
    input.word = outcome.word;
    input.operation = vantrel::model::Operation_Origin{operation, outcome, outcome.word};
    for (auto _ : state) benchmark::DoNotOptimize(vantrel::model::Word_Steps(input));
}

void BM_Steps_Command(benchmark::State& state, const char* name, std::uint32_t word) {
    vantrel::Array_Caption_Store cells;
    vantrel::Bit_Strip strip(cells);
    strip.Set_Integer(word);
    const vantrel::Command_Trace trace = vantrel::Run_Traced(*vantrel::Find_Command(name), strip);
    vantrel::model::Steps_Input input;
    input.word = strip.Get_Integer();
    input.command = &trace;
    for (auto _ : state) benchmark::DoNotOptimize(vantrel::model::Word_Steps(input));
}

// Textbook cases.
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_0_1, "0.1");
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_0_12345, "0.12345");
// 16 places: every doubling line written, a period of 4 * 5^15 bits.
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_16_places, "0.3333333333333333");
// The smallest denormal, typed with all its 105 significant digits.
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_denormal_105_digits,
                  "1.4012984643248170709237295832899161312802619418765157717570682838897910826"
                  "858606014866381883621215820312e-45");
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_1e_minus_45, "1e-45");
// The largest single's neighbourhood: a 128-bit integer part.
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_3_4e38, "340282346638528859811704183484516925440");
// A wide number with both parts long.
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_wide_mixed,
                  "16777215.99999999999999999999999999999999999999999999999999");
// The longest text Enter Value takes: 4000 decimal places.
const std::string kLong_Decimal = "0." + std::string(4000, '7');
BENCHMARK_CAPTURE(BM_Steps_Typed, typed_4000_places, kLong_Decimal.c_str());

// 1 / (a large prime significand): the period needs the order of 2 modulo it.
BENCHMARK_CAPTURE(BM_Steps_Operation, divide_by_prime_16777213, Exact_Operator::Divide, 0x3F800000u,
                  0x4B7FFFFDu);
// The extremes of a sum: 2^127 + 2^-149, all bits written.
BENCHMARK_CAPTURE(BM_Steps_Operation, add_far_apart, Exact_Operator::Add, 0x7F000000u, 0x00000001u);
BENCHMARK_CAPTURE(BM_Steps_Operation, divide_denormals, Exact_Operator::Divide, 0x00000001u,
                  0x7F7FFFFFu);
BENCHMARK_CAPTURE(BM_Steps_Command, fexp_of_1, "fexp", 0x3F800000u);
BENCHMARK_CAPTURE(BM_Steps_Command, finv_of_denormal, "finv", 0x00000003u);
BENCHMARK_CAPTURE(BM_Steps_Command, fmul10_overflows, "fmul10", 0x7F7FC99Eu);

}  // namespace
