// Words spread evenly over all 2^32 patterns: word i is i times the golden
// ratio of 2^32, so every class (zeros, denormals, normals of every
// exponent, infinities, NaNs) turns up in proportion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/float_bits.h"

namespace vantrel::bench {

constexpr std::uint32_t Spread_Word(std::uint64_t i) {
    return static_cast<std::uint32_t>(i * 0x9E3779B9u);
}

// The first `count` spread words that are finite, non-zero singles.
inline std::vector<float> Spread_Singles(std::size_t count) {
    std::vector<float> singles;
    singles.reserve(count);
    for (std::uint64_t i = 0; singles.size() < count; ++i) {
        const std::uint32_t w = Spread_Word(i);
        const std::uint32_t exponent = (w >> 23) & 0xFF;
        if (exponent == 255 || (w & 0x7FFFFFFF) == 0) continue;
        singles.push_back(Single_Of_Bits(w));
    }
    return singles;
}

// The words file of the command-line benchmark and the report benchmark's
// words are the same: the first kCli_Words spread words.
constexpr std::size_t kCli_Words = 1'000'000;

}  // namespace vantrel::bench
