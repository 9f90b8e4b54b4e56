// e^x and ln x of a single, as the x87 computes them before the rounding to
// single: accurate to far better than an ulp of the extended format, then
// rounded to it, from IEEE basic operations only (no libm, whose results
// differ between platforms).
//
//   e^x: t = x * log2(e) rounded to extended, n = rint(t), then 2^(t - n)
//        (double-double) rounded to extended and scaled by 2^n.
//   ln x = e * ln 2 + 2 atanh((m - 1) / (m + 1)) for x = m * 2^e, m near 1.
#pragma once

#include "core/extended.h"

namespace vantrel {

// x finite. Beyond |t| = 1024 the value saturates at 2^(+-1024), which
// still overflows or vanishes in the rounding to single.
Extended Exp_Extended(float x);

// x finite and above zero.
Extended Ln_Extended(float x);

}  // namespace vantrel
