// The typed-value parser: every form, its boundaries and its errors, and
// the rounding it reports; checked against the C++ library's own correctly
// rounded reader where the platform has one.
#include "core/typed_value.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace vantrel {
namespace {

struct Typed_Case {
    const char* text;
    std::uint32_t word;
};

TEST(Typed_Value, ReadsEveryFormToItsWord) {
    const Typed_Case cases[] = {
        // decimal reals: nearest single, ties to even
        {"0.1", 0x3DCCCCCD},
        {"  2.5  ", 0x40200000},
        {"1e10", 0x501502F9},
        {".5", 0x3F000000},
        {"5.", 0x40A00000},
        {"+1.0E+0", 0x3F800000},
        {"-0.0", 0x80000000},
        {"0.0", 0x00000000},
        {"16777217.0", 0x4B800000},                      // halfway, down to even
        {"16777219.0", 0x4B800002},                      // halfway, up to even
        {"0.0999999977648258209228515625", 0x3DCCCCCC},  // midpoint of 0.1's neighbours: even
        {"0.0999999977648258209228515626", 0x3DCCCCCD},  // just above it
        {"340282356779733661637539395458142568447.9", 0x7F7FFFFF},  // just below the threshold
        {"3.4028235e38", 0x7F7FFFFF},
        {"1.401298464324817e-45", 0x00000001},  // the smallest denormal
        {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
         "094181060791015625e-46",
         0x00000000},                            // exactly half of it: ties to even, zero
        {"7.0064923216240854e-46", 0x00000001},  // a hair above half
        {"-1e-50", 0x80000000},                  // too small for a denormal: signed zero
        {"1e-10000", 0x00000000},
        {"inf", 0x7F800000},
        {"-Infinity", 0xFF800000},
        {"NaN", 0x7FC00000},
        {"-nan", 0xFFC00000},
        // integers, as two's complement
        {"0", 0x00000000},
        {"-0", 0x80000000},  // negative zero, not the integer 0
        {"-000", 0x80000000},
        {"+0", 0x00000000},
        {"4294967295", 0xFFFFFFFF},
        {"2147483648", 0x80000000},
        {"-1", 0xFFFFFFFF},
        {"-2147483648", 0x80000000},
        {"+7", 0x00000007},
        // words
        {"0x3DCCCCCD", 0x3DCCCCCD},
        {"0Xa", 0x0000000A},
        {"0b1", 0x00000001},
        {"0b11111111111111111111111111111111", 0xFFFFFFFF},
        // hex floats
        {"0x1.99999ap-4", 0x3DCCCCCD},
        {"-0x1p-149", 0x80000001},
        {"0x1p-150", 0x00000000},      // halfway to the smallest denormal: even
        {"0x1.000001p0", 0x3F800000},  // halfway: even
        {"0x1.000003p0", 0x3F800002},  // halfway: even, up
        {"0x1.fffffep127", 0x7F7FFFFF},
        {"0x1.fffffefp127", 0x7F7FFFFF},  // just below the threshold
        {"0x.8p1", 0x3F800000},
        // characters, first one high
        {"'A'", 0x00000041},
        {"'AB'", 0x00004142},
        {"'ABCD'", 0x41424344},
        {"'\xE2\x82\xAC'", 0x00000080},  // the euro sign is 0x80 in Windows-1252
        {"'''", 0x00000027},
        // whole numbers past the integers: decimal reals
        {"4294967296", 0x4F800000},
        {"-2147483649", 0xCF000000},
        {"10000000000", 0x501502F9},  // as Details shows 1e10
        {"99999999999999999999999", 0x65A96816},
        // C literals as Details prints them, read as C reads them
        {"0.1f", 0x3DCCCCCD},
        {"1.0f", 0x3F800000},
        {"-2.5e-3F", 0xBB23D70A},
        {"0x1.99999ap-4f", 0x3DCCCCCD},
        {"-0x0p+0f", 0x80000000},
        {"0x1p+128f", 0x7F800000},  // past the largest single: C's infinity
        {"-0x1p+128f", 0xFF800000},
        {"0x3F800000u", 0x3F800000},
        {"0x3f800000U", 0x3F800000},
        {"NAN", 0x7FC00000},
        {"0x1.8f", 0x3FC78000},  // no 'p': the f is a hex digit (0x1.8F)
        // no-break spaces around the text, as a web page or word processor leaves them
        {"\xC2\xA0"
         "0.5\xC2\xA0",
         0x3F000000},
        {" \xC2\xA0 2.5 \xC2\xA0\xC2\xA0", 0x40200000},
        // the magnitude bounds the exponent, not its spelling
        {"9.99e-10000", 0x00000000},
        {"0.000001e-9994", 0x00000000},
        {"100000e-10004", 0x00000000},
        {"0e99999999999", 0x00000000},
        {"0x1p-16384", 0x00000000},
        {"0x10000p-16400", 0x00000000},
        {"0.00000000000000000000000000000000000000000000000000000000000001e62", 0x3F800000},
    };
    for (const Typed_Case& c : cases) {
        const Typed_Value value = Parse_Typed_Value(c.text);
        EXPECT_TRUE(value.ok) << c.text << ": " << value.error;
        EXPECT_EQ(value.word, c.word) << c.text;
    }
}

struct Error_Case {
    const char* text;
    const char* error_start;  // the form it looked like
};

TEST(Typed_Value, RefusesWithTheFormItLookedLike) {
    const Error_Case cases[] = {
        {"3.4028236e38", "decimal real: rounds beyond the largest single"},
        {"340282356779733661637539395458142568448.0", "decimal real: rounds beyond"},  // threshold
        {"-1e39", "decimal real: rounds beyond"},
        {"1e", "decimal real: the exponent needs digits"},
        {"1.2.3", "decimal real: unexpected character '.'"},
        {"1e-10001", "decimal real: the exponent is out of range"},
        {"99999999999999999999999999999999999999999", "decimal real: rounds beyond"},
        {"1e-10001", "decimal real: the exponent is out of range"},
        {"0.00001e-9996", "decimal real: the exponent is out of range"},
        {"0x1p-16385", "hex float: the exponent is out of range"},
        {"0x0.00000000001p-16341", "hex float: the exponent is out of range"},
        {"0x1p+128", "hex float: rounds beyond"},            // without the C suffix no infinity
        {"100f", "decimal real: unexpected character 'f'"},  // C needs a point or exponent
        {"0x1.8pf", "hex float: the exponent needs decimal digits"},
        {"0x12u3", "hex word: 'u' is not a hex digit"},
        {"0x123456789", "hex word: more than 8 hex digits"},
        {"0x", "hex word: no hex digits"},
        {"0x12G", "hex word: 'G' is not a hex digit"},
        {"-0x1", "hex word: a sign before a word"},
        {"0b", "binary word: no binary digits"},
        {"0b102", "binary word: '2' is not a binary digit"},
        {"0b111111111111111111111111111111111", "binary word: more than 32 binary digits"},
        {"0x1p128", "hex float: rounds beyond"},
        {"0x1.ffffffp127", "hex float: rounds beyond"},  // exactly the threshold
        {"0x1.8q3", "hex float: unexpected character 'q'"},
        {"'AB", "characters: the quote is not closed"},
        {"'", "characters: the quote is not closed"},
        {"''", "characters: no character"},
        {"'ABCDE'", "characters: more than 4 characters"},
        {"'\xE4\xB8\xAD'", "characters: a character that Windows-1252 does not hold"},
        {"abc", "not a decimal number"},
        {"", "empty"},
        {"   ", "empty"},
    };
    for (const Error_Case& c : cases) {
        const Typed_Value value = Parse_Typed_Value(c.text);
        EXPECT_FALSE(value.ok) << c.text;
        EXPECT_TRUE(value.error.starts_with(c.error_start)) << c.text << ": " << value.error;
    }
}

// Raw bytes never reach an error text: a reason quotes the offending
// character escaped as the tool quotes a token, and a text that is not valid
// UTF-8 (overlong forms, surrogates, past U+10FFFF, stray bytes) is refused
// as such before any form reads it.
TEST(Typed_Value, RefusesHostileTextWithEscapedReasons) {
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {"1\x1B[2J", "decimal real: unexpected character '\\x1B'"},
        {std::string("1\0<b>x</b>", 10), "decimal real: unexpected character '\\x00'"},
        {"0x12\x7F", "hex word: '\\x7F' is not a hex digit"},
        {"0b1\xE2\x80\xAE", "binary word: '\\u202E' is not a binary digit"},
        {"0x1.8\xC2\x9B", "hex float: unexpected character '\\u009B'"},
        {"1\xC3\xA9", "decimal real: unexpected character '\xC3\xA9'"},  // é, a whole character
        {"'\xE4\xB8\xAD'",
         "characters: a character that Windows-1252 does not hold: '\xE4\xB8\xAD'"},
        {"'\xC0\x81'", "not valid UTF-8: no character begins at byte 2 (\\xC0)"},  // overlong 0x01
        {"'\xC1\x81'", "not valid UTF-8: no character begins at byte 2 (\\xC1)"},  // overlong 'A'
        {"'\xC0\xA7'", "not valid UTF-8: no character begins at byte 2 (\\xC0)"},  // overlong quote
        {"'\xE0\x80\xA7'", "not valid UTF-8: no character begins at byte 2 (\\xE0)"},  // overlong
        {"'\xED\xA0\x80'", "not valid UTF-8: no character begins at byte 2 (\\xED)"},  // surrogate
        {"'\xF4\x90\x80\x80'",
         "not valid UTF-8: no character begins at byte 2 (\\xF4)"},  // >10FFFF
        {"1\x9B", "not valid UTF-8: no character begins at byte 2 (\\x9B)"},
        {"\xC3", "not valid UTF-8: no character begins at byte 1 (\\xC3)"},  // cut short
        {std::string(kMax_Typed_Length + 1, '1'), "too long: a value is at most 4096 bytes"},
        {" " + std::string(kMax_Typed_Length, '1'), "too long: a value is at most 4096 bytes"},
    };
    for (const auto& c : cases) {
        const Typed_Value value = Parse_Typed_Value(c.text);
        EXPECT_FALSE(value.ok) << c.text;
        EXPECT_EQ(value.error, c.error);
    }
    // The longest text allowed is read in full.
    const std::string longest = "0." + std::string(kMax_Typed_Length - 3, '0') + "1";
    EXPECT_TRUE(Parse_Typed_Value(longest).ok);
    EXPECT_EQ(Parse_Typed_Value("1" + std::string(kMax_Typed_Length - 7, '0') + "e-4089").word,
              0x3F800000u);
}

