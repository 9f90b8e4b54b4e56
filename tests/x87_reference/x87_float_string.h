// The report's value text as the x87 computes it: the extended steps in
// hardware long double, with the decimal literals as power-of-ten tables.
// An independent reference for the integer steps of core/float_string.h,
// on x86-64 only.
#pragma once

#include <cfloat>
#include <string>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "the x87 reference needs long double in the 80-bit extended format");

namespace vantrel::x87 {

// The nearest extended values to 10^k, 10^(32j) and 10^(512j), from 1eNL literals.
extern const long double kFine[32];
extern const long double kMiddle[16];
extern const long double kCoarse[10];

long double Scale_By_Power_Of_Ten(long double x, int n);
void Append_Float_String(std::string& out, long double value, char separator);

}  // namespace vantrel::x87
