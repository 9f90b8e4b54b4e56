// Prints the first N spread words (default 1,000,000), one a line as 8
// hexadecimal digits: the input of the command-line benchmark.
#include <cstdio>
#include <cstdlib>

#include "bench/spread_words.h"

int main(int argc, char** argv) {
    const unsigned long count =
        argc > 1 ? std::strtoul(argv[1], nullptr, 10) : vantrel::bench::kCli_Words;
    for (unsigned long i = 0; i < count; ++i) {
        std::printf("%08X\n", static_cast<unsigned>(vantrel::bench::Spread_Word(i)));
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
