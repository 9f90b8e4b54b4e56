/*
 * Turns one typed text into a 32-bit word and can then tell how far the stored single lies from
 * the number typed. Parse_Typed_Value checks length and encoding, trims, and picks one reader from
 * the first characters; the order of its tests decides between forms that begin alike. The readers
 * of real numbers gather the digits into an exact big integer with an exponent and round once at
 * the end. They keep the exact number beside the word, and Rounding_Error_Of works from that pair.
 * A refused text comes back as a Typed_Value with an error message.
 */
#include "core/typed_value.h"

#include <array>

#include "core/shortest_decimal.h"
#include "core/single_rounding.h"
#include "core/text_scan.h"
#include "core/windows1252.h"

namespace vantrel {

namespace {

// A value whose magnitude is below 10^-kDecimal_Limit, or 2^-kBinary_Limit
// for a hex float, is refused: the exact rounding error of such a text would
// run to more digits than that (2^-k has k decimals).
constexpr long kDecimal_Limit = 10000;
constexpr long kBinary_Limit = 16384;
// Two bytes in UTF-8, so the byte-wise Is_Blank cannot recognise it and Trim_Typed handles it
// apart.
constexpr std::string_view kNo_Break_Space = "\xC2\xA0";

Typed_Value Failure(Typed_Form form, std::string_view reason) {
    // Indexed by the numeric value of form, so the order has to follow the enumerators of
    // Typed_Form, and a new form needs a name here.
    static constexpr std::string_view kNames[] = {"decimal real", "integer",   "hex word",
                                                  "binary word",  "hex float", "characters"};
    Typed_Value value;
    value.form = form;
    value.error = std::string(kNames[static_cast<int>(form)]) + ": " + std::string(reason);
    return value;
}

// For texts refused before a form is chosen: form is not set and the message gets no form name in
// front.
Typed_Value Unknown(std::string reason) {
    Typed_Value value;
    value.error = std::move(reason);
    return value;
}

// Leaves typed alone; From_Rounding is what fills it. Words, integers, characters, infinities and
// NaNs come straight from here and so carry no exact number to compare with.
Typed_Value Success(Typed_Form form, std::uint32_t word) {
    Typed_Value value;
    value.ok = true;
    value.form = form;
    value.word = word;
    return value;
}

// The character at the front of `rest` in single quotes, escaped to be echoed safely.
std::string Quoted_Character(std::string_view rest) {
    // Escaped_Character needs at least one byte, so callers pass the rest of the text from a
    // position they have checked to be inside it.
    return "'" + Escaped_Character(rest).text + "'";
}

// A signed decimal exponent after 'e' or 'p'; nullopt when malformed. Saturates far beyond
// every limit.
std::optional<long> Parse_Exponent(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Catches both a bare "e" and a lone sign, as in "1e-".
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (!Is_Digit(c)) return std::nullopt;
        // Growth stops once the value has nine digits, so it is at most 999999999 and fits a
        // 32-bit long. Later digits are still checked, so a stray character is found however long
        // the exponent is.
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// Digits gathered into a Big_Unsigned a chunk at a time: one multiplication
// per nine decimal (or seven hex) digits, so reading stays cheap for the longest text.
class Digit_Collector {
  public:
    // The chunk sizes keep scale_ within 32 bits: 10^9 and 16^7 fit, while 10^10 does not and 16^8
    // is exactly 2^32, which would wrap to 0.
    explicit Digit_Collector(std::uint32_t base) : base_(base), chunk_limit_(base == 10 ? 9 : 7) {}
    void Add(std::uint32_t digit) {
        chunk_ = chunk_ * base_ + digit;
        scale_ *= base_;
        if (++chunk_digits_ == chunk_limit_) Flush();
    }
    // Adds the unfinished chunk, then moves the number out, so a collector is read once, after its
    // last digit.
    Big_Unsigned Take() {
        Flush();
        return std::move(value_);
    }

  private:
    void Flush() {
        if (chunk_digits_ == 0) return;
        // scale_ is the base raised to the number of digits waiting, zeros included. For
        // 1234567890 the first flush stores 123456789, and the one in Take multiplies by 10 and
        // adds 0.
        value_.Multiply_Small(scale_).Add_Small(chunk_);
        chunk_ = 0, scale_ = 1, chunk_digits_ = 0;
    }
    std::uint32_t base_;
    int chunk_limit_;
    Big_Unsigned value_;
    std::uint32_t chunk_ = 0, scale_ = 1;
    int chunk_digits_ = 0;
};

// A C float literal's 'f' or 'F' suffix, taken off; C needs the point, 'e' or 'p' before it.
bool Take_Float_Suffix(std::string_view& text, std::string_view needs_one_of) {
    if (text.size() < 2 || (text.back() != 'f' && text.back() != 'F')) return false;
    // "1.5f" loses its suffix. "15f" keeps it, and the decimal reader then reports the f as an
    // unexpected character.
    if (text.find_first_of(needs_one_of) == std::string_view::npos) return false;
    text.remove_suffix(1);
    return true;
}

// Shared end of the real readers: an overflow becomes an error, and otherwise the exact typed
// number is stored beside the rounded word.
Typed_Value From_Rounding(Typed_Form form, const Rounded_Single& rounded, Scaled_Decimal typed) {
    if (rounded.overflow) {
        return Failure(form, "rounds beyond the largest single (3.40282347e+38)");
    }
    Typed_Value value = Success(form, rounded.word);
    value.typed = std::move(typed);
    return value;
}

// Only the word is given, so the overflow flag keeps its default of false. An exact zero is stored
// as the typed number, which Rounding_Error_Of treats apart to avoid dividing by it.
Typed_Value Signed_Zero(Typed_Form form, bool negative) {
    return From_Rounding(form, {negative ? 0x80000000u : 0u}, Scaled_Decimal{negative, {}, 0});
}

// Expects the sign already removed. The digits are collected as if there were no point, and
// exponent holds the power of ten of the last one: "12.50" becomes 1250 with exponent -2.
Typed_Value Parse_Decimal_Real(bool negative, std::string_view text, const Typed_Rules& rules) {
    constexpr Typed_Form kForm = Typed_Form::Decimal_Real;
    if (Equals_Ignoring_Case(text, "inf") || Equals_Ignoring_Case(text, "infinity")) {
        return Success(kForm, negative ? 0xFF800000u : 0x7F800000u);
    }
    if (Equals_Ignoring_Case(text, "nan"))
        return Success(kForm, negative ? 0xFFC00000u : 0x7FC00000u);
    const char separator = rules.decimal_separator;
    // The point is accepted whatever the local separator is, so both count as a sign of a float
    // literal.
    const std::string points = separator == '.' ? "." : std::string{'.', separator};
    Take_Float_Suffix(text, points + "eE");

    Digit_Collector digits(10);
    long exponent = 0;     // of the last digit read
    long significant = 0;  // digits read from the first nonzero one on
    bool any_digit = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (Is_Digit(c)) {
            any_digit = true;
            // Leading zeros are not collected, but after the point they still lower the exponent:
            // "0.05" gives the digit 5 with exponent -2.
            if (significant > 0 || c != '0') {
                digits.Add(static_cast<std::uint32_t>(c - '0'));
                ++significant;
            }
            if (point) --exponent;
        } else if ((c == '.' || c == separator) && !point) {
            point = true;
        } else {
            // A second point also ends the scan here and is reported below as an unexpected
            // character.
            break;
        }
    }
    if (!any_digit) return Failure(kForm, "no digits");
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') {
            return Failure(kForm, "unexpected character " + Quoted_Character(text.substr(i)));
        }
        const std::optional<long> power = Parse_Exponent(text.substr(i + 1));
        if (!power) return Failure(kForm, "the exponent needs digits after 'e'");
        exponent += *power;
    }
    // Has to come before the range tests: a zero stays zero under any exponent, and "0e-20000"
    // would otherwise be refused as too small.
    if (significant == 0) return Signed_Zero(kForm, negative);
    // The value lies in [10^leading, 10^(leading + 1)): past 10^39 every value
    // overflows, below 10^-46 every one rounds to zero.
    const long leading = exponent + significant - 1;
    // Returning before any power is built keeps a text like "1e999999999" cheap. The tests on
    // leading also bound exponent, which the casts to int below rely on.
    if (leading > 39) return From_Rounding(kForm, {.overflow = true}, {});
    if (leading < -kDecimal_Limit) {
        return Failure(kForm, "the exponent is out of range (the value is below 1e-10000)");
    }
    const Big_Unsigned significand = digits.Take();
    // Built before the shortcut for tiny values, so that a number such as 1e-50, which becomes
    // zero, still has its rounding error reported.
    Scaled_Decimal typed = Decimal_Value(negative, significand, static_cast<int>(exponent));
    if (leading < -46) return From_Rounding(kForm, {negative ? 0x80000000u : 0u}, typed);
    return From_Rounding(kForm,
                         Round_Decimal_To_Single(negative, significand, static_cast<int>(exponent)),
                         std::move(typed));
}

