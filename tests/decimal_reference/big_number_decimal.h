// The decimal texts of a single on the general big-number path: the exact
// value through Big_Unsigned, and the shortest decimal that reads back found
// by rounding each candidate with Round_Decimal_To_Single. Slow but plainly
// right, the reference for the fixed-size integer versions in core/.
//
//   Big_Number_Shortest_Decimal(0x3DCCCCCD)  -> "0.1"
//   Big_Number_Exact_Single_Text(0x3DCCCCCD) -> "0.100000001490116119384765625"
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::reference {

std::string Big_Number_Shortest_Decimal(std::uint32_t word);
std::string Big_Number_Exact_Single_Text(std::uint32_t word);

}  // namespace vantrel::reference