// What a reader may not expect is said in a note: a plain integer is a bit
// pattern, "-0" negative zero, a whole number past the integers a real.
TEST(Typed_Value, NotesWhatTheTextWasReadAs) {
    const struct {
        const char* text;
        const char* note;
    } cases[] = {
        {"100",
         "integer 100; as a single this word is a denormal (1.4e-43); type 100.0 for the float"},
        {"-1", "integer -1; as a single this word is a NaN; type -1.0 for the float"},
        {"1078530011",
         "integer 1078530011; as a single this word is 3.1415927; type 1078530011.0 for the float"},
        {"2139095040",
         "integer 2139095040; as a single this word is inf; type 2139095040.0 for the float"},
        {"-0", "-0 is negative zero, the single -0.0 (0 is +0)"},
        {"10000000000", "past the integers (-2147483648 to 4294967295): read as a decimal real"},
        {"0x1p+128f", "past the largest single: C reads this literal as infinity"},
        {"0", ""},
        {"0.1", ""},
        {"0x64", ""},
    };
    for (const auto& c : cases) {
        const Typed_Value value = Parse_Typed_Value(c.text);
        ASSERT_TRUE(value.ok) << c.text << ": " << value.error;
        EXPECT_EQ(value.note, c.note) << c.text;
    }
}

