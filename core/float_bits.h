// A single's bit pattern and back, with no arithmetic: every NaN payload is kept.
// (The builtin, as not every standard library here has std::bit_cast yet.)
#pragma once

#include <cstdint>
#include <limits>

namespace vantrel {

static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "float must be IEEE 754 binary32");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "double must be IEEE 754 binary64");

constexpr std::uint32_t Bits_Of_Single(float x) {
    return __builtin_bit_cast(std::uint32_t, x);
}
constexpr float Single_Of_Bits(std::uint32_t word) {
    return __builtin_bit_cast(float, word);
}
constexpr std::uint64_t Bits_Of_Double(double x) {
    return __builtin_bit_cast(std::uint64_t, x);
}
constexpr double Double_Of_Bits(std::uint64_t bits) {
    return __builtin_bit_cast(double, bits);
}

}  // namespace vantrel