// Works like the decimal reader, but exponent counts powers of two. "1.8p1" collects 0x18, which
// is 24, with exponent -4 + 1 = -3, and 24 * 2^-3 is 3. The 'p' part may be absent when there is a
// point.
Typed_Value Parse_Hex_Float(bool negative, std::string_view text) {
    constexpr Typed_Form kForm = Typed_Form::Hex_Float;
    // A point is not enough here, unlike in decimal: in "1.8f" the f is a hex digit, and only
    // after a 'p' can it be a suffix.
    const bool c_literal = Take_Float_Suffix(text, "pP");
    Digit_Collector digits(16);
    long exponent = 0;
    long significant = 0;
    bool any_digit = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const int digit = Hex_Digit_Value(text[i]);
        if (digit >= 0) {
            any_digit = true;
            if (significant > 0 || digit != 0) {
                digits.Add(static_cast<std::uint32_t>(digit));
                ++significant;
            }
            if (point) exponent -= 4;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return Failure(kForm, "no hex digits after 0x");
    if (i < text.size()) {
        if (text[i] != 'p' && text[i] != 'P') {
            return Failure(kForm, "unexpected character " + Quoted_Character(text.substr(i)));
        }
        const std::optional<long> power = Parse_Exponent(text.substr(i + 1));
        if (!power) return Failure(kForm, "the exponent needs decimal digits after 'p'");
        exponent += *power;
    }
    const Big_Unsigned significand = digits.Take();
    if (significand.Is_Zero()) return Signed_Zero(kForm, negative);
    // The power of two of the highest set bit. For 24 * 2^-3 the bit length is 5, so leading is 5
    // - 3 - 1 = 1, and 3 does lie in [2, 4).
    const long leading = exponent + significand.Bit_Length() - 1;
    if (leading > 128) {
        // C reads a float literal past the largest single as infinity.
        if (!c_literal) return From_Rounding(kForm, {.overflow = true}, {});
        Typed_Value value = Success(kForm, negative ? 0xFF800000u : 0x7F800000u);
        value.note = "past the largest single: C reads this literal as infinity";
        return value;
    }
    if (leading < -kBinary_Limit) {
        return Failure(kForm, "the exponent is out of range (the value is below 2^-16384)");
    }
    const int shift = static_cast<int>(exponent);
    Scaled_Decimal typed = Dyadic_Decimal(negative, significand, shift);
    // Anything below 2^-151 is less than half of the least denormal, 2^-149, so it rounds to zero
    // without a division.
    if (leading < -151) return From_Rounding(kForm, {negative ? 0x80000000u : 0u}, typed);
    Rounded_Single rounded = Round_To_Single(negative, significand, Big_Unsigned(1), shift);
    // Overflow can still appear after the test on leading: 0x1.ffffffp127 lies below 2^128 but
    // rounds up to it.
    if (rounded.overflow && c_literal) {
        Typed_Value value = Success(kForm, negative ? 0xFF800000u : 0x7F800000u);
        value.note = "past the largest single: C reads this literal as infinity";
        return value;
    }
    return From_Rounding(kForm, rounded, std::move(typed));
}

Typed_Value Parse_Hex_Word(std::string_view digits) {
    constexpr Typed_Form kForm = Typed_Form::Hex_Word;
    // C's unsigned suffix, as in the literal "0x3F800000u".
    if (!digits.empty() && (digits.back() == 'u' || digits.back() == 'U')) digits.remove_suffix(1);
    if (digits.empty()) return Failure(kForm, "no hex digits after 0x");
    // Eight digits fill the word exactly, so the shifts below lose no bits. Fewer digits fill the
    // low end: "1F" is 0x0000001F.
    if (digits.size() > 8) return Failure(kForm, "more than 8 hex digits");
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = Hex_Digit_Value(digits[i]);
        if (digit < 0)
            return Failure(kForm, Quoted_Character(digits.substr(i)) + " is not a hex digit");
        word = word << 4 | static_cast<std::uint32_t>(digit);
    }
    return Success(kForm, word);
}