// The caller's rules: an operand reads a plain integer as its value, a
// word as its bit pattern; a locale's decimal separator is taken in a real.
TEST(Typed_Value, FollowsTheCallersRules) {
    const Typed_Rules comma{.decimal_separator = ','};
    const struct {
        const char* text;
        Typed_Rules rules;
        bool ok;
        std::uint32_t word;
        Typed_Form form;
    } cases[] = {
        {"2", kOperand_Rules, true, 0x40000000, Typed_Form::Decimal_Real},
        {"-1", kOperand_Rules, true, 0xBF800000, Typed_Form::Decimal_Real},
        {"-0", kOperand_Rules, true, 0x80000000, Typed_Form::Decimal_Real},
        {"16777217", kOperand_Rules, true, 0x4B800000, Typed_Form::Decimal_Real},
        {"10000000000", kOperand_Rules, true, 0x501502F9, Typed_Form::Decimal_Real},
        {"0x40000000", kOperand_Rules, true, 0x40000000, Typed_Form::Hex_Word},
        {"0b1", kOperand_Rules, true, 0x00000001, Typed_Form::Binary_Word},
        {"2.5", kOperand_Rules, true, 0x40200000, Typed_Form::Decimal_Real},
        {"2", kEnter_Value_Rules, true, 0x00000002, Typed_Form::Integer},
        {"3,14159274101257", comma, true, 0x40490FDB, Typed_Form::Decimal_Real},
        {",5", comma, true, 0x3F000000, Typed_Form::Decimal_Real},
        {"3.5", comma, true, 0x40600000, Typed_Form::Decimal_Real},
        {"1,5e1f", comma, true, 0x41700000, Typed_Form::Decimal_Real},
        {"1,5", kEnter_Value_Rules, false, 0, Typed_Form::Decimal_Real},  // ',' is no point here
        {"1,5.5", comma, false, 0, Typed_Form::Decimal_Real},             // two points
        {"0x1,8p0", comma, false, 0, Typed_Form::Hex_Word},               // hex floats keep '.'
    };
    for (const auto& c : cases) {
        const Typed_Value value = Parse_Typed_Value(c.text, c.rules);
        EXPECT_EQ(value.ok, c.ok) << c.text << ": " << value.error;
        if (!c.ok) continue;
        EXPECT_EQ(value.word, c.word) << c.text;
        EXPECT_EQ(value.form, c.form) << c.text;
    }
}

