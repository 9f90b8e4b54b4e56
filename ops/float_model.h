// The floating-point model of the float commands.
//
// One operation: widen the word to x87 extended, compute in long double,
// round to single once, then store the single or report failure. Failure is
// exactly the IEEE invalid, divide-by-zero or overflow flag (never a trap);
// underflow, inexact and denormal are ignored. The environment is reset to
// its start-up settings on every path.
#pragma once

#include "core/bit_strip.h"

namespace vantrel {

using Float_Function = long double (*)(long double);

// Start-up settings: 64-bit significand, round to nearest even, no traps, no flags.
void Establish_Float_Settings();

// False (and the word untouched) when widening, computing or rounding to
// single raised invalid, divide-by-zero or overflow.
bool Run_Float_Operation(Bit_Strip& strip, Float_Function compute);

// Rounds an extended value to single once and stores it; cannot fail.
void Run_Float_Preset(Bit_Strip& strip, long double value);

// e^x as 2^(x log2 e): t = x*log2e, n = round(t), 2^(t-n) * 2^n.
// Either infinity gives t - n = inf - inf, an invalid operation.
long double Exp_Extended(long double x);
// ln x; a zero is a division by zero, a negative number invalid.
long double Ln_Extended(long double x);

}  // namespace vantrel
