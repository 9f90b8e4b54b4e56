// The Steps view's text, produced once for every front end: part 1 (how the
// word encodes its value) always, part 2 (how the last typed value became
// the word) while the word is still the one it gave, part 3 (how the last
// float operation got its result) while the word is still that result.
//
//   Word_Steps({.word = 0x3DCCCCCD, .typed = Typed_Origin{"0.1", 1/10, 0x3DCCCCCD}})
//     -> "1. How this word encodes its value", ..., "",
//        "2. How the typed value 0.1 became this word", ..., "Bits: ... = 3DCCCCCD"
//
// Plain ASCII, the same bytes on every platform, no line wider than 69.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/exact_decimal.h"
#include "core/typed_value.h"
#include "model/operation_steps.h"
#include "ops/float_flags.h"

namespace vantrel::model {

// A value typed for the word and the word it gave.
struct Typed_Origin {
    std::string text;  // as typed, blanks trimmed
    Typed_Form form = Typed_Form::Decimal_Real;
    std::optional<Scaled_Decimal> value;  // exact, for a decimal real or hex float
    std::uint32_t word = 0;
};

// An operation from any source (a two-operand lab) with its outcome and the word it left.
struct Operation_Origin {
    Exact_Operation operation;
    Operation_Outcome outcome;
    std::uint32_t word = 0;  // the word after it (unchanged when it failed)
};

// A lab step as the steps explain an operation of any source.
Operation_Origin Operation_Origin_Of(const Lab_Trace& lab);

struct Steps_Input {
    std::uint32_t word = 0;
    std::optional<Typed_Origin> typed;
    // The last float operation: a command's trace or another source's operation.
    const Command_Trace* command = nullptr;
    std::optional<Operation_Origin> operation;
};

// The typed origin of a parsed value, or empty when it did not parse.
std::optional<Typed_Origin> Typed_Origin_Of(std::string_view text, const Typed_Value& value);

std::vector<std::string> Word_Steps(const Steps_Input& input);

}  // namespace vantrel::model
