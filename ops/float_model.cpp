#include "ops/float_model.h"

#include <cfenv>
#include <cmath>

namespace vantrel {

namespace {
constexpr int kFailures = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void Establish_Float_Settings() {
    // glibc's default environment: x87 at 64-bit precision, round to nearest,
    // every exception masked, every flag clear; the same for SSE.
    std::fesetenv(FE_DFL_ENV);
}

bool Run_Float_Operation(Bit_Strip& strip, Float_Function compute) {
    std::feclearexcept(FE_ALL_EXCEPT);
    // volatile keeps GCC from narrowing the work to SSE (where a signalling
    // NaN does not signal) and from sinking the rounding store past the test.
    volatile long double x = strip.Get_Float();
    volatile long double result = compute(x);
    volatile float single = result;
    const bool failed = std::fetestexcept(kFailures) != 0;
    Establish_Float_Settings();
    if (failed) return false;
    strip.Set_Float(single);
    return true;
}

void Run_Float_Preset(Bit_Strip& strip, long double value) {
    volatile float single = value;
    Establish_Float_Settings();
    strip.Set_Float(single);
}

long double Exp_Extended(long double x) {
    if (std::isnan(x)) return x;  // a quiet NaN passes with its payload
    constexpr long double kLog2_E = 1.4426950408889634073599246810018921L;
    const long double t = x * kLog2_E;
    const long double n = rintl(t);
    const long double f = t - n;  // |f| <= 1/2; NaN with FE_INVALID for t = +-inf
    // Beyond +-40000 the result over- or underflows the extended range anyway.
    const long double clamped = std::fmin(std::fmax(n, -40000.0L), 40000.0L);
    return std::scalbn(std::exp2(f), static_cast<int>(clamped));
}

long double Ln_Extended(long double x) {
    if (std::isnan(x)) return x;
    return std::log(x);
}

}  // namespace vantrel
