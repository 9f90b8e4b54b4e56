// The exact decimal digits of a small dyadic number, significand * 2^exponent,
// on a fixed array of limbs: the exact texts of a single, its halves and its
// gap, and the read-back bounds of the shortest decimal, with no allocation.
//
//   Dyadic_Digits(5, -2)     -> digits "125", fraction_digits 2   (1.25)
//   Dyadic_Digits(3, 4)      -> digits "48",  fraction_digits 0
//   Dyadic_Digits(0, -7)     -> digits "0",   fraction_digits 7
//   Dyadic_Text(true, 1, -1) -> "-0.5"        (Plain_Text's form)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// significand < 2^32 and |exponent| <= kDyadic_Exponent_Limit: a single's
// value needs exponents -151 to 104 (its bounds one or two below).
constexpr int kDyadic_Exponent_Limit = 160;

struct Dyadic_Digits_Result {
    static constexpr int kCapacity = 128;  // 32 + 160 * log2(5) bits hold at most 123 digits
    char digits[kCapacity];                // most significant first, no leading zero
    int count = 0;                         // at least one: zero is "0"
    int fraction_digits = 0;               // max(0, -exponent)

    std::string_view View() const { return {digits, static_cast<std::size_t>(count)}; }
};

Dyadic_Digits_Result Dyadic_Digits(std::uint32_t significand, int exponent);

// Plain notation of (negative ? -1 : 1) * significand * 2^exponent, as
// Plain_Text writes it: no trailing fraction zeros, "-0" for a negative zero.
void Append_Dyadic_Text(std::string& out, bool negative, std::uint32_t significand, int exponent);
std::string Dyadic_Text(bool negative, std::uint32_t significand, int exponent);

}  // namespace vantrel