Typed_Value Parse_Binary_Word(std::string_view digits) {
    constexpr Typed_Form kForm = Typed_Form::Binary_Word;
    if (digits.empty()) return Failure(kForm, "no binary digits after 0b");
    if (digits.size() > 32) return Failure(kForm, "more than 32 binary digits");
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char c = digits[i];
        if (c != '0' && c != '1') {
            return Failure(kForm, Quoted_Character(digits.substr(i)) + " is not a binary digit");
        }
        // The first digit typed ends up highest: "101" gives 5, with the upper bits zero.
        word = word << 1 | static_cast<std::uint32_t>(c - '0');
    }
    return Success(kForm, word);
}

// What the word of a plain integer is as a single, for the note of the preview.
std::string As_Single(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    if (field == 0) return "a denormal (" + Shortest_Decimal(word) + ")";
    if (field == 0xFF) return Is_Nan_Word(word) ? "a NaN" : Shortest_Decimal(word);
    return Shortest_Decimal(word);
}

// Digits only, within -2147483648..4294967295; nullopt outside.
std::optional<Typed_Value> Parse_Integer(bool negative, std::string_view digits) {
    // Does not check the characters; the caller has done so with Only_Digits. The range test after
    // each digit keeps value within 32 bits, so the next step cannot overflow 64.
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // The negative side reaches one further than the positive side of a signed integer: 2147483648
    // is allowed after a minus.
    if (negative && value > 0x80000000u) return std::nullopt;
    const auto magnitude = static_cast<std::uint32_t>(value);
    // Unsigned subtraction wraps modulo 2^32 and so gives the two's complement word: -1 becomes
    // 0xFFFFFFFF.
    Typed_Value result = Success(Typed_Form::Integer, negative ? 0u - magnitude : magnitude);
    // Zero needs no note, since the integer 0 and the single +0 have the same word. For 1 the note
    // says that the word is the denormal 1e-45 and suggests 1.0.
    if (result.word != 0) {
        const std::string number = (negative ? "-" : "") + std::to_string(value);
        result.note = "integer " + number + "; as a single this word is " + As_Single(result.word) +
                      "; type " + number + ".0 for the float";
    }
    return result;
}

