/*
 * Appends integers to a string as decimal or hexadecimal text, collecting digits lowest first in a
 * local buffer and then copying them out in reverse.
 */
#include "core/number_texts.h"

namespace vantrel {

void Append_Decimal(std::string& out, std::int64_t value) {
    // Negate in unsigned arithmetic so INT64_MIN has a magnitude too.
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        out.push_back('-');
        magnitude = 0 - magnitude;
    }
    char digits[20];
    int count = 0;
    // The body runs once even for zero, which yields "0"; the largest magnitude, 2^63, takes 19
    // digits.
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (count > 0) out.push_back(digits[--count]);
}

// digits is a minimum width: 0x1F with 4 gives "001F", while a longer value is written whole.
void Append_Hex(std::string& out, std::uint64_t value, int digits) {
    static constexpr char kHex_Digits[] = "0123456789ABCDEF";
    char text[16];
    int count = 0;
    do {
        text[count++] = kHex_Digits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    for (int pad = count; pad < digits; ++pad) out.push_back('0');
    while (count > 0) out.push_back(text[--count]);
}

std::string Hex_String(std::uint64_t value, int digits) {
    std::string text;
    Append_Hex(text, value, digits);
    return text;
}

}  // namespace vantrel
