// A non-negative integer of any size, just enough arithmetic for exact
// decimals and correct rounding: the values of singles, typed decimals and
// the exact results of the float commands never pass through a double.
//
//   Big_Unsigned(5).Multiply_Power_Of_Five(3).Decimal()  -> "625"
//   Big_Unsigned(1).Shift_Left(100).Bit_Length()         -> 101
//   Big_Unsigned(1000).Divide(Big_Unsigned(7))           -> remainder 6, value 142
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {

class Big_Unsigned {
  public:
    Big_Unsigned() = default;
    explicit Big_Unsigned(std::uint64_t value);

    bool Is_Zero() const { return limbs_.empty(); }
    int Bit_Length() const;
    // The low 64 bits.
    std::uint64_t Low_Bits() const;

    Big_Unsigned& Multiply_Small(std::uint32_t factor);
    Big_Unsigned& Add_Small(std::uint32_t addend);
    Big_Unsigned& Multiply_Power_Of_Five(int n);
    Big_Unsigned& Multiply_Power_Of_Ten(int n);
    Big_Unsigned& Shift_Left(int bits);
    // floor(*this / 2).
    Big_Unsigned& Halve();
    Big_Unsigned& Add(const Big_Unsigned& other);
    // Requires *this >= other.
    Big_Unsigned& Subtract(const Big_Unsigned& other);
    // Divides in place and returns the remainder; divisor > 0.
    std::uint32_t Divide_Small(std::uint32_t divisor);
    // Divides in place by a number of any size and returns the remainder; divisor > 0.
    // Long division a limb at a time: work grows with the product of the two lengths.
    Big_Unsigned Divide(const Big_Unsigned& divisor);

    // Plain decimal digits, "0" for zero. A long number is split by a few big
    // divisions by powers of ten, never one division per digit.
    std::string Decimal() const;

    friend std::strong_ordering operator<=>(const Big_Unsigned& a, const Big_Unsigned& b);
    friend bool operator==(const Big_Unsigned& a, const Big_Unsigned& b) = default;

  private:
    void Trim();
    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

// floor(numerator / denominator) when it is below 2^64; numerator keeps the remainder.
std::uint64_t Divide_Into(Big_Unsigned& numerator, const Big_Unsigned& denominator);

}  // namespace vantrel
