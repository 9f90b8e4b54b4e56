/*
 * Reads one 32-bit word as a single and derives its texts with integer operations on the bits.
 * Details_Of fills a Word_Details, calling the neighbour and hex-float functions here, and
 * Details_Lines then lays that struct out as captioned lines. NaNs, infinities, zeros and
 * denormals branch off wherever the general bit arithmetic would not hold for them.
 */
#include "core/word_details.h"

#include "core/dyadic_digits.h"
#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/report.h"
#include "core/shortest_decimal.h"

namespace vantrel {

// Singles are sign and magnitude, so adding 1 to the word moves away from zero and subtracting 1
// moves toward it. The special words must go first: +inf plus 1 would be a NaN, and 0x80000000
// minus 1 is 0x7FFFFFFF, also a NaN. Both zeros step to 0x00000001.
std::optional<std::uint32_t> Next_Up(std::uint32_t word) {
    if (Is_Nan_Word(word)) return std::nullopt;
    if (word == 0x7F800000u) return word;
    if (word == 0x80000000u) return 0x00000001u;
    return (word >> 31) != 0 ? word - 1 : word + 1;
}

// Mirror of Next_Up: -inf stays put, and both zeros step to 0x80000001, the negative denormal
// nearest zero.
std::optional<std::uint32_t> Next_Down(std::uint32_t word) {
    if (Is_Nan_Word(word)) return std::nullopt;
    if (word == 0xFF800000u) return word;
    if (word == 0x00000000u) return 0x80000001u;
    return (word >> 31) != 0 ? word + 1 : word - 1;
}

std::string Hex_Float_Literal(std::uint32_t word) {
    const std::string sign = (word >> 31) != 0 ? "-" : "";
    if (Is_Nan_Word(word)) return "NAN";
    if (Is_Infinity_Word(word)) return sign + "INFINITY";
    std::uint32_t fraction = word & 0x7FFFFF;
    int exponent = static_cast<int>((word >> 23) & 0xFF) - 127;
    if (exponent == -127) {
        // Zero has to leave here, as the loop below would never find a leading one.
        if (fraction == 0) return sign + "0x0p+0f";
        // A denormal single is a normal double: shift its leading one into place.
        exponent = -126;
        // Each shift doubles the fraction, so the exponent drops by one to keep the value:
        // 0x00000001 takes 23 shifts and ends as 0x1p-149f.
        while ((fraction & 0x800000) == 0) {
            fraction <<= 1;
            --exponent;
        }
        fraction &= 0x7FFFFF;
    }
    std::string text = sign + "0x1";
    if (fraction != 0) {
        // The 23 fraction bits gain a zero at the right to fill whole hex digits: 0x4CCCCD becomes
        // 0x99999A.
        std::string hex = Hex_String(fraction << 1, 6);  // 24 bits, six hex digits
        while (hex.back() == '0') hex.pop_back();
        for (char& c : hex) c = static_cast<char>(c >= 'A' ? c - 'A' + 'a' : c);
        text += "." + hex;
    }
    text += exponent < 0 ? "p-" : "p+";
    return text + std::to_string(exponent < 0 ? -exponent : exponent) + "f";
}

Word_Details Details_Of(std::uint32_t word) {
    Word_Details details;
    details.word = word;
    details.exact = Exact_Single_Text(word);
    details.shortest = Shortest_Decimal(word);
    details.next_up = Next_Up(word);
    details.next_down = Next_Down(word);
    if (Is_Finite_Word(word)) {
        // The gap from |x| to the next single of larger magnitude.
        const std::uint32_t field = (word >> 23) & 0xFF;
        // The exponent is field - 127 - 23: 1.0 has field 127, giving 2^-23. Denormals share the
        // spacing of field 1, 2^-149.
        details.ulp = Dyadic_Text(false, 1, static_cast<int>(field == 0 ? 1 : field) - 150);
    }
    details.half_high = Exact_Half_Text(static_cast<std::uint16_t>(word >> 16));
    details.half_low = Exact_Half_Text(static_cast<std::uint16_t>(word & 0xFFFF));
    // A bfloat16 is the upper half of a single, so clearing the low half gives its value exactly.
    details.bfloat16 = Exact_Single_Text(word & 0xFFFF0000u);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) details.bytes_in_memory += ' ';
        // Shifting takes the lowest byte first, whatever the byte order of the host.
        details.bytes_in_memory += Hex_String((word >> (8 * i)) & 0xFF, 2);
    }
    details.c_unsigned = "0x" + Hex_String(word, 8) + "u";
    details.c_hex_float = Hex_Float_Literal(word);
    if (Is_Nan_Word(word)) {
        details.c_decimal = "NAN";
    } else if (Is_Infinity_Word(word)) {
        details.c_decimal = details.c_hex_float;
    } else {
        // "100" alone would be an int: a float literal needs a point or an exponent.
        details.c_decimal = details.shortest;
        // "100" becomes "100.0f", while a text with an exponent takes only the "f".
        if (details.c_decimal.find_first_of(".e") == std::string::npos) details.c_decimal += ".0";
        details.c_decimal += "f";
    }
    return details;
}

std::vector<std::string> Details_Lines(const Word_Details& details) {
    std::vector<std::string> lines;
    auto add = [&](std::string_view caption, const std::string& value) {
        std::string line;
        Add_Line(line, caption, value);
        lines.push_back(std::move(line));
    };
    auto neighbour = [](const std::optional<std::uint32_t>& word) {
        if (!word) return std::string("none (NaN)");
        return Hex_String(*word, 8) + "  " + Shortest_Decimal(*word);
    };
    add("Exact Value", details.exact);
    add("Shortest Decimal", details.shortest);
    add("Next Up", neighbour(details.next_up));
    add("Next Down", neighbour(details.next_down));
    add("ULP", details.ulp ? *details.ulp : std::string("none (not finite)"));
    add("High Half as binary16", details.half_high);
    add("Low Half as binary16", details.half_low);
    add("High Half as bfloat16", details.bfloat16);
    add("Bytes in Memory (LE)", details.bytes_in_memory);
    add("C Literals", details.c_unsigned + "  " + details.c_hex_float + "  " + details.c_decimal);
    return lines;
}

}  // namespace vantrel