Typed_Value Parse_Characters(std::string_view text) {
    constexpr Typed_Form kForm = Typed_Form::Characters;
    // The size test refuses a lone quote, which would otherwise count as its own closing quote.
    if (text.size() < 2 || text.back() != '\'') return Failure(kForm, "the quote is not closed");
    // Only the outer quotes are taken off, so three quotes in a row read as one quote character.
    std::string_view inside = text.substr(1, text.size() - 2);
    if (inside.empty()) return Failure(kForm, "no character between the quotes");
    std::uint32_t word = 0;
    int count = 0;
    while (!inside.empty()) {
        // The whole text is valid UTF-8 by now.
        const Utf8_Character character = Decode_Utf8(inside);
        int byte = -1;
        // Searches the code page backwards by trying each byte; the lowest byte that matches ends
        // the loop.
        for (int b = 0; b < 256 && byte < 0; ++b) {
            if (Windows1252_To_Unicode(static_cast<unsigned char>(b)) == character.code) byte = b;
        }
        if (byte < 0) {
            return Failure(
                kForm, "a character that Windows-1252 does not hold: " + Quoted_Character(inside));
        }
        // Tested before the shift, so a fifth character is refused instead of pushing the first
        // one out of the word.
        if (++count > 4) return Failure(kForm, "more than 4 characters");
        // The first character lands in the highest byte used: 'AB' gives 0x00004142.
        word = word << 8 | static_cast<std::uint32_t>(byte);
        inside.remove_prefix(character.length);
    }
    return Success(kForm, word);
}

