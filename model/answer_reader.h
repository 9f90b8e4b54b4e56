// How a practice answer is read, by what the task asks for (not by Enter
// Value's rules): a value is a decimal, a word is hex or binary digits.
// Every equivalent spelling is taken: either case, "0x" or none, blanks or
// underscores between digit groups, a leading "+".
//
//   Read_Value_Answer("10")           -> the single 10 (a plain integer is the value)
//   Read_Value_Answer("+0.1")         -> 0x3DCCCCCD, not exact
//   Read_Value_Answer("1_000.5")      -> 0x447A2000, exact
//   Read_Word_Answer("3f80 0000")     -> 0x3F800000 (hex: no prefix)
//   Read_Word_Answer("0b1")           -> 0x00000001
//   Read_Word_Answer("0011 1111 1000 0000 0000 0000 0000 0000") -> 0x3F800000
//                                        (exactly 32 binary digits: binary)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// Longer answers are refused unread.
constexpr std::size_t kLongest_Answer = 1000;

struct Word_Reading {
    bool ok = false;
    std::uint32_t word = 0;
    std::string error;  // when not ok: what is wrong with the spelling
};

struct Value_Reading {
    bool ok = false;
    std::uint32_t word = 0;  // the single nearest to the decimal, ties to even
    bool exact = false;      // the decimal is that single's value
    bool overflow = false;   // beyond the largest single: word is an infinity
    std::string error;
};

Word_Reading Read_Word_Answer(std::string_view text);
// The same reading for a field of `width` bits (the fraction: 23), whose bare
// binary spelling has exactly `width` digits: Read_Bits_Answer("4ccccd", 23) -> 0x4CCCCD.
Word_Reading Read_Bits_Answer(std::string_view text, int width);
Value_Reading Read_Value_Answer(std::string_view text);

}  // namespace vantrel
