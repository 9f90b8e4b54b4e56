/*
 * Explains a 32-bit word as a single, from its bits to its exact value, as lines of text.
 * Add_Encoding_Steps splits the word into sign, exponent field and fraction, and the exponent
 * field picks the path. 255 goes to Add_Special and ends there, and 0 leads to a signed zero,
 * which also ends early, or to a denormal. Other fields give a normal number, and only finite
 * values other than zero reach the last line with the decimal text.
 */
#include "model/encoding_steps.h"

#include <string>

#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "model/rounding_walk.h"

namespace vantrel::model {

namespace {

// Expects a word whose exponent field is 255 and does not check it.
void Add_Special(std::uint32_t word, const std::string& sign_word, Step_Lines& lines) {
    const std::uint32_t fraction = word & 0x7FFFFFu;
    lines.Add("Exponent field 1111 1111 (255): infinity or NaN.");
    if (fraction == 0) {
        lines.Add("Fraction bits all 0: " + sign_word +
                  " infinity, the result of an overflow or of a division "
                  "of a non-zero number by zero.");
        return;
    }
    // The top fraction bit marks a quiet NaN and the 22 below it are the payload: 7FC00001 is
    // quiet with payload 1.
    const bool quiet = (fraction & 0x400000u) != 0;
    const std::uint32_t payload = fraction & 0x3FFFFFu;
    lines.Add(std::string("Fraction bits not all 0: a NaN (not a number). ") +
              "Its first fraction bit is " + (quiet ? "1" : "0") + ": " +
              (quiet ? "a quiet NaN, which passes through operations."
                     : "a signalling NaN; any operation on it is invalid."));
    lines.Add("Payload (the other 22 bits): " + Fours(Bits_Of(payload, 22)) + " = " +
              std::to_string(payload) + ".");
    lines.Add("A NaN has no value; its sign bit means nothing.");
}

}  // namespace

void Add_Encoding_Steps(std::uint32_t word, Step_Lines& lines) {
    const bool negative = (word >> 31) != 0;
    // The shift binds tighter than &, so the sign bit is shifted down first and then masked away.
    const unsigned field = word >> 23 & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFFu;
    const std::string sign = negative ? "-" : "";
    const std::string s_bit = negative ? "1" : "0";
    lines.Add("Word " + Hex_String(word, 8) + " = " + Fours(Bits_Of(word, 32)));
    lines.Add("Fields (sign | exponent | fraction):");
    lines.Add("  " + Field_Bits(word));
    lines.Add(std::string("Sign bit ") + (negative ? "1: negative." : "0: positive."));
    if (field == 0xFF) {
        Add_Special(word, negative ? "minus" : "plus", lines);
        return;
    }
    const std::string fraction_bits = Fours(Bits_Of(fraction, 23));
    if (field == 0) {
        lines.Add("Exponent field 0000 0000: no hidden bit, the exponent is -126.");
        if (fraction == 0) {
            lines.Add("Fraction bits all 0: the value is " + std::string(negative ? "-" : "+") +
                      "0, a signed zero.");
            lines.Add("+0 and -0 compare equal; 1/x tells them apart.");
            return;
        }
        lines.Add("Fraction bits not all 0: a denormal, 0.f * 2^-126.");
        lines.Add("Significand 0." + fraction_bits + " = " + std::to_string(fraction) + " / 2^23");
        lines.Add("value = (-1)^s * 0.f * 2^-126 = (-1)^" + s_bit + " * " +
                  std::to_string(fraction) + " / 2^23 * 2^-126");
        // The fraction counts steps of 2^-23 * 2^-126 = 2^-149, with no hidden bit added.
        lines.Add("      = " + sign + std::to_string(fraction) + " * 2^-149");
    } else {
        const int exponent = static_cast<int>(field) - 127;
        lines.Add("Exponent field " + Fours(Bits_Of(field, 8)) + " = " + std::to_string(field) +
                  "; " + std::to_string(field) + " - 127 = " + std::to_string(exponent) +
                  ", the true exponent.");
        lines.Add("Hidden bit 1 (the exponent field is not 0), fraction bits");
        lines.Add("  " + fraction_bits);
        // Sets bit 23, the hidden bit, which the fraction mask left clear; the significand is thus
        // at least 2^23 = 8388608.
        const std::uint32_t significand = fraction | 0x800000u;
        lines.Add("Significand 1." + fraction_bits + " = " + std::to_string(significand) +
                  " / 2^23");
        lines.Add("value = (-1)^s * 1.f * 2^e = (-1)^" + s_bit + " * " +
                  std::to_string(significand) + " / 2^23 * " + Power_Of_Two(exponent));
        // The division by 2^23 moves into the exponent. 3DCCCCCD has field 123, so exponent -4 and
        // 13421773 * 2^-27.
        lines.Add("      = " + sign + std::to_string(significand) + " * " +
                  Power_Of_Two(exponent - 23));
    }
    lines.Add_Wrapped("      = ", Exact_Single_Text(word));
}

}  // namespace vantrel::model