// Blanks and no-break spaces (as a word processor or a web page may leave them) around the text.
std::string_view Trim_Typed(std::string_view text) {
    // Blanks and no-break spaces may alternate, so one pass is not enough. Each further round has
    // removed two bytes, which guarantees an end.
    while (true) {
        const std::string_view trimmed = Trim_Blanks(text);
        text = trimmed;
        if (text.starts_with(kNo_Break_Space)) {
            text.remove_prefix(kNo_Break_Space.size());
        } else if (text.ends_with(kNo_Break_Space)) {
            text.remove_suffix(kNo_Break_Space.size());
        } else {
            return text;
        }
    }
}

// The first byte at which no UTF-8 character begins, counted from 1; 0 when there is none.
std::size_t First_Invalid_Utf8_Byte(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Decode_Utf8(text.substr(at)).length;
        // Counting from 1 leaves 0 free to mean that the whole text is valid; "A" followed by the
        // byte FF gives 2.
        if (length == 0) return at + 1;
        at += length;
    }
    return 0;
}

// Judges numbers by their first character only, so that "12x" reaches Parse_Decimal_Real and gets
// a message about the x. The names must match whole.
bool Looks_Decimal(std::string_view body, const Typed_Rules& rules) {
    if (body.empty()) return false;
    return Is_Digit(body[0]) || body[0] == '.' || body[0] == rules.decimal_separator ||
           Equals_Ignoring_Case(body, "inf") || Equals_Ignoring_Case(body, "infinity") ||
           Equals_Ignoring_Case(body, "nan");
}

}  // namespace

