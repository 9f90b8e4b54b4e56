#include "tests/x87_reference/x87_float_model.h"

#include <bit>
#include <cfenv>
#include <cmath>

namespace vantrel::x87 {

namespace {

constexpr int kFailures = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// fetestexcept and feclearexcept as glibc does them on x86-64 (the x87 status
// word and the SSE control register), without the environment round trip
// that would make the check over every word take hours. The failure flags
// are clear between operations; the others may stay raised, as they decide nothing.
int Raised() {
    unsigned short status = 0;
    unsigned mxcsr = 0;
    __asm__ volatile("fnstsw %0" : "=am"(status));
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    return (status | mxcsr) & FE_ALL_EXCEPT;
}

void Clear_Raised() {
    unsigned mxcsr = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(mxcsr));
    mxcsr &= ~static_cast<unsigned>(FE_ALL_EXCEPT);
    __asm__ volatile("fnclex\n\tldmxcsr %0" : : "m"(mxcsr));
}

// e^x as 2^(x log2 e): t = x*log2e, n = round(t), 2^(t-n) * 2^n.
// Either infinity gives t - n = inf - inf, an invalid operation.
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

long double Compute(Float_Operation operation, long double x) {
    switch (operation) {
        case Float_Operation::Plus1:
            return x + 1.0L;
        case Float_Operation::Minus1:
            return x - 1.0L;
        case Float_Operation::Times10:
            return x * 10.0L;
        case Float_Operation::Divide10:
            return x / 10.0L;
        case Float_Operation::Times2:
            return x * 2.0L;
        case Float_Operation::Divide2:
            return x / 2.0L;
        case Float_Operation::Negate:
            return -x;
        case Float_Operation::Square_Root:
            return std::sqrt(x);
        case Float_Operation::Square:
            return x * x;
        case Float_Operation::Invert:
            return 1.0L / x;
        case Float_Operation::Exp:
            return Exp_Extended(x);
        case Float_Operation::Ln:
            return Ln_Extended(x);
    }
    return x;
}

}  // namespace

Float_Outcome Operation_Outcome(Float_Operation operation, std::uint32_t word) {
    if ((Raised() & kFailures) != 0) Clear_Raised();  // left by someone else
    // volatile keeps GCC from narrowing the work to SSE (where a signalling
    // NaN does not signal) and from sinking the rounding store past the test.
    volatile float input = std::bit_cast<float>(word);
    volatile long double x = input;  // a real x87 load: a signalling NaN raises invalid
    volatile long double result = Compute(operation, x);
    volatile float single = result;
    if ((Raised() & kFailures) != 0) {
        Clear_Raised();
        return kFloat_Failure;
    }
    return {false, std::bit_cast<std::uint32_t>(static_cast<float>(single))};
}

Float_Outcome Operation_Outcome_With_Fenv(Float_Operation operation, std::uint32_t word) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile float input = std::bit_cast<float>(word);
    volatile long double x = input;
    volatile long double result = Compute(operation, x);
    volatile float single = result;
    const bool failed = std::fetestexcept(kFailures) != 0;
    std::fesetenv(FE_DFL_ENV);
    if (failed) return kFloat_Failure;
    return {false, std::bit_cast<std::uint32_t>(static_cast<float>(single))};
}

}  // namespace vantrel::x87
