#include "core/float_settings.h"

#include <cfenv>

namespace vantrel {

void Establish_Float_Settings() {
#if defined(FE_DFL_ENV)
    std::fesetenv(FE_DFL_ENV);
#endif
#if defined(FE_TONEAREST)
    std::fesetround(FE_TONEAREST);
#endif
}

void Clear_Float_Flags() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__)
    // The program computes in SSE only (the x87 is used by nothing but the
    // tests' reference, which handles its own flags), so the six status bits
    // of MXCSR are all there is to lower. feclearexcept also stores and reloads
    // the x87 environment, which costs most of a float command's time.
    unsigned control_status = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(control_status) : : "memory");
    control_status &= ~0x3Fu;
    __asm__ volatile("ldmxcsr %0" : : "m"(control_status) : "memory");
#elif defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
    std::feclearexcept(FE_ALL_EXCEPT);
#endif
}

}  // namespace vantrel