Typed_Value Parse_Typed_Value(std::string_view text, const Typed_Rules& rules) {
    if (text.size() > kMax_Typed_Length) {
        return Unknown("too long: a value is at most " + std::to_string(kMax_Typed_Length) +
                       " bytes");
    }
    // Comes before all reading, because Parse_Characters steps through the text by decoded lengths
    // and would not advance on a length of 0.
    if (const std::size_t bad = First_Invalid_Utf8_Byte(text); bad != 0) {
        return Unknown("not valid UTF-8: no character begins at byte " + std::to_string(bad) +
                       " (" + Escaped_Character(text.substr(bad - 1, 1)).text + ")");
    }
    text = Trim_Typed(text);
    if (text.empty()) return Unknown("empty: type a number, a 0x or 0b word, or quoted characters");
    if (text[0] == '\'') return Parse_Characters(text);

    bool negative = false;
    std::string_view body = text;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // negative cannot tell "+" from no sign at all, but the words below refuse either sign, so the
    // lengths are compared.
    const bool signed_text = body.size() != text.size();
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        const std::string_view rest = body.substr(2);
        // A point or a 'p' makes it a hex float: "0x10" is the word 0x00000010, while "0x10p0" is
        // the number 16.
        if (rest.find_first_of(".pP") != std::string_view::npos) {
            return Parse_Hex_Float(negative, rest);
        }
        if (signed_text) return Failure(Typed_Form::Hex_Word, "a sign before a word");
        return Parse_Hex_Word(rest);
    }
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'b' || body[1] == 'B')) {
        if (signed_text) return Failure(Typed_Form::Binary_Word, "a sign before a word");
        return Parse_Binary_Word(body.substr(2));
    }
    // Under the other reading, digits fall through to the decimal reader: "1" then gives
    // 0x3F800000 instead of 0x00000001.
    if (Only_Digits(body) && rules.integers == Integer_Reading::Bit_Pattern) {
        // An integer has no negative zero, so "-0" or "-000" would give the same word as "0"; the
        // decimal reader keeps the sign and gives 0x80000000.
        if (negative && body.find_first_not_of('0') == std::string_view::npos) {
            Typed_Value zero = Parse_Decimal_Real(true, body, rules);
            zero.note = "-0 is negative zero, the single -0.0 (0 is +0)";
            return zero;
        }
        if (std::optional<Typed_Value> integer = Parse_Integer(negative, body)) return *integer;
        // For example 4294967296, one past the largest word, is read as the single 0x4F800000. A
        // number too large even for that keeps its error and gets no note.
        Typed_Value real = Parse_Decimal_Real(negative, body, rules);
        if (real.ok) {
            real.note = "past the integers (-2147483648 to 4294967295): read as a decimal real";
        }
        return real;
    }
    if (Looks_Decimal(body, rules)) return Parse_Decimal_Real(negative, body, rules);
    return Unknown(
        "not a decimal number, integer, 0x hex word or hex float, 0b binary word or quoted "
        "characters");
}

namespace {

// The value rounded to `places` decimals, ties to even: one big division.
Scaled_Decimal Round_To_Places(Scaled_Decimal value, int places) {
    if (value.fraction_digits <= places) return value;
    Big_Unsigned divisor(1);
    divisor.Multiply_Power_Of_Ten(value.fraction_digits - places);
    // Divide leaves the quotient in value.digits and returns the remainder. Taking 1.2345 to 3
    // places divides 12345 by 10: twice the remainder 5 equals the divisor, a tie, and 1234 is
    // even, so it stays 1.234.
    Big_Unsigned twice_remainder = value.digits.Divide(divisor).Shift_Left(1);
    value.fraction_digits = places;
    const std::strong_ordering half = twice_remainder <=> divisor;
    const bool odd = (value.digits.Low_Bits() & 1) != 0;
    if (half > 0 || (half == 0 && odd)) value.digits.Add_Small(1);
    // A small negative value such as -0.0004 becomes zero and must not keep its minus.
    if (value.digits.Is_Zero()) value.negative = false;
    return value;
}

// The number of decimal digits of a nonzero value, or one less, from its
// bit length alone: floor((bits - 1) * log10(2)) + 1.
int Estimated_Digits(const Big_Unsigned& value) {
    // 1000 has 10 bits, and 9 * 0.30103 is 2.7, so the estimate is 3, one less than the true 4.
    // The product is taken in 64 bits because it passes 32 once the value has some 71000 bits.
    return static_cast<int>(static_cast<std::int64_t>(value.Bit_Length() - 1) * 30103 / 100000) + 1;
}

// |a| / |b| to three significant digits, "1.49e-8"; b is not zero.
std::string Relative_Text(Scaled_Decimal a, Scaled_Decimal b) {
    // Handled first because the digit estimate below needs a nonzero value.
    if (a.digits.Is_Zero()) return "0";
    // Bring both to the same scale, so that their ratio is that of the integers.
    if (a.fraction_digits < b.fraction_digits) {
        a.digits.Multiply_Power_Of_Ten(b.fraction_digits - a.fraction_digits);
    } else {
        b.digits.Multiply_Power_Of_Ten(a.fraction_digits - b.fraction_digits);
    }
    // q = floor(a * 10^s / b) has 4 to 10 digits, whatever the estimates' errors.
    const int s = 7 - (Estimated_Digits(a.digits) - Estimated_Digits(b.digits));
    // A negative s scales the divisor instead, so both stay integers. For 1 / 3, s is 7 and q
    // becomes 3333333; the steps below cut it to 3333, then 333, and the text is "3.33e-1".
    if (s >= 0) {
        a.digits.Multiply_Power_Of_Ten(s);
    } else {
        b.digits.Multiply_Power_Of_Ten(-s);
    }
    const Big_Unsigned remainder = a.digits.Divide(b.digits);
    std::uint64_t q = a.digits.Low_Bits();
    int exponent = -s;  // ratio = q * 10^exponent
    // Remembers whether anything nonzero was dropped, which tells an exact half from more than a
    // half: 1485 alone rounds to the even 148, but with a rest behind it to 149.
    bool sticky = !remainder.Is_Zero();
    while (q >= 10000) {
        sticky = sticky || q % 10 != 0;
        q /= 10;
        ++exponent;
    }
    // Four digits down to three, ties to even.
    const std::uint64_t last = q % 10;
    q /= 10;
    ++exponent;
    if (last > 5 || (last == 5 && (sticky || q % 2 != 0))) ++q;
    // Rounding up can carry into a fourth digit: 9996 becomes 1000, which is written as 100 with
    // the exponent one higher.
    if (q == 1000) {
        q = 100;
        ++exponent;
    }
    const std::string digits = std::to_string(q);  // three digits
    exponent += 2;                                 // d.dd
    std::string text = digits.substr(0, 1) + "." + digits.substr(1);
    while (text.back() == '0') text.pop_back();
    // "1.00" has lost its zeros and is now "1.", so the bare point goes too.
    if (text.back() == '.') text.pop_back();
    return text + "e" + std::to_string(exponent);
}

}  // namespace

