// The exercises' pseudo-random numbers: SplitMix64, with a fixed way of
// drawing a number below n, so a seed gives the same tasks with every
// compiler and standard library (the std:: distributions are not fixed).
//
//   state += 0x9E3779B97F4A7C15
//   z = state
//   z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9
//   z = (z ^ (z >> 27)) * 0x94D049BB133111EB
//   next = z ^ (z >> 31)
//
//   Practice_Random(0).Next()  -> 0xE220A8397B1DCDAF
//   Below(n) = (high 32 bits of next) * n >> 32, in 0..n-1
#pragma once

#include <cstdint>

namespace vantrel {

class Practice_Random {
  public:
    explicit constexpr Practice_Random(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15u;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    // A number in 0..n-1 (n > 0), by multiplying rather than by a remainder.
    constexpr std::uint32_t Below(std::uint32_t n) {
        return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
    }

    constexpr bool Chance(std::uint32_t one_in) { return Below(one_in) == 0; }

  private:
    std::uint64_t state_;
};

}  // namespace vantrel
