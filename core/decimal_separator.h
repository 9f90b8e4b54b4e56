// The decimal separator of Float_String, taken from the user's LC_NUMERIC.
//
// A separator of exactly one byte is used as it is; none, an empty one or a
// multi-byte one gives '.'.
#pragma once

namespace vantrel {

char Decimal_Separator();
void Set_Decimal_Separator(char separator);
// Reads the user's regional settings again (at start-up and when they change).
void Read_Decimal_Separator();

}  // namespace vantrel
