#include "core/typed_value.h"

#include <cctype>

#include "core/single_rounding.h"
#include "core/windows1252.h"

namespace vantrel {

namespace {

// Exponents beyond this many decades either way are refused: the exact
// rounding error of such a text would run to that many digits.
constexpr long kExponent_Limit = 10000;

Typed_Value Failure(Typed_Form form, std::string_view reason) {
    static constexpr std::string_view kNames[] = {"decimal real", "integer",   "hex word",
                                                  "binary word",  "hex float", "characters"};
    Typed_Value value;
    value.form = form;
    value.error = std::string(kNames[static_cast<int>(form)]) + ": " + std::string(reason);
    return value;
}

Typed_Value Success(Typed_Form form, std::uint32_t word) {
    Typed_Value value;
    value.ok = true;
    value.form = form;
    value.word = word;
    return value;
}

bool Equals_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

int Hex_Digit_Value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// A signed decimal exponent after 'e' or 'p'; nullopt when malformed. Saturates far beyond the
// limit.
std::optional<long> Parse_Exponent(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (const char c : text) {
        if (!Is_Digit(c)) return std::nullopt;
        if (value < 100000000) value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

Typed_Value From_Rounding(Typed_Form form, const Rounded_Single& rounded, Scaled_Decimal typed) {
    if (rounded.overflow) {
        return Failure(form, "rounds beyond the largest single (3.40282347e+38)");
    }
    Typed_Value value = Success(form, rounded.word);
    value.typed = std::move(typed);
    return value;
}

Typed_Value Parse_Decimal_Real(bool negative, std::string_view text) {
    constexpr Typed_Form kForm = Typed_Form::Decimal_Real;
    if (Equals_Ignoring_Case(text, "inf") || Equals_Ignoring_Case(text, "infinity")) {
        return Success(kForm, negative ? 0xFF800000u : 0x7F800000u);
    }
    if (Equals_Ignoring_Case(text, "nan"))
        return Success(kForm, negative ? 0xFFC00000u : 0x7FC00000u);

    Big_Unsigned significand;
    long exponent = 0;  // of the last digit read
    bool any_digit = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (Is_Digit(c)) {
            any_digit = true;
            if (!significand.Is_Zero() || c != '0') {
                significand.Multiply_Small(10).Add_Small(static_cast<std::uint32_t>(c - '0'));
            }
            if (point) --exponent;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any_digit) return Failure(kForm, "no digits");
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') {
            return Failure(kForm, "unexpected character '" + std::string(1, text[i]) + "'");
        }
        const std::optional<long> power = Parse_Exponent(text.substr(i + 1));
        if (!power) return Failure(kForm, "the exponent needs digits after 'e'");
        exponent += *power;
    }
    if (exponent > kExponent_Limit || exponent < -kExponent_Limit) {
        return Failure(kForm, "the exponent is out of range (at most 10000 either way)");
    }
    Scaled_Decimal typed = Decimal_Value(negative, significand, static_cast<int>(exponent));
    if (significand.Is_Zero()) return From_Rounding(kForm, {negative ? 0x80000000u : 0u}, typed);
    // Past 10^39 every value overflows; below 10^-46 every one rounds to zero.
    const long leading = exponent + static_cast<long>(significand.Decimal().size()) - 1;
    if (leading > 39) return From_Rounding(kForm, {.overflow = true}, typed);
    if (leading < -46) return From_Rounding(kForm, {negative ? 0x80000000u : 0u}, typed);
    return From_Rounding(kForm,
                         Round_Decimal_To_Single(negative, significand, static_cast<int>(exponent)),
                         std::move(typed));
}

Typed_Value Parse_Hex_Float(bool negative, std::string_view text) {
    constexpr Typed_Form kForm = Typed_Form::Hex_Float;
    Big_Unsigned significand;
    long exponent = 0;
    bool any_digit = false, point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const int digit = Hex_Digit_Value(text[i]);
        if (digit >= 0) {
            any_digit = true;
            significand.Shift_Left(4).Add_Small(static_cast<std::uint32_t>(digit));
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
            return Failure(kForm, "unexpected character '" + std::string(1, text[i]) + "'");
        }
        const std::optional<long> power = Parse_Exponent(text.substr(i + 1));
        if (!power) return Failure(kForm, "the exponent needs decimal digits after 'p'");
        exponent += *power;
    }
    if (exponent > 4 * kExponent_Limit || exponent < -4 * kExponent_Limit) {
        return Failure(kForm, "the exponent is out of range");
    }
    const int shift = static_cast<int>(exponent);
    const long leading = shift + significand.Bit_Length() - 1;
    Scaled_Decimal typed = Dyadic_Decimal(negative, significand, shift);
    if (significand.Is_Zero() || leading < -151) {
        return From_Rounding(kForm, {negative ? 0x80000000u : 0u}, typed);
    }
    if (leading > 128) return From_Rounding(kForm, {.overflow = true}, typed);
    return From_Rounding(kForm, Round_To_Single(negative, significand, Big_Unsigned(1), shift),
                         std::move(typed));
}

Typed_Value Parse_Hex_Word(std::string_view digits) {
    constexpr Typed_Form kForm = Typed_Form::Hex_Word;
    if (digits.empty()) return Failure(kForm, "no hex digits after 0x");
    if (digits.size() > 8) return Failure(kForm, "more than 8 hex digits");
    std::uint32_t word = 0;
    for (const char c : digits) {
        const int digit = Hex_Digit_Value(c);
        if (digit < 0) return Failure(kForm, "'" + std::string(1, c) + "' is not a hex digit");
        word = word << 4 | static_cast<std::uint32_t>(digit);
    }
    return Success(kForm, word);
}

Typed_Value Parse_Binary_Word(std::string_view digits) {
    constexpr Typed_Form kForm = Typed_Form::Binary_Word;
    if (digits.empty()) return Failure(kForm, "no binary digits after 0b");
    if (digits.size() > 32) return Failure(kForm, "more than 32 binary digits");
    std::uint32_t word = 0;
    for (const char c : digits) {
        if (c != '0' && c != '1') {
            return Failure(kForm, "'" + std::string(1, c) + "' is not a binary digit");
        }
        word = word << 1 | static_cast<std::uint32_t>(c - '0');
    }
    return Success(kForm, word);
}

Typed_Value Parse_Integer(bool negative, std::string_view digits) {
    constexpr Typed_Form kForm = Typed_Form::Integer;
    std::uint64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 0xFFFFFFFFu) break;
    }
    if (negative && value > 0x80000000u) return Failure(kForm, "below -2147483648");
    if (value > 0xFFFFFFFFu) return Failure(kForm, "above 4294967295");
    const auto word = static_cast<std::uint32_t>(value);
    return Success(kForm, negative ? 0u - word : word);
}

