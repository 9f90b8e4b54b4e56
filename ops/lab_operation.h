// The two-operand lab: x + y, x - y, x * y, x / y and x * y + z on singles,
// with the exact real result, its one rounding to nearest (ties to even),
// the error in ULPs and the IEEE 754 flags, all decided by exact integer
// arithmetic: the same bits and flags on every platform.
//
//   Run_Lab(Add, 0x3E99999A (0.3), 0x3F19999A (0.6)) -> 0x3F666667, no flags,
//        exact 15099495/16777216, direction exact, error_ulps "0"
//   Run_Lab(Add, 0x4B800000 (2^24), 0x3F800000 (1))  -> 0x4B800000, inexact,
//        exact 16777217/1, direction down, error_ulps "-0.5" (a tie, to even)
//   Run_Lab(Divide, 0x3F800000 (1), 0x00000000)      -> 0x7F800000, divide_by_zero,
//        no exact fraction (an infinity by rule), direction exact
//   Run_Lab(Divide, 0x00000000, 0x00000000)          -> 0x7FC00000, invalid
//
// IEEE 754's default results are results here, nothing fails. The NaN rule:
// with a NaN operand the result is the first NaN of x, y, z, made quiet (its
// sign and the rest of its payload kept); an invalid operation on other
// operands gives the default NaN 0x7FC00000. A signalling NaN operand raises
// invalid, a quiet one nothing (so 0 * inf + a quiet NaN raises nothing).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/big_unsigned.h"

namespace vantrel {

enum class Lab_Operation { Add, Subtract, Multiply, Divide, Fused_Multiply_Add };

// "add", "sub", "mul", "div", "fma": the names of vantrel-report --apply.
std::string_view Lab_Operation_Name(Lab_Operation operation);
std::optional<Lab_Operation> Find_Lab_Operation(std::string_view name);
// Two operands after x, or one.
constexpr int Lab_Operand_Count(Lab_Operation operation) {
    return operation == Lab_Operation::Fused_Multiply_Add ? 2 : 1;
}

// (negative ? -1 : 1) * numerator / denominator in lowest terms; denominator > 0.
// A zero is 0/1 and not negative (the rounded word keeps the sign of zero).
struct Exact_Fraction {
    bool negative = false;
    Big_Unsigned numerator;
    Big_Unsigned denominator{1};

    bool Is_Zero() const { return numerator.Is_Zero(); }
};

enum class Rounding_Direction { Up, Down, Exact };  // up: toward +inf

struct Lab_Result {
    std::uint32_t word = 0;  // the rounded single, an infinity or a NaN
    unsigned flags = 0;      // Float_Flag bits (ops/float_flags.h)
    // The exact real result; none when the result is an infinity or a NaN by rule.
    std::optional<Exact_Fraction> exact;
    std::optional<Rounding_Direction> direction;  // none for a NaN
    // Rounded minus exact, and that in ULPs of the result rounded to 6 decimal
    // places ("0.5", "-0.333333"); none for an infinite or NaN result.
    std::optional<Exact_Fraction> error;
    std::optional<std::string> error_ulps;
    // + and - of two finite non-zero values: leading bits cancelled (the larger
    // operand's exponent minus the exact result's, at least 0); all_cancelled
    // when the exact result is zero (cancelled_bits is then none).
    std::optional<int> cancelled_bits;
    bool all_cancelled = false;
};

// z is read only by Fused_Multiply_Add (x * y + z, one rounding).
Lab_Result Run_Lab(Lab_Operation operation, std::uint32_t x, std::uint32_t y, std::uint32_t z = 0);

// One step of the lab as it ran: operands (z only for fused multiply-add) and result.
struct Lab_Trace {
    Lab_Operation operation = Lab_Operation::Add;
    std::uint32_t x = 0, y = 0, z = 0;
    Lab_Result result;
};

Lab_Trace Run_Lab_Traced(Lab_Operation operation, std::uint32_t x, std::uint32_t y,
                         std::uint32_t z = 0);

// The step as the details trace shows it:
// "add 4B800000 3F800000 -> 4B800000  flags: inexact".
std::string Lab_Trace_Text(const Lab_Trace& trace);

}  // namespace vantrel
