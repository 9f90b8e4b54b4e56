// The report's decimal steps for any extended value, in the portable extended
// arithmetic of core/extended.h: every scaling by the three power-of-ten
// tables, every rounding taken one at a time. The slow, general counterpart
// of the single-only fast path in core/float_string.cpp, for the tests.
//
//   Float_To_Decimal(Extended_Of_Single(0x3F800000), 15) -> exponent 1, digits "1"
//   Float_To_Decimal(Extended_Of_Single(0x7F7FFFFF), 15) -> 39, "340282346638529"
//   Scale_By_Power_Of_Ten(x, 62) == Multiply(Multiply(x, kPowers_Of_Ten_Fine[30]),
//                                            kPowers_Of_Ten_Middle[1])
#pragma once

#include "core/extended.h"
#include "core/float_string.h"

namespace vantrel {

// The extended values nearest to 10^(32j) for j = 0..15 and 10^(512j) for
// j = 0..9; 10^k for k = 0..31 is the product's kPowers_Of_Ten_Fine.
extern const Extended kPowers_Of_Ten_Middle[16];
extern const Extended kPowers_Of_Ten_Coarse[10];

// x * 10^n, every product or quotient rounded to extended.
Extended Scale_By_Power_Of_Ten(const Extended& x, int n);

// value: non-zero, within the extended range.
// precision: 1 to 16 (the report asks for 15).
Float_Decimal Float_To_Decimal(const Extended& value, int precision);

}  // namespace vantrel