TEST(Typed_Value, ReportsTheRoundingOfDecimalsAndHexFloats) {
    struct Rounding_Case {
        const char* text;
        const char* absolute;
        const char* relative;
        const char* ulps;
        int direction;
    };
    const Rounding_Case cases[] = {
        {"0.1", "0.000000001490116119384765625", "1.49e-8", "0.2", 1},
        {"16777217.0", "-1", "5.96e-8", "-0.5", -1},
        {"0.5", "0", "0", "0", 0},
        {"0x1.99999ap-4", "0", "0", "0", 0},
        {"-0.1", "-0.000000001490116119384765625", "1.49e-8", "-0.2", -1},
        {"1e-50", "-0.00000000000000000000000000000000000000000000000001", "1e0", "0", -1},
    };
    for (const Rounding_Case& c : cases) {
        const std::optional<Rounding_Error> error = Rounding_Error_Of(Parse_Typed_Value(c.text));
        ASSERT_TRUE(error.has_value()) << c.text;
        EXPECT_EQ(error->absolute, c.absolute) << c.text;
        EXPECT_EQ(error->relative, c.relative) << c.text;
        EXPECT_EQ(error->ulps, c.ulps) << c.text;
        EXPECT_EQ(error->direction, c.direction) << c.text;
    }
    // Words, integers, characters and the special values have no rounding to report.
    for (const char* text : {"0x3DCCCCCD", "12", "'A'", "inf", "nan", "0b1"}) {
        EXPECT_FALSE(Rounding_Error_Of(Parse_Typed_Value(text)).has_value()) << text;
    }
}

#if defined(__cpp_lib_to_chars)
// The library's from_chars rounds correctly: it must agree on every random decimal.
TEST(Typed_Value, AgreesWithTheLibraryReaderOnRandomDecimals) {
    std::mt19937 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int digits = 1 + static_cast<int>(random() % 20);
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        text.insert(1, ".");
        text += "e" + std::to_string(static_cast<int>(random() % 90) - 50);
        float expected = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (error != std::errc{} || expected == 0 || !std::isfinite(expected)) continue;
        std::uint32_t bits = 0;
        std::memcpy(&bits, &expected, sizeof bits);
        const Typed_Value value = Parse_Typed_Value(text);
        ASSERT_TRUE(value.ok) << text;
        ASSERT_EQ(value.word, bits) << text;
    }
}
#endif

}  // namespace
}  // namespace vantrel
