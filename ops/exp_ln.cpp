#include "ops/exp_ln.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/float_bits.h"
#include "ops/double_double.h"

namespace vantrel {

namespace {

using double_double_detail::Quick_Two_Sum;
using double_double_detail::Two_Sum;

constexpr Double_Double kLn2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
// log2(e) rounded to extended, as the x87 constant.
constexpr Extended kLog2_E = {0xB8AA3B295C17F0BC, 0, false};

// 2^k as a double, for k in the normal range.
constexpr double Power_Of_Two(int k) {
    return Double_Of_Bits(static_cast<std::uint64_t>(k + 1023) << 52);
}

// 1/k! as double-double, k = 0..17 (k! below 2^53: exact).
constexpr auto kInverse_Factorials = [] {
    std::array<Double_Double, 18> table{};
    double factorial = 1;
    for (int k = 0; k < 18; ++k) {
        if (k > 1) factorial *= k;
        table[k] = Divide(1.0, factorial);
    }
    return table;
}();

// 1/k for the odd k of the atanh series, in double.
constexpr auto kInverse_Odd = [] {
    std::array<double, 34> table{};
    for (int k = 1; k < 34; k += 2) table[k] = 1.0 / k;
    return table;
}();

// The nearest extended value to hi + lo (|lo| at most half an ulp of hi, hi normal).
Extended Round_To_Extended(const Double_Double& v) {
    using U128 = extended_detail::U128;
    if (v.hi == 0) return {};
    const std::uint64_t bits = Bits_Of_Double(v.hi);
    const bool negative = (bits >> 63) != 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
    const std::uint64_t hi_significand = (bits & 0xFFFFFFFFFFFFF) | (std::uint64_t{1} << 52);
    // In units of 2^(exponent - 114): hi's significand sits at bits 62..114 and
    // lo, at most 2^61 units, adds a signed whole part and a fraction (the sticky bit).
    const double lo_units = (negative ? -v.lo : v.lo) * Power_Of_Two(114 - exponent);
    const double lo_whole = std::floor(lo_units);
    const bool sticky = lo_units != lo_whole;
    const U128 sum = (static_cast<U128>(hi_significand) << 62) +
                     static_cast<U128>(static_cast<std::int64_t>(lo_whole));
    const int top = 127 - (static_cast<std::uint64_t>(sum >> 64) != 0
                               ? std::countl_zero(static_cast<std::uint64_t>(sum >> 64))
                               : 64);
    const int dropped = top - 63;  // 50 to 52
    auto significand = static_cast<std::uint64_t>(sum >> dropped);
    const std::uint64_t rest =
        static_cast<std::uint64_t>(sum) & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    const int result_exponent = exponent - 114 + top;
    if (rest > half || (rest == half && (sticky || (significand & 1) != 0))) {
        if (++significand == 0) return {std::uint64_t{1} << 63, result_exponent + 1, negative};
    }
    return {significand, result_exponent, negative};
}

// The exact value of an extended number of magnitude below 2^1024 as hi + lo.
Double_Double Double_Double_Of(const Extended& x) {
    const double scale = Power_Of_Two(x.exponent - 63);
    const double hi = static_cast<double>(x.significand & ~std::uint64_t{0x7FF}) * scale;
    const double lo = static_cast<double>(x.significand & 0x7FF) * scale;
    return x.negative ? Double_Double{-hi, -lo} : Double_Double{hi, lo};
}

// e^a for |a| <= 0.35: Taylor terms to a^6 in double-double, the rest (each
// below 2^-71 of the sum after rounding) in double.
Double_Double Exp_Near_Zero(const Double_Double& a) {
    double tail = 0;
    for (int k = 17; k >= 7; --k)
        tail = (tail + kInverse_Factorials[k].hi) * a.hi;  // a^18/18! < 2^-80
    Double_Double sum = {tail, 0};
    for (int k = 6; k >= 1; --k) sum = (sum + kInverse_Factorials[k]) * a;
    return sum + Double_Double{1, 0};
}

}  // namespace

Extended Exp_Extended(float x) {
    const Extended t = Multiply(Extended_Of_Single(Bits_Of_Single(x)), kLog2_E);
    if (t.significand != 0 && t.exponent >= 10) {
        return {std::uint64_t{1} << 63, t.negative ? -1024 : 1024, false};
    }
    const Extended n = Round_To_Integer(t);
    const double whole = Double_Double_Of(n).hi;  // |n| <= 1024, exact
    // f = t - n, exactly: t's high part minus n is exact (both within 1/2 of each other).
    const Double_Double t_parts = Double_Double_Of(t);
    const Double_Double f = Two_Sum(t_parts.hi - whole, t_parts.lo);
    Extended power = Round_To_Extended(Exp_Near_Zero(f * kLn2));
    power.exponent += static_cast<std::int32_t>(whole);
    return power;
}

Extended Ln_Extended(float x) {
    const Extended value = Extended_Of_Single(Bits_Of_Single(x));
    // x = m * 2^e with m in [sqrt(1/2), sqrt(2)): m is the significand over 2^63.
    int e = value.exponent;
    double m = static_cast<double>(value.significand >> 40) * 0x1p-23;  // 24 bits: exact
    if (m > 1.4142135623730951) {
        m *= 0.5;
        ++e;
    }
    // ln m = 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1)/(m + 1), s^2 <= 0.0295.
    const Double_Double s = Divide(m - 1.0, m + 1.0);
    const Double_Double z = s * s;
    double tail = 0;
    for (int k = 33; k >= 7; k -= 2) tail = tail * z.hi + kInverse_Odd[k];  // z^14/35 < 2^-75
    constexpr Double_Double kFifth = Divide(1.0, 5.0), kThird = Divide(1.0, 3.0);
    Double_Double series = Double_Double{tail, 0} * z + kFifth;
    series = series * z + kThird;
    series = series * z + Double_Double{1, 0};
    const Double_Double ln_m = Double_Double{2 * s.hi, 2 * s.lo} * series;
    const Double_Double result = Double_Double{static_cast<double>(e), 0} * kLn2 + ln_m;
    return Round_To_Extended(result);
}

}  // namespace vantrel
