// The lines of the steps: plain ASCII, at most kStep_Width characters each,
// bit strings in groups of four, long numbers wrapped with an indent.
//
//   Fours("101100111")              -> "1011 0011 1"
//   Point_Bits("1", "1001100")      -> "1.1001 100"
//   lines.Add_Wrapped("x = ", "123...(150 digits)")
//       -> "x = 1234...", "      5678..." (each at most 69 wide)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::model {

constexpr std::size_t kStep_Width = 69;
constexpr std::size_t kWrap_Indent = 6;

// Groups of four from the left, separated by one blank.
std::string Fours(std::string_view bits);
// "integer.fraction" with the fraction grouped in fours from the point.
std::string Point_Bits(std::string_view integer, std::string_view fraction);
// The low `width` bits of value, most significant first.
std::string Bits_Of(std::uint64_t value, int width);
// "2^-4", "2^0".
std::string Power_Of_Two(int exponent);

class Step_Lines {
  public:
    // A line of prose; a longer one wraps at blanks.
    void Add(std::string line);
    // prefix then text; breaks at blanks when text has them, else anywhere,
    // continuing on lines indented by kWrap_Indent.
    void Add_Wrapped(std::string_view prefix, std::string_view text);
    void Add_Blank() { lines_.emplace_back(); }

    std::vector<std::string>& Lines() { return lines_; }

  private:
    std::vector<std::string> lines_;
};

}  // namespace vantrel::model
