// Text typed for a word, in exactly one of six forms (blanks around it are ignored):
//
//   decimal real   "0.1", "-2.5e-3", "1e10", "inf", "-Infinity", "nan"  -> the nearest single
//   integer        "-1", "4294967295"                                  -> two's complement
//   hex word       "0x3DCCCCCD"                                        -> the bit pattern
//   binary word    "0b101"                                             -> the bit pattern
//   hex float      "0x1.99999ap-4"                                     -> the nearest single
//   characters     "'AB'" (Windows-1252, first one high)               -> 0x00004142
//
// A decimal real that rounds beyond the largest single is an error, one too
// small for a denormal gives a zero of its sign. Every error names the form
// the text looked like.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/exact_decimal.h"

namespace vantrel {

enum class Typed_Form { Decimal_Real, Integer, Hex_Word, Binary_Word, Hex_Float, Characters };

struct Typed_Value {
    bool ok = false;
    std::uint32_t word = 0;
    Typed_Form form = Typed_Form::Decimal_Real;
    std::string error;  // when not ok: "<form>: <reason>"
    // The exact value typed, for the decimal and hex-float forms with a finite value.
    std::optional<Scaled_Decimal> typed;
};

Typed_Value Parse_Typed_Value(std::string_view text);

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
