// Integer texts of the report. Locale-free.
//
//   Append_Decimal(out, -2147483648) -> out + "-2147483648"
//   Hex_String(0xA, 8)              -> "0000000A"
//   Hex_String(0x123, 2)            -> "123"  (never cut)
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

std::string Hex_String(std::uint64_t value, int digits);

// Appending forms, for builders that reuse one buffer.
void Append_Decimal(std::string& out, std::int64_t value);
void Append_Hex(std::string& out, std::uint64_t value, int digits);

}  // namespace vantrel
