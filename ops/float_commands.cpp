#include "ops/float_commands.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "ops/float_model.h"
#include "ops/integer_commands.h"

namespace vantrel {

bool Float_Set_Zero(Bit_Strip& strip) {
    return Set_Word(strip, 0x00000000);
}
bool Float_Set_One(Bit_Strip& strip) {
    return Set_Word(strip, 0x3F800000);
}
bool Float_Set_Tenth(Bit_Strip& strip) {
    return Set_Word(strip, 0x3DCCCCCD);
}
bool Float_Set_Pi(Bit_Strip& strip) {
    return Set_Word(strip, 0x40490FDB);
}

bool Float_Set_Phi(Bit_Strip& strip) {
    Run_Float_Preset(strip, (std::sqrt(5.0L) + 1.0L) / 2.0L);  // 0x3FCF1BBD
    return true;
}

bool Float_Set_E(Bit_Strip& strip) {
    Run_Float_Preset(strip, Exp_Extended(1.0L));  // 0x402DF854, as e^x of 1.0
    return true;
}

bool Float_Plus1(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x + 1.0L; });
}
bool Float_Minus1(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x - 1.0L; });
}
bool Float_Times10(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x * 10.0L; });
}
bool Float_Divide10(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x / 10.0L; });
}
bool Float_Times2(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x * 2.0L; });
}
bool Float_Divide2(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x / 2.0L; });
}
bool Float_Negate(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return -x; });
}
bool Float_Square_Root(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return std::sqrt(x); });
}
bool Float_Square(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return x * x; });
}
bool Float_Invert(Bit_Strip& strip) {
    return Run_Float_Operation(strip, [](long double x) { return 1.0L / x; });
}
bool Float_Exp(Bit_Strip& strip) {
    return Run_Float_Operation(strip, Exp_Extended);
}
bool Float_Ln(Bit_Strip& strip) {
    return Run_Float_Operation(strip, Ln_Extended);
}

}  // namespace vantrel
