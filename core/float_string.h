// The single-precision value of the report as text: at most 15 significant
// digits, computed by fixed steps in the 80-bit extended format (done in
// software, core/extended.h, so that every platform gives the same text).
//
//   0x3DCCCCCD (0.1f)      -> "0.100000001490116"
//   0x7F7FFFFF (FLT_MAX)   -> "3.40282346638529E38"
//   0x38D1B717             -> "9.99999974737875E-5"
//   0x399B58EE             -> "0.000296301615890116"  (double rounding, on purpose)
//
// The last digit follows the roundings of the steps, not a single correct
// rounding of the exact value; a general-purpose formatter is no substitute.
#pragma once

#include <cstdint>
#include <string>

#include "core/extended.h"

namespace vantrel {

// 0.d1 d2 ... dk x 10^exponent, k = count; the digits have no leading and no
// trailing '0'. The buffer has room to spare, so that the text layout can copy
// it in fixed-size blocks.
struct Float_Decimal {
    int exponent = 0;
    bool negative = false;
    int count = 0;
    char digits[32] = {};
};

// The extended values nearest to 10^k for k = 0..31, and to 10^32: the
// steps that scale a single to 18 digits.
extern const Extended kPowers_Of_Ten_Fine[32];
extern const Extended kTen_To_The_32;

// The single widened exactly. "0", "INF", "-INF", "NAN" for the special
// classes; else the general format.
std::string Float_String(float value);
void Append_Float_String(std::string& out, float value, char separator);

}  // namespace vantrel