// One UTF-8 character from the front of text; nullopt when malformed.
std::optional<char32_t> Next_Utf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = lead < 0x80             ? 1
                 : (lead & 0xE0) == 0xC0 ? 2
                 : (lead & 0xF0) == 0xE0 ? 3
                 : (lead & 0xF8) == 0xF0 ? 4
                                         : 0;
    if (length == 0 || static_cast<int>(text.size()) < length) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    return code;
}

Typed_Value Parse_Characters(std::string_view text) {
    constexpr Typed_Form kForm = Typed_Form::Characters;
    if (text.size() < 2 || text.back() != '\'') return Failure(kForm, "the quote is not closed");
    std::string_view inside = text.substr(1, text.size() - 2);
    if (inside.empty()) return Failure(kForm, "no character between the quotes");
    std::uint32_t word = 0;
    int count = 0;
    while (!inside.empty()) {
        const std::optional<char32_t> code = Next_Utf8(inside);
        if (!code) return Failure(kForm, "the text is not valid UTF-8");
        int byte = -1;
        for (int b = 0; b < 256 && byte < 0; ++b) {
            if (Windows1252_To_Unicode(static_cast<unsigned char>(b)) == *code) byte = b;
        }
        if (byte < 0) return Failure(kForm, "a character that Windows-1252 does not hold");
        if (++count > 4) return Failure(kForm, "more than 4 characters");
        word = word << 8 | static_cast<std::uint32_t>(byte);
    }
    return Success(kForm, word);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool Only_Decimal_Digits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!Is_Digit(c)) return false;
    }
    return true;
}

}  // namespace

