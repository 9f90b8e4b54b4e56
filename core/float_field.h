// The field of a single-precision number that bit n belongs to.
//
//   Float_Field_Of(31) -> Sign     Float_Field_Of(23) -> Exponent
//   Float_Field_Of(22) -> Fraction
#pragma once

#include <string_view>

namespace vantrel {

enum class Float_Field { Sign, Exponent, Fraction };

constexpr Float_Field Float_Field_Of(int n) {
    return n == 31 ? Float_Field::Sign : n >= 23 ? Float_Field::Exponent : Float_Field::Fraction;
}

// "sign", "exponent" or "fraction": what a screen reader says of a cell.
constexpr std::string_view Float_Field_Name(Float_Field field) {
    switch (field) {
        case Float_Field::Sign:
            return "sign";
        case Float_Field::Exponent:
            return "exponent";
        case Float_Field::Fraction:
            return "fraction";
    }
    return "";
}

}  // namespace vantrel
