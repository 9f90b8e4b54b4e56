#include "core/bit_strip.h"

#include <bit>

namespace vantrel {

void Bit_Strip::Set_Integer(std::uint32_t value) {
    for (int n = 0; n < 32; ++n) {
        cells_.Set_Caption(n, Choose_Text((value & 1u) != 0, "1", "0"));
        value >>= 1;
    }
}

std::uint32_t Bit_Strip::Get_Integer() const {
    std::uint32_t result = 0;
    std::uint32_t mask = 1;
    for (int n = 0; n < 32; ++n) {
        if (cells_.Caption(n) == "1") result |= mask;
        mask <<= 1;
    }
    return result;
}

void Bit_Strip::Set_Float(float value) {
    Set_Integer(std::bit_cast<std::uint32_t>(value));
}

long double Bit_Strip::Get_Float() const {
    // The volatile single forces a real x87 load (flds), which is exact for every
    // class and signals FE_INVALID for a signalling NaN.
    volatile float single = std::bit_cast<float>(Get_Integer());
    volatile long double widened = single;
    return widened;
}

bool Bit_Strip::Bit_Is_One(std::int32_t n) const {
    if (n < 0 || n > 31) return false;
    return cells_.Caption(n) == "1";
}

void Bit_Strip::Toggle_Bit(int n) {
    cells_.Set_Caption(n, Choose_Text(cells_.Caption(n) == "0", "1", "0"));
}

}  // namespace vantrel
