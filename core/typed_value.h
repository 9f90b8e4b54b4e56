// Text typed for a word, in exactly one of six forms. Blanks and no-break
// spaces around it are ignored; a text longer than kMax_Typed_Length bytes
// or one that is not valid UTF-8 is refused before it is read.
//
//   decimal real   "0.1", "-2.5e-3", "1e10", "inf", "-Infinity", "nan"  -> the nearest single
//                  "0.1f", "1.0f" (C literals), "3,14" (with a ',' separator)
//                  "-0" -> 0x80000000, negative zero
//                  "10000000000" (a whole number past the integers) -> 0x501502F9
//   integer        "-1", "4294967295", "100" -> two's complement: 0xFFFFFFFF ... 0x00000064
//   hex word       "0x3DCCCCCD", "0x3F800000u"                         -> the bit pattern
//   binary word    "0b101"                                             -> the bit pattern
//   hex float      "0x1.99999ap-4", "0x1.99999ap-4f"                   -> the nearest single
//                  "0x1p+128f" -> infinity, as C reads the literal
//   characters     "'AB'" (Windows-1252, first one high)               -> 0x00004142
//
// A decimal real that rounds beyond the largest single is an error, one too
// small for a denormal gives a zero of its sign; one whose magnitude is below
// 1e-10000 (a hex float: 2^-16384) is refused, as its exact rounding error
// would run to more digits than that. The limit is on the value, not on how
// it is written: "9.99e-10000" is read (as 0), "1e-10001" is refused. Every error names the form
// the text looked like, and any character it quotes is escaped (core/text_scan.h): "unexpected
// character '\x1B'".
//
// How plain integers are read is a rule of the caller (Typed_Rules):
//
//   Parse_Typed_Value("2")          -> 0x00000002 (integer, bit pattern: Enter Value)
//   Parse_Typed_Value("2", kOperand_Rules)          -> 0x40000000 (2.0, decimal real)
//   Parse_Typed_Value("-1", kOperand_Rules)         -> 0xBF800000 (-1.0)
//   Parse_Typed_Value("16777217", kOperand_Rules)   -> 0x4B800000 (rounded, as 16777217.0)
//   Parse_Typed_Value("0x40000000", kOperand_Rules) -> 0x40000000 (words stay bit patterns)
//   Parse_Typed_Value("0b1", kOperand_Rules)        -> 0x00000001
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_decimal.h"

namespace vantrel {

enum class Typed_Form { Decimal_Real, Integer, Hex_Word, Binary_Word, Hex_Float, Characters };

// Longer texts are refused as too long: this bounds the work of every reader.
inline constexpr std::size_t kMax_Typed_Length = 4096;

enum class Integer_Reading {
    Bit_Pattern,   // "2" is the word 0x00000002, as digit entry builds it
    Single_Value,  // "2" is the single 2.0, as if typed "2.0"
};

struct Typed_Rules {
    Integer_Reading integers = Integer_Reading::Bit_Pattern;
    // A decimal separator other than '.' (the locale's, such as ','), taken
    // in a decimal real as its point too: "3,14" -> 3.14. '.' always is one.
    char decimal_separator = '.';
};

// Enter Value's rules (the default): a plain integer is a bit pattern.
inline constexpr Typed_Rules kEnter_Value_Rules{};
// An operand of a two-operand operation: a plain integer is its value as a
// single, a 0x or 0b word its bit pattern.
inline constexpr Typed_Rules kOperand_Rules{.integers = Integer_Reading::Single_Value};

struct Typed_Value {
    bool ok = false;
    std::uint32_t word = 0;
    Typed_Form form = Typed_Form::Decimal_Real;
    std::string error;  // when not ok: "<form>: <reason>"
    // When ok, what a reader may not expect, one line for the preview:
    //   "-0"  -> "-0 is negative zero, the single -0.0 (0 is +0)"
    //   "100" -> "integer 100; as a single this word is a denormal (1e-43); type 100.0 for the
    //   float"
    std::string note;
    // The exact value typed, for the decimal and hex-float forms with a finite value.
    std::optional<Scaled_Decimal> typed;
};

Typed_Value Parse_Typed_Value(std::string_view text, const Typed_Rules& rules = kEnter_Value_Rules);

// What storing the typed value cost: the stored single minus the typed value.
struct Rounding_Error {
    std::string absolute;  // exact, plain decimal; "0" when exact
    std::string relative;  // |absolute| / |typed|, three significant digits ("1.49e-8")
    std::string ulps;   // absolute in units of the ULP at the stored value, signed, to 3 decimals
    int direction = 0;  // +1: stored above typed, -1 below, 0 exact
};

// Empty when the value has no rounding to report (not a finite decimal or hex float).
std::optional<Rounding_Error> Rounding_Error_Of(const Typed_Value& value);

}  // namespace vantrel
