// Checks the portable value text and float model against the x87 reference
// on every 32-bit word (or on a range): the text of the report's value, and
// the outcome of each of the twelve float operations, failures included.
//
//   check_all_words [--text | --operations | --lab | --decimals] [first_word count_of_words]
//   [threads]
//
// --text checks only the value text, --operations only the twelve operations
// (the text takes minutes, the operations most of the hour). --lab checks the
// two-operand lab instead, x over the words and y (and z) fixed at a set of
// interesting operands, against the SSE and FMA instructions (days of two
// cores for all words: meant for ranges). --decimals checks the exact and the
// shortest decimal texts against the big-number path (hours of two cores).
//
// Prints each difference (the first few per kind) and a summary line:
// "differences found: N". Exit status 0 exactly when N is 0.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/exact_decimal.h"
#include "core/float_bits.h"
#include "core/float_settings.h"
#include "core/float_string.h"
#include "core/shortest_decimal.h"
#include "ops/float_commands.h"
#include "ops/lab_operation.h"
#include "tests/decimal_reference/big_number_decimal.h"
#include "tests/sse_reference/sse_reference.h"
#include "tests/x87_reference/x87_float_model.h"
#include "tests/x87_reference/x87_float_string.h"

namespace {

using namespace vantrel;

constexpr const char* kOperation_Names[kFloat_Operation_Count] = {
    "fadd1", "fsub1", "fmul10",  "fdiv10", "fmul2", "fdiv2",
    "fneg",  "fsqrt", "fsquare", "finv",   "fexp",  "fln"};
// the operations, the text, the lab, the decimals
constexpr int kKinds = kFloat_Operation_Count + 3;
constexpr int kLab_Kind = kFloat_Operation_Count + 1;
constexpr int kDecimals_Kind = kFloat_Operation_Count + 2;
constexpr int kShown_Per_Kind = 5;

std::mutex output_lock;
std::atomic<std::uint64_t> differences[kKinds];
std::atomic<std::uint64_t> words_done{0};
bool check_text = true;
bool check_operations = true;
bool check_lab = false;
bool check_decimals = false;

// The lab's fixed operands: zeros, denormals, the normal edges, ties, thirds,
// the infinities and NaNs of both kinds.
constexpr std::uint32_t kLab_Operands[] = {
    0x00000000, 0x80000000, 0x00000001, 0x807FFFFF, 0x00800000, 0x3F800000, 0xBF800000, 0x40400000,
    0x3DCCCCCD, 0x4B800000, 0xB3800000, 0x7F7FFFFF, 0xFF800000, 0x7FC00000, 0x7F800001,
};
constexpr std::uint32_t kLab_Addends[] = {0x00000000, 0x80800000, 0x3F800000,
                                          0xCB800000, 0x7F800000, 0xFFC00000};

void Report_Difference(int kind, std::uint32_t word, const std::string& portable,
                       const std::string& x87) {
    const std::uint64_t seen = differences[kind]++;
    if (seen >= kShown_Per_Kind) return;
    const std::lock_guard lock(output_lock);
    const char* reference = kind == kLab_Kind        ? "hardware"
                            : kind == kDecimals_Kind ? "big numbers"
                                                     : "x87";
    std::printf("%08X %s: portable %s, %s %s\n", word,
                kind < kFloat_Operation_Count ? kOperation_Names[kind]
                : kind == kLab_Kind           ? "lab"
                : kind == kDecimals_Kind      ? "decimals"
                                              : "value text",
                portable.c_str(), reference, x87.c_str());
    std::fflush(stdout);
}

std::string Describe(const Float_Outcome& outcome) {
    if (outcome.failed) return "fails";
    char text[16];
    std::snprintf(text, sizeof text, "%08X", outcome.word);
    return text;
}

void Check_Text(std::uint32_t word, std::string& portable_text, std::string& x87_text) {
    portable_text.clear();
    x87_text.clear();
    const float single = Single_Of_Bits(word);
    Append_Float_String(portable_text, single, '.');
    x87::Append_Float_String(x87_text, static_cast<long double>(single), '.');
    if (portable_text != x87_text) {
        Report_Difference(kFloat_Operation_Count, word, portable_text, x87_text);
    }
}

// A NaN result matches any quiet NaN of the hardware.
void Check_Lab_Step(Lab_Operation operation, std::uint32_t x, std::uint32_t y, std::uint32_t z) {
    const Lab_Result lab = Run_Lab(operation, x, y, z);
    const sse::Hardware_Result hardware = sse::Run(operation, x, y, z);
    const bool words_match =
        (hardware.word & 0x7FFFFFFFu) > 0x7F800000u
            ? (lab.word & 0x7FC00000u) == 0x7FC00000u && (lab.word & 0x7FFFFFFFu) > 0x7F800000u
            : lab.word == hardware.word;
    if (words_match && lab.flags == hardware.flags) return;
    char portable[96], reference[32];
    std::snprintf(portable, sizeof portable, "%s y=%08X z=%08X -> %08X flags %02X",
                  std::string(Lab_Operation_Name(operation)).c_str(), y, z, lab.word, lab.flags);
    std::snprintf(reference, sizeof reference, "%08X flags %02X", hardware.word, hardware.flags);
    Report_Difference(kLab_Kind, x, portable, reference);
}

void Check_Decimals(std::uint32_t word) {
    const std::string exact = Exact_Single_Text(word);
    const std::string exact_reference = reference::Big_Number_Exact_Single_Text(word);
    if (exact != exact_reference) Report_Difference(kDecimals_Kind, word, exact, exact_reference);
    const std::string shortest = Shortest_Decimal(word);
    const std::string shortest_reference = reference::Big_Number_Shortest_Decimal(word);
    if (shortest != shortest_reference) {
        Report_Difference(kDecimals_Kind, word, shortest, shortest_reference);
    }
}

void Check_Lab(std::uint32_t x, bool with_fma) {
    for (const std::uint32_t y : kLab_Operands) {
        for (const Lab_Operation operation : {Lab_Operation::Add, Lab_Operation::Subtract,
                                              Lab_Operation::Multiply, Lab_Operation::Divide}) {
            Check_Lab_Step(operation, x, y, 0);
        }
        if (!with_fma) continue;
        for (const std::uint32_t z : kLab_Addends) {
            Check_Lab_Step(Lab_Operation::Fused_Multiply_Add, x, y, z);
        }
    }
}

void Check_Range(std::uint64_t first, std::uint64_t end) {
    Establish_Float_Settings();
    const bool with_fma = sse::Has_Fma();
    std::string portable_text, x87_text;
    constexpr std::uint64_t kBlock = 1 << 20;
    for (std::uint64_t block = first; block < end; block += kBlock) {
        const std::uint64_t block_end = std::min(end, block + kBlock);
        for (std::uint64_t w = block; w < block_end; ++w) {
            const auto word = static_cast<std::uint32_t>(w);
            if (check_lab) Check_Lab(word, with_fma);
            if (check_decimals) Check_Decimals(word);
            if (check_text) Check_Text(word, portable_text, x87_text);
            if (!check_operations) continue;
            for (int i = 0; i < kFloat_Operation_Count; ++i) {
                const auto operation = static_cast<Float_Operation>(i);
                const Float_Outcome portable = Float_Operation_Outcome(operation, word);
                const Float_Outcome x87 = x87::Operation_Outcome(operation, word);
                if (!(portable == x87)) {
                    Report_Difference(i, word, Describe(portable), Describe(x87));
                }
            }
        }
        words_done += block_end - block;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--text") check_operations = false;
    if (argc >= 2 && std::string(argv[1]) == "--operations") check_text = false;
    if (argc >= 2 && std::string(argv[1]) == "--lab") check_lab = true;
    if (argc >= 2 && std::string(argv[1]) == "--decimals") check_decimals = true;
    if (check_lab || check_decimals) {
        check_text = check_operations = false;
        --argc;
        ++argv;
    }
    if (!check_lab && !check_decimals && (!check_text || !check_operations)) {
        --argc;
        ++argv;
    }
    std::uint64_t first = 0, count = std::uint64_t{1} << 32;
    unsigned threads = 2;
    if (argc >= 3) {
        first = std::strtoull(argv[1], nullptr, 0);
        count = std::strtoull(argv[2], nullptr, 0);
    }
    if (argc >= 4) threads = static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0));
    const std::uint64_t end = std::min(first + count, std::uint64_t{1} << 32);

