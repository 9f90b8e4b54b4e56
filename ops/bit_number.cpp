/*
 * Reads a bit number by trimming blanks, taking off one sign, checking the digits and then the
 * range; a refusal leaves bit unset and fills reason.
 */
#include "ops/bit_number.h"

#include <algorithm>

#include "core/text_scan.h"

namespace vantrel {

Bit_Number_Reading Read_Bit_Number(std::string_view text) {
    const std::string_view number = Trim_Blanks(text);
    if (number.empty()) return {std::nullopt, "Type a bit number from 0 to 31."};
    const bool negative = number.front() == '-';
    const std::string_view digits = negative || number.front() == '+' ? number.substr(1) : number;
    if (!Only_Digits(digits))
        return {std::nullopt, std::string(number) + " is not a number: type 0 to 31."};
    // Leading zeros are fine; past two significant digits it is out of range anyway.
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    // The 100 just stands for too large and keeps long input away from stoi. The "0" in front lets
    // "000", whose significant part is empty, read as 0.
    const int value = significant.size() > 2 ? 100 : std::stoi("0" + std::string(significant));
    // "-0" passes as bit 0; "-5" is refused.
    if (value > 31 || (negative && value != 0))
        return {std::nullopt, std::string(number) + " is out of range: a bit number is 0 to 31."};
    return {value, {}};
}

}  // namespace vantrel
