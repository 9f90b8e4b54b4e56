/*
 * Converts between a 32-bit word and 32 captions, going back to the store's text on each read.
 */
#include "core/bit_strip.h"

#include <cassert>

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

bool Bit_Strip::Bit_Is_One(std::int32_t n) const {
    // Checked before the store is asked, whose cell numbers run only from 0 to 31.
    if (n < 0 || n > 31) return false;
    return cells_.Caption(n) == "1";
}

void Bit_Strip::Toggle_Bit(int n) {
    assert(n >= 0 && n < 32);
    cells_.Set_Caption(n, Choose_Text(cells_.Caption(n) == "0", "1", "0"));
}

}  // namespace vantrel