Typed_Value Parse_Typed_Value(std::string_view text) {
    text = Trim(text);
    Typed_Value unknown;
    unknown.error =
        "not a decimal number, integer, 0x hex word or hex float, 0b binary word or quoted "
        "characters";
    if (text.empty()) {
        unknown.error = "empty: type a number, a 0x or 0b word, or quoted characters";
        return unknown;
    }
    if (text[0] == '\'') return Parse_Characters(text);

    bool negative = false;
    std::string_view body = text;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    const bool signed_text = body.size() != text.size();
    if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        const std::string_view rest = body.substr(2);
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
    if (Only_Decimal_Digits(body)) return Parse_Integer(negative, body);
    const bool looks_decimal =
        !body.empty() &&
        (Is_Digit(body[0]) || body[0] == '.' || Equals_Ignoring_Case(body, "inf") ||
         Equals_Ignoring_Case(body, "infinity") || Equals_Ignoring_Case(body, "nan"));
    if (looks_decimal) return Parse_Decimal_Real(negative, body);
    return unknown;
}

namespace {

// The value rounded to `places` decimals, ties to even.
Scaled_Decimal Round_To_Places(Scaled_Decimal value, int places) {
    if (value.fraction_digits <= places) return value;
    std::uint32_t last = 0;
    bool sticky = false;
    while (value.fraction_digits > places) {
        sticky = sticky || last != 0;
        last = value.digits.Divide_Small(10);
        --value.fraction_digits;
    }
    Big_Unsigned parity = value.digits;
    const bool odd = parity.Divide_Small(2) != 0;
    if (last > 5 || (last == 5 && (sticky || odd))) value.digits.Add_Small(1);
    if (value.digits.Is_Zero()) value.negative = false;
    return value;
}

std::size_t Digit_Count(const Big_Unsigned& value) {
    return value.Decimal().size();
}

// |a| / |b| to three significant digits, "1.49e-8"; b is not zero.
std::string Relative_Text(Scaled_Decimal a, Scaled_Decimal b) {
    if (a.digits.Is_Zero()) return "0";
    // Bring both to the same scale, so that their ratio is that of the integers.
    if (a.fraction_digits < b.fraction_digits) {
        a.digits.Multiply_Power_Of_Ten(b.fraction_digits - a.fraction_digits);
    } else {
        b.digits.Multiply_Power_Of_Ten(a.fraction_digits - b.fraction_digits);
    }
    // q = floor(a * 10^s / b) has four or five digits.
    const int s =
        4 - (static_cast<int>(Digit_Count(a.digits)) - static_cast<int>(Digit_Count(b.digits)));
    if (s >= 0) {
        a.digits.Multiply_Power_Of_Ten(s);
    } else {
        b.digits.Multiply_Power_Of_Ten(-s);
    }
    std::uint64_t q = Divide_Into(a.digits, b.digits);
    int exponent = -s;                  // ratio = q * 10^exponent
    bool sticky = !a.digits.Is_Zero();  // the remainder of the division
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
    if (q == 1000) {
        q = 100;
        ++exponent;
    }
    const std::string digits = std::to_string(q);  // three digits
    exponent += 2;                                 // d.dd
    std::string text = digits.substr(0, 1) + "." + digits.substr(1);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + "e" + std::to_string(exponent);
}

}  // namespace

std::optional<Rounding_Error> Rounding_Error_Of(const Typed_Value& value) {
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
    const int ulp_exponent = (field == 0 ? 1 : field) - 150;
    Scaled_Decimal in_ulps = error;
    if (ulp_exponent >= 0) {
        in_ulps.digits.Multiply_Power_Of_Five(ulp_exponent);  // x / 2^u = x * 5^u / 10^u
        in_ulps.fraction_digits += ulp_exponent;
    } else {
        in_ulps.digits.Shift_Left(-ulp_exponent);
    }
    result.ulps = Plain_Text(Round_To_Places(in_ulps, 3));
    return result;
}

}  // namespace vantrel
