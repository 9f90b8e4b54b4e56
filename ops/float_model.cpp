#include "ops/float_model.h"

#include <cmath>

#include "core/float_bits.h"

namespace vantrel {

namespace {

// 2^128 - 2^103: the midpoint between FLT_MAX and 2^128.
constexpr double kSingle_Overflow = 0x1.FFFFFFp127;

}  // namespace

Float_Outcome Round_To_Single(double result) {
    if (std::isfinite(result) && std::fabs(result) >= kSingle_Overflow) return kFloat_Failure;
    return {false, Bits_Of_Single(static_cast<float>(result))};
}

Float_Outcome Round_To_Single(const Extended& result) {
    const std::uint32_t sign = result.negative ? 0x80000000u : 0u;
    if (result.significand == 0) return {false, sign};
    std::int32_t exponent = result.exponent;
    if (exponent >= 128) return kFloat_Failure;
    // Bits of the significand below the single's: 40 for a normal single,
    // more below 2^-126; from 65 on even the leading bit is under half of 2^-149.
    const std::int32_t dropped = exponent >= -126 ? 40 : 40 + (-126 - exponent);
    if (dropped > 64) return {false, sign};
    std::uint32_t kept =
        dropped == 64 ? 0 : static_cast<std::uint32_t>(result.significand >> dropped);
    const std::uint64_t rest = result.significand
                               << (64 - dropped);  // dropped >= 40: no 64-bit shift
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) ++kept;
    if (exponent < -126)
        return {false, sign | kept};  // 2^23 here is the smallest normal: right bits
    if (kept == 0x1000000) {
        kept = 0x800000;
        ++exponent;
    }
    if (exponent >= 128) return kFloat_Failure;
    return {false, sign | static_cast<std::uint32_t>(exponent + 127) << 23 | (kept & 0x7FFFFF)};
}

}  // namespace vantrel
