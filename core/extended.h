// Numbers of the 80-bit extended format, computed with integers so that every
// platform rounds alike: a 64-bit significand with an explicit leading bit,
// each result rounded to nearest, ties to even. Only the few steps the
// program needs, for finite values; the exponent range is never the limit.
//
//   Multiply({0xA000000000000000, 3} /* 10 */, {0xCCCCCCCCCCCCCCCD, -4} /* 0.1 */)
//     -> {0x8000000000000000, 0}: 1, exactly as the x87 rounds it
#pragma once

#include <bit>
#include <cstdint>

namespace vantrel {

// value = (negative ? -1 : 1) * significand * 2^(exponent - 63); zero has
// significand 0 and exponent 0, every other value has bit 63 set.
struct Extended {
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;
    bool negative = false;

    friend constexpr bool operator==(const Extended&, const Extended&) = default;
};

namespace extended_detail {

__extension__ typedef unsigned __int128 U128;

// 1 when a number ending in `last` (its last kept bit in bit 0) with the bits
// `fraction` below (as a fraction of 2^64) rounds up to nearest even, else 0.
// Bitwise, so that compilers keep it free of jumps: the bits are random.
constexpr std::uint64_t Rounds_Up(std::uint64_t fraction, std::uint64_t last) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    return static_cast<std::uint64_t>(fraction > kHalf) |
           (static_cast<std::uint64_t>(fraction == kHalf) & last & 1);
}

// Rounds significand + tail / 2^64 (tail: the bits below, as a fraction) to nearest even.
constexpr Extended Round(std::uint64_t significand, std::uint64_t tail, std::int32_t exponent,
                         bool negative) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    significand += Rounds_Up(tail, significand);
    if (significand == 0) [[unlikely]] {  // 2^64: one binade up
        significand = kHalf;
        ++exponent;
    }
    return {significand, exponent, negative};
}

}  // namespace extended_detail

// The unsigned integer n, exactly.
constexpr Extended Extended_Of_Integer(std::uint64_t n) {
    if (n == 0) return {};
    const int shift = std::countl_zero(n);
    return {n << shift, 63 - shift, false};
}

// The single with this bit pattern, exactly; the word must be finite.
constexpr Extended Extended_Of_Single(std::uint32_t word) {
    const bool negative = (word >> 31) != 0;
    const int biased = static_cast<int>((word >> 23) & 0xFF);
    std::uint64_t m = word & 0x7FFFFF;
    if (biased == 0) {
        if (m == 0) return {0, 0, negative};
        const int shift = std::countl_zero(m);
        return {m << shift, 63 - shift - 149, negative};
    }
    m |= 0x800000;
    return {m << 40, biased - 127, negative};
}

constexpr Extended Multiply(const Extended& a, const Extended& b) {
    using extended_detail::U128;
    const bool negative = a.negative != b.negative;
    if (a.significand == 0 || b.significand == 0) return {0, 0, negative};
    const U128 product = static_cast<U128>(a.significand) * b.significand;  // in [2^126, 2^128)
    // Below 2^127 the product moves up one bit; without a branch, as either is as likely.
    const auto top = static_cast<int>(product >> 127);
    const U128 normalised = product << (1 - top);
    return extended_detail::Round(static_cast<std::uint64_t>(normalised >> 64),
                                  static_cast<std::uint64_t>(normalised),
                                  a.exponent + b.exponent + top, negative);
}

// b must not be zero.
inline Extended Divide(const Extended& a, const Extended& b) {
    using extended_detail::U128;
    const bool negative = a.negative != b.negative;
    if (a.significand == 0) return {0, 0, negative};
    // A 64-bit quotient with bit 63 set: halve the dividend when it is the larger.
    const bool larger = a.significand >= b.significand;
    const std::int32_t exponent = a.exponent - b.exponent - (larger ? 0 : 1);
    const std::uint64_t high = larger ? a.significand >> 1 : a.significand;
    const std::uint64_t low = larger ? a.significand << 63 : 0;
    std::uint64_t quotient = 0, remainder = 0;
#if defined(__x86_64__)
    // One instruction where the hardware has it; high < divisor, so it cannot trap.
    __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "r"(b.significand));
#else
    const U128 dividend = (static_cast<U128>(high) << 64) | low;
    quotient = static_cast<std::uint64_t>(dividend / b.significand);
    remainder = static_cast<std::uint64_t>(dividend % b.significand);
#endif
    // remainder / divisor as a tail fraction: only its comparison with 1/2 matters.
    const U128 twice = static_cast<U128>(remainder) * 2;
    std::uint64_t tail = 0;
    if (twice > b.significand) {
        tail = ~std::uint64_t{0};
    } else if (twice == b.significand) {
        tail = std::uint64_t{1} << 63;
    } else if (remainder != 0) {
        tail = 1;
    }
    return extended_detail::Round(quotient, tail, exponent, negative);
}

// The nearest whole number, ties to even (rint in the default rounding mode).
constexpr Extended Round_To_Integer(const Extended& x) {
    if (x.significand == 0 || x.exponent >= 63) return x;
    if (x.exponent < -1) return {0, 0, x.negative};  // below 1/2
    const int shift = 63 - x.exponent;               // 1 to 64 fraction bits
    std::uint64_t whole = shift == 64 ? 0 : x.significand >> shift;
    const std::uint64_t fraction = x.significand << (64 - shift);
    whole += extended_detail::Rounds_Up(fraction, whole);  // below 2^63 + 1
    Extended result = Extended_Of_Integer(whole);
    result.negative = x.negative;
    return result;
}

// |x| rounded to the nearest whole number, ties to even, as an integer; |x| < 2^64.
// The magnitude of Round_To_Integer(x), without renormalising.
constexpr std::uint64_t Round_To_Whole_Magnitude(const Extended& x) {
    if (x.significand == 0 || x.exponent < -1) return 0;
    if (x.exponent >= 63) return x.significand;
    const int shift = 63 - x.exponent;  // 1 to 64 fraction bits
    std::uint64_t whole = shift == 64 ? 0 : x.significand >> shift;
    const std::uint64_t fraction = x.significand << (64 - shift);
    return whole + extended_detail::Rounds_Up(fraction, whole);
}

}  // namespace vantrel
