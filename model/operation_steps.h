// Part 3 of the steps: how a float operation got its result. The operation
// is described by its exact operands and operator, so that every source of
// operations (the float commands, a two-operand lab) is explained alike:
// exact operands, the alignment of + and -, the exact result in binary, the
// rounding (model/rounding_walk.h), each flag with its reason, and why a
// failing operation fails.
//
//   {Add, 4B800000 (2^24), 3F800000 (1)} -> align: 1 shifted right by 24;
//       exact 1 0000 ... 0001; G = 1, R = S = 0: a tie, keep even; 4B800000
//   {Square_Root, 40000000 (2)} -> the rounded 53-bit intermediate, then 3FB504F3
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/step_lines.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"
#include "ops/lab_operation.h"

namespace vantrel::model {

enum class Exact_Operator {
    Add,
    Subtract,
    Multiply,
    Divide,
    Fused_Multiply_Add,  // x * y + z, one rounding
    Square_Root,
    Exp,
    Ln,
    Negate,
};

// How many operands the operator takes: 1, 2 or 3.
int Operand_Count(Exact_Operator op);

struct Exact_Operation {
    Exact_Operator op = Exact_Operator::Add;
    std::array<std::uint32_t, 3> operands{};  // singles, the first Operand_Count of them
    // How the steps name the operands: 1 / x is {"n", "x"} (n = 1).
    std::array<std::string_view, 3> names{"x", "y", "z"};
};

// What the operation gave, as its source decided it.
struct Operation_Outcome {
    bool failed = false;
    std::uint32_t word = 0;           // the result when it did not fail
    unsigned flags = 0;               // Float_Flag bits
    std::string_view failure_reason;  // the message shown when it failed (lines joined by CR)
};

// The result of an operation on finite operands, rounded once to nearest even:
// the word and its flags, overflow a failure. Empty for any other operand and for
// square root, e^x and ln, whose results come from their source only.
std::optional<Operation_Outcome> Exact_Outcome(const Exact_Operation& operation);

void Add_Operation_Steps(const Exact_Operation& operation, const Operation_Outcome& outcome,
                         Step_Lines& lines);

// A float command as the operation it performs on `before`: fadd1 is x + 1, finv 1 / x.
// Empty for the presets.
std::optional<Exact_Operation> Operation_Of_Command(const Command& command, std::uint32_t before);
Operation_Outcome Outcome_Of_Trace(const Command_Trace& trace);

// A lab operation x op y (x * y + z) as an exact operation, and its result as
// the outcome (the lab never fails: infinities and NaNs are its results).
Exact_Operation Operation_Of_Lab(Lab_Operation operation, std::uint32_t x, std::uint32_t y,
                                 std::uint32_t z = 0);
Operation_Outcome Outcome_Of_Lab(const Lab_Result& result);

// The steps of a traced float command (a preset says what it stores).
void Add_Command_Steps(const Command_Trace& trace, Step_Lines& lines);

}  // namespace vantrel::model
