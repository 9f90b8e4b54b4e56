// Integer texts of the report. Locale-free.
//
//   Decimal_String(-2147483648)     -> "-2147483648"
//   Hex_String(0xA, 8)              -> "0000000A"
//   Hex_String(0x123, 2)            -> "123"  (never cut)
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

std::string Decimal_String(std::int64_t value);
std::string Hex_String(std::uint64_t value, int digits);

// Appending forms, for builders that reuse one buffer.
void Append_Decimal(std::string& out, std::int64_t value);
void Append_Hex(std::string& out, std::uint64_t value, int digits);

}  // namespace vantrel
