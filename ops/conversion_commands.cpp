/*
 * Converts the strip's word between its integer and float readings. The outcome functions work on
 * a bare word and also report inexactness; the two commands read the strip, call them and store
 * the result, or leave the strip alone on failure.
 */
#include "ops/conversion_commands.h"

#include "core/exact_decimal.h"
#include "core/single_rounding.h"

namespace vantrel {

Conversion_Outcome Integer_To_Float_Outcome(std::uint32_t word) {
    const bool negative = (word & 0x80000000u) != 0;
    const std::uint32_t magnitude = negative ? 0u - word : word;  // 0x80000000 stays 2^31
    const Rounded_Single rounded =
        Round_To_Single(negative, Big_Unsigned(magnitude), Big_Unsigned(1), 0);
    return {rounded.word, rounded.inexact};
}

Conversion_Outcome Float_To_Integer_Outcome(std::uint32_t word) {
    if (!Is_Finite_Word(word)) return {};
    const Single_Parts parts = Split_Single(word);
    // |value| = significand * 2^exponent, significand < 2^24: from 2^9 on it is beyond 2^32.
    if (parts.exponent > 8) return {};
    std::uint64_t whole = parts.significand;
    bool inexact = false;
    if (parts.exponent >= 0) {
        whole <<= parts.exponent;
    } else {
        const int dropped = -parts.exponent;
        // A shift by 64 or more is undefined for a 64-bit value, so tiny numbers become 0 here.
        if (dropped >= 64) {
            inexact = whole != 0;
            whole = 0;
        } else {
            // For -3.5 the significand 0xE00000 loses 22 bits: 3 remains, and the dropped half
            // sets inexact.
            inexact = (whole & ((std::uint64_t{1} << dropped) - 1)) != 0;
            whole >>= dropped;
        }
    }
    // The negative side reaches one further: -2^31 fits, 2^31 does not.
    const std::uint64_t limit =
        parts.negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (whole > limit) return {};
    const auto magnitude = static_cast<std::uint32_t>(whole);
    return {parts.negative ? 0u - magnitude : magnitude, inexact};
}

bool Integer_To_Float(Bit_Strip& strip) {
    strip.Set_Integer(*Integer_To_Float_Outcome(strip.Get_Integer()).word);
    return true;
}

bool Float_To_Integer(Bit_Strip& strip) {
    const Conversion_Outcome outcome = Float_To_Integer_Outcome(strip.Get_Integer());
    if (!outcome.word) return false;
    strip.Set_Integer(*outcome.word);
    return true;
}

}  // namespace vantrel