std::optional<Rounding_Error> Rounding_Error_Of(const Typed_Value& value) {
    // There is nothing to measure for a failed text, for a word that was typed as bits, or for an
    // infinity or NaN.
    if (!value.ok || !value.typed || !Is_Finite_Word(value.word)) return std::nullopt;
    const Scaled_Decimal error = Difference(Single_Value(value.word), *value.typed);
    Rounding_Error result;
    result.absolute = Plain_Text(error);
    result.direction = error.digits.Is_Zero() ? 0 : error.negative ? -1 : 1;
    if (value.typed->digits.Is_Zero()) {
        result.relative = "0";
    } else {
        Scaled_Decimal magnitude = error;
        magnitude.negative = false;
        Scaled_Decimal typed = *value.typed;
        typed.negative = false;
        result.relative = Relative_Text(magnitude, typed);
    }
    // The ULP at the stored value is 2^(field - 150), 2^-149 for zeros and denormals.
    const int field = static_cast<int>((value.word >> 23) & 0xFF);
    // Field 0 counts as 1 because denormals share the spacing of the smallest normals. For 10 the
    // field is 130, so one ULP is 2^-20.
    const int ulp_exponent = (field == 0 ? 1 : field) - 150;
    Scaled_Decimal in_ulps = error;
    if (ulp_exponent >= 0) {
        in_ulps.digits.Multiply_Power_Of_Five(ulp_exponent);  // x / 2^u = x * 5^u / 10^u
        in_ulps.fraction_digits += ulp_exponent;
    } else {
        // Dividing by a negative power of two is multiplying by the positive one, so a shift of
        // the digits is exact and the count of fraction digits stays.
        in_ulps.digits.Shift_Left(-ulp_exponent);
    }
    // Rounded only here, at the last step, so the three decimals come from the exact quotient.
    result.ulps = Plain_Text(Round_To_Places(in_ulps, 3));
    return result;
}

}  // namespace vantrel
