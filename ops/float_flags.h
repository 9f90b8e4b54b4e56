// The IEEE 754 flags of a float command, defined by the mathematics rather
// than read from the hardware (the browser has no flags at all):
//
//   inexact         the stored single differs from the exact result;
//   underflow       inexact and tiny, tininess detected after rounding;
//   invalid, divide-by-zero, overflow: the cause of a failure, as the
//                   failure model decides it (overflow comes with inexact).
//
//   fdiv10 on 0x3F800000 (1.0)       -> inexact
//   fmul2  on 0x7F000000             -> failed: overflow, inexact
//   finv   on 0x80000000 (-0)        -> failed: divide-by-zero
//   fdiv2  on 0x00000001             -> underflow, inexact
// Integer commands raise none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/bit_strip.h"
#include "ops/command_table.h"

namespace vantrel {

enum Float_Flag : unsigned {
    kFlag_Invalid = 1,
    kFlag_Divide_By_Zero = 2,
    kFlag_Overflow = 4,
    kFlag_Underflow = 8,
    kFlag_Inexact = 16,
};

// One command as it ran: the word before and after (the same word when it failed).
struct Command_Trace {
    const Command* command = nullptr;
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    bool failed = false;
    unsigned flags = 0;
};

// The flags of `command` that took `before` to `after` (or failed on it).
unsigned Float_Flags(const Command& command, std::uint32_t before, bool failed,
                     std::uint32_t after);

// Runs the command on the strip, as any caller would, and traces it.
Command_Trace Run_Traced(const Command& command, Bit_Strip& strip);

// "invalid", "divide_by_zero", "overflow", "underflow", "inexact", in that order.
std::vector<std::string_view> Flag_Names(unsigned flags);

// One line for the details: "fsqrt 40000000 -> 3FB504F3  flags: inexact",
// "finv 00000000 failed (divide_by_zero): Cannot invert in Floating Point".
std::string Trace_Text(const Command_Trace& trace);

// The details line of the last float command, in the report's layout:
// "Last Float Command ----- fadd1 00000000 -> 3F800000  flags: none"; "none yet" without one.
std::string Last_Command_Line(const Command_Trace* last);
// The same line for a trace text of another kind (the two-operand lab's).
std::string Last_Command_Line(std::string_view trace_text);

}  // namespace vantrel
