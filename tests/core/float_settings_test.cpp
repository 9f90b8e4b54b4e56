#include "core/float_settings.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>

namespace vantrel {
namespace {

#if defined(FE_ALL_EXCEPT) && FE_ALL_EXCEPT != 0
// Double arithmetic that raises all five flags, as the float commands' can.
void Raise_Every_Flag_In_Double() {
    volatile double zero = 0, one = 1, big = DBL_MAX, tiny = DBL_MIN;
    volatile double r = zero / zero;  // invalid
    r = one / zero;                   // division by zero
    r = big * big;                    // overflow, inexact
    r = tiny * tiny;                  // underflow, inexact
    r = tiny / 4 * one;               // a denormal operand
    (void)r;
}

TEST(Float_Settings, ClearingLowersEveryFlagOfDoubleArithmetic) {
    Establish_Float_Settings();
    Raise_Every_Flag_In_Double();
    ASSERT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_ALL_EXCEPT);
    Clear_Float_Flags();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
#if defined(__x86_64__)
    unsigned control_status = 0;
    __asm__ volatile("stmxcsr %0" : "=m"(control_status));
    EXPECT_EQ(control_status & 0x3F, 0u) << std::hex << control_status;         // denormal bit too
    EXPECT_EQ(control_status & ~0x3Fu, 0x1F80u) << std::hex << control_status;  // masks, rounding
#endif
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}
#endif

#if defined(__x86_64__)
// Clearing lowers only the SSE flags, so start-up must leave the x87 clean:
// fetestexcept reads both units, and a flag left on the x87 would show after
// every command.
TEST(Float_Settings, StartUpLeavesBothUnitsWithoutFlags) {
    volatile long double zero = 0;
    volatile long double r = 1 / zero;  // x87: division by zero
    (void)r;
    Raise_Every_Flag_In_Double();
    unsigned short status = 0;
    __asm__ volatile("fnstsw %0" : "=am"(status));
    ASSERT_NE(status & 0x04, 0);
    Establish_Float_Settings();
    __asm__ volatile("fnstsw %0" : "=am"(status));
    EXPECT_EQ(status & 0x3F, 0) << std::hex << status;
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}
#endif

}  // namespace
}  // namespace vantrel