    // Interleaved slices of 2^24 words keep the threads' work even (exp and ln
    // cost more in some ranges than in others).
    constexpr std::uint64_t kSlice = 1 << 24;
    std::atomic<std::uint64_t> next{first};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::uint64_t start; (start = next.fetch_add(kSlice)) < end;) {
                Check_Range(start, std::min(end, start + kSlice));
            }
        });
    }
    std::thread progress([&] {
        for (int seconds = 1; words_done < end - first; ++seconds) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (seconds % 60 != 0) continue;
            const std::lock_guard lock(output_lock);
            std::printf("progress: %llu of %llu words\n",
                        static_cast<unsigned long long>(words_done.load()),
                        static_cast<unsigned long long>(end - first));
            std::fflush(stdout);
        }
    });
    for (std::thread& worker : workers) worker.join();
    progress.join();

    std::uint64_t total = 0;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::uint64_t n = differences[kind];
        total += n;
        std::printf("%-10s %llu\n",
                    kind < kFloat_Operation_Count ? kOperation_Names[kind]
                    : kind == kLab_Kind           ? "lab"
                    : kind == kDecimals_Kind      ? "decimals"
                                                  : "text",
                    static_cast<unsigned long long>(n));
    }
    std::printf("checked: %s\n", check_decimals ? "decimal texts against big numbers"
                                 : check_lab    ? "the lab against the hardware"
                                 : check_text && check_operations ? "value text and operations"
                                 : check_text                     ? "value text"
                                                                  : "operations");
    std::printf("words checked: %llu, from %08llX\ndifferences found: %llu\n",
                static_cast<unsigned long long>(end - first),
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(total));
    return total == 0 ? 0 : 1;
}
