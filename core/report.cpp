/*
 * Packs the bits of a strip into one 32-bit word and writes what that word means as an integer, a
 * colour, characters and a single into a Report. Build_Report takes the lines in display order
 * through a local lambda that restarts the next buffer with its caption, and the helpers append
 * the value to that same string. Which lines follow the first eight depends on the exponent and
 * mantissa fields.
 */
#include "core/report.h"

#include "core/decimal_separator.h"
#include "core/float_bits.h"
#include "core/float_string.h"
#include "core/number_texts.h"

namespace vantrel {

namespace {

// Indexed directly by the byte value. Two-letter names carry a blank so that they are as wide as a
// quoted character and the ASCII columns stay aligned.
constexpr std::string_view kControl_Names[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS ", "HT ", "LF ",
    "VT ", "FF ", "CR ", "SO ", "SI ", "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM ", "SUB", "ESC", "FS ", "GS ", "RS ", "US "};

// The literal is split in two because a hex escape takes in every hex digit after it: written
// together, the 2 would become part of the escape.
constexpr std::string_view kTimes_Two_To =
    "\xD7"
    "2^(";  // "×2^(" in Windows-1252

// caption, a blank, dashes up to 24 characters, a blank: the value starts in column 26.
void Start_Line(std::string& line, std::string_view caption) {
    // assign drops the old text, so calling this again on a started line replaces it.
    // "Hexadecimal" makes 12 characters with its blank and gets 12 dashes; a caption of 24
    // characters or more gets none and pushes its value past column 26.
    line.assign(caption);
    line += ' ';
    while (line.size() < 24) line += '-';
    line += ' ';
}

void Append_Binary(std::string& out, std::uint32_t w) {
    for (int n = 31; n >= 0; --n) out += Choose_Text(((w >> n) & 1u) != 0, "1", "0");
}

void Append_IRGB(std::string& out, std::uint32_t w) {
    out += "I:";
    Append_Decimal(out, (w >> 24) & 0xFF);
    out += " R:";
    Append_Decimal(out, (w >> 16) & 0xFF);
    out += " G:";
    Append_Decimal(out, (w >> 8) & 0xFF);
    out += " B:";
    Append_Decimal(out, w & 0xFF);
}

void Append_ASCII(std::string& out, std::uint32_t w) {
    for (int byte = 3; byte >= 0; --byte) {
        Append_ASCII_Char(out, static_cast<std::uint8_t>(w >> (8 * byte)));
        if (byte != 0) out += ' ';
    }
}

// Drops trailing '0's but always keeps one digit after the point.
void Trim_Mantissa(std::string& out, std::size_t start) {
    // start marks where this mantissa begins, so earlier text in the buffer is not touched.
    // "1.0100" becomes "1.01", while "1.000" stops at "1.0" because the point stands before the
    // last zero.
    while (out.size() - start >= 2 && out.back() == '0' && out[out.size() - 2] != '.') {
        out.pop_back();
    }
}

// Produces P + D for a finite non-zero single; false when a failure was raised
// on the way. The text is computed in integers (core/extended.h), which raise
// nothing on any platform, so the guard only keeps the report whole if it ever did.
bool Append_Guarded_Value(std::string& out, std::uint32_t w, char separator) {
    const std::size_t start = out.size();
    try {
        if ((w >> 31) == 0) out += '+';  // greater than zero: finite, non-zero, sign clear
        Append_Float_String(out, Single_Of_Bits(w), separator);
        return true;
    } catch (...) {
        // Cuts a half-written value, plus sign included, back off; the caption before it stays.
        out.resize(start);
        return false;
    }
}

}  // namespace

void Add_Line(std::string& line, std::string_view caption, std::string_view value) {
    Start_Line(line, caption);
    line += value;
}

void Append_ASCII_Char(std::string& out, std::uint8_t c) {
    if (c < 32) {
        out += kControl_Names[c];
    } else {
        out += '"';
        out += static_cast<char>(c);
        out += '"';
    }
    out += "    ";
}

void Append_Mantissa_Normal(std::string& out, std::uint32_t m, int digits) {
    const std::size_t start = out.size();
    out += "1.";
    for (int n = digits - 1; n >= 0; --n) out += Choose_Text(((m >> n) & 1u) != 0, "1", "0");
    Trim_Mantissa(out, start);
}

void Append_Mantissa_DeNormal(std::string& out, std::uint32_t m, int digits) {
    const std::size_t start = out.size();
    // The first bit stands before the point, with no implied 1, to match the exponent -127 printed
    // for field 0: 0x400000 gives 1.0 * 2^-127, which equals 0x400000 * 2^-149.
    out += Choose_Text(((m >> (digits - 1)) & 1u) != 0, "1", "0");
    out += '.';
    for (int n = digits - 2; n >= 0; --n) out += Choose_Text(((m >> n) & 1u) != 0, "1", "0");
    Trim_Mantissa(out, start);
}

unsigned RGB_Brightness(std::uint32_t w) {
    return (((w >> 16) & 0xFF) + ((w >> 8) & 0xFF) + (w & 0xFF)) / 3;
}

void Build_Report(const Bit_Strip& strip, Report& report, char separator) {
    std::uint32_t w = 0;
    // Bit 31 goes in first and is doubled 31 times, so bit n ends with weight 2^n.
    for (int n = 31; n >= 0; --n) w = 2 * w + (strip.Bit_Is_One(n) ? 1u : 0u);

    const unsigned brightness = RGB_Brightness(w);
    report.swatch = {static_cast<std::uint8_t>(w >> 16), static_cast<std::uint8_t>(w >> 8),
                     static_cast<std::uint8_t>(w), brightness <= 128};

    const bool s = (w >> 31) != 0;
    const unsigned e = (w >> 23) & 0xFF;
    const std::uint32_t m = w & 0x7FFFFF;
    const char sign = s ? '-' : '+';

    int count = 0;
    auto line = [&](std::string_view caption) -> std::string& {
        // Eight lines are common to all words and at most three follow, which just fills the 11
        // entries; one more line in the longest branch would run past the array.
        std::string& text = report.lines[count++];
        Start_Line(text, caption);
        return text;
    };

    Append_Binary(line("Binary Value"), w);
    Append_Decimal(line("Unsigned Integer"), w);
    Append_Decimal(line("Signed Integer"), static_cast<std::int32_t>(w));
    Append_Hex(line("Hexadecimal"), w, 8);
    std::string& html = line("HTML Color");
    html += "\"#";
    // The mask removes the top byte because Append_Hex does not cut a number longer than its
    // digits.
    Append_Hex(html, w & 0xFFFFFF, 6);
    html += '"';
    Append_IRGB(line("Red-Green-Blue"), w);
    Append_Decimal(line("RGB Brightness"), brightness);
    Append_ASCII(line("ASCII Characters"), w);

    const int true_exponent = static_cast<int>(e) - 127;
    auto append_scientific_tail = [&](std::string& text) {
        text += kTimes_Two_To;
        Append_Decimal(text, true_exponent);
        text += ')';
    };

    if (e == 255) {
        std::string& text = line("Single Precision");
        text += sign;
        text += m == 0 ? "Infinite" : "NaN (Not-A-Number)";
    } else if (e == 0 && m == 0) {
        std::string& value = line("Single Precision");
        value += sign;
        value += "Zero";
        std::string& scientific = line("Binary Scientific");
        scientific += sign;
        scientific += "0.0";
    } else if (e == 0) {
        std::string& value = line("Single Precision");
        if (Append_Guarded_Value(value, w, separator)) {
            value += " (DeNormal)";
        } else {
            // Starts the same buffer over, so the failed line is replaced and count does not move.
            Add_Line(value, "Single Precision", "DeNormal Error");
        }
        std::string& scientific = line("Binary Scientific");
        scientific += sign;
        Append_Mantissa_DeNormal(scientific, m, 23);
        append_scientific_tail(scientific);
    } else {
        std::string& value = line("Single Precision");
        if (Append_Guarded_Value(value, w, separator)) {
            std::string& scientific = line("Binary Scientific");
            scientific += sign;
            Append_Mantissa_Normal(scientific, m, 23);
            append_scientific_tail(scientific);
            std::string& exponent = line("Exponent (of 2)");
            Append_Decimal(exponent, e);
            exponent += "(biased) - 127(bias) = ";
            Append_Decimal(exponent, true_exponent);
            exponent += "(true exponent)";
        } else {
            Add_Line(value, "Single Precision", "Error");
        }
    }
    // Texts of an earlier, longer report may remain past this count, so readers have to stop here.
    report.line_count = count;
}

Report Build_Report(const Bit_Strip& strip) {
    Report report;
    Build_Report(strip, report, Decimal_Separator());
    return report;
}

void Append_Report_Text(std::string& out, const Report& report) {
    for (int i = 0; i < report.line_count; ++i) {
        out += report.lines[i];
        out += "\r\n";
    }
}

std::string Report_Text(const Report& report) {
    std::string text;
    Append_Report_Text(text, report);
    return text;
}

}  // namespace vantrel
