// One practice task about a single: what is asked, about which word, and the
// canonical answer. Made from a kind, a level and the practice generator, so
// the same seed gives the same tasks everywhere.
//
//   Bits_To_Value, 0x3DCCCCCD -> "What value does the word 0x3DCCCCCD hold as a single? ..."
//                                answer "0.100000001490116119384765625"
//   Value_To_Bits, "0.1"      -> answer "0x3DCCCCCD"
//   Predict, fmul10 on 0x3DCCCCCD -> answer "0x3F800000, flags: inexact"
//   Predict, x + y with x = 0x4B800000, y = 0x3F800000 -> answer "0x4B800000, flags: inexact"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/practice_random.h"
#include "ops/command_table.h"
#include "ops/lab_operation.h"

namespace vantrel {

enum class Exercise_Kind { Bits_To_Value, Value_To_Bits, Classify, Fields, Neighbours, Predict };
constexpr int kExercise_Kind_Count = 6;

enum class Exercise_Level { Small_Integers, Simple_Fractions, Denormals, Edges };
constexpr int kExercise_Level_Count = 4;

enum class Neighbour_Question { Next_Up, Next_Down, Ulp };

enum class Single_Class { Normal, Denormal, Zero, Infinity, Quiet_Nan, Signalling_Nan };

// A predict task on the lab: x op y (x * y + z), x the task's word.
struct Lab_Operands {
    Lab_Operation operation = Lab_Operation::Add;
    std::uint32_t y = 0;
    std::uint32_t z = 0;  // Fused_Multiply_Add only
};

struct Exercise {
    Exercise_Kind kind = Exercise_Kind::Bits_To_Value;
    Exercise_Level level = Exercise_Level::Small_Integers;
    // The word asked about; for Value_To_Bits the word of the answer.
    std::uint32_t word = 0;
    std::string value_text;  // Value_To_Bits: the decimal asked for (the shortest of `word`)
    Neighbour_Question neighbour = Neighbour_Question::Next_Up;
    // Predict: a float or integer command, or else a lab operation.
    const Command* command = nullptr;
    std::optional<Lab_Operands> lab;
    std::string question;
    std::string answer;  // canonical: what the key prints, and an accepted answer
};

// "bits_to_value", "value_to_bits", "classify", "fields", "neighbours", "predict".
std::string_view Kind_Name(Exercise_Kind kind);
std::optional<Exercise_Kind> Kind_Of_Name(std::string_view name);
// "small integers", "simple fractions", "denormals", "edges".
std::string_view Level_Name(Exercise_Level level);
// The level in links and options: "small_integers", "simple_fractions", "denormals", "edges".
std::string_view Level_Link_Name(Exercise_Level level);
std::optional<Exercise_Level> Level_Of_Link_Name(std::string_view name);

// "normal", "denormal", "zero", "infinity", "quiet NaN", "signalling NaN".
Single_Class Class_Of(std::uint32_t word);
std::string_view Class_Name(Single_Class single_class);

// The ULP of a finite word as a word (a power of two): 0x3DCCCCCD -> 2^-27.
std::uint32_t Ulp_Word(std::uint32_t word);

// A fresh task; draws from `random` in a fixed order.
Exercise Make_Exercise(Exercise_Kind kind, Exercise_Level level, Practice_Random& random);
// The task of that kind about a given word (Value_To_Bits: the word to be found;
// Predict: with `command` or `lab`). Its question and answer are filled in.
Exercise Exercise_For(Exercise_Kind kind, Exercise_Level level, std::uint32_t word,
                      Neighbour_Question neighbour = Neighbour_Question::Next_Up,
                      const Command* command = nullptr,
                      std::optional<Lab_Operands> lab = std::nullopt);

// A predict task's operation as vantrel-report --apply takes it: "fmul10",
// "add=0x3F800000", "fma=0x40000000:0xBF800000".
std::string Operation_Text(const Exercise& task);

// "0x3DCCCCCD".
std::string Word_Text(std::uint32_t word);
// The exact value, in plain notation between 1e-6 and 1e21, else as d.ddde-N with every
// digit: 0x00000001 ->
// "1.40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125e-45".
std::string Exact_Value_Text(std::uint32_t word);

}  // namespace vantrel
