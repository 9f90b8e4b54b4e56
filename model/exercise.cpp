/*
 * Builds practice tasks about single-precision words and formats the words and values they show.
 * Make_Exercise draws the operation, words and neighbour question from the generator, then hands
 * them to Exercise_For, which fills in the question and, last, the canonical answer. Nothing but
 * the generator supplies chance, so the order and number of draws decide which tasks a seed
 * yields; adding, dropping or moving a draw changes them. The name tables are indexed by
 * enumerator, and some are also searched to turn text back into an enumerator.
 */
#include "model/exercise.h"

#include <array>
#include <span>
#include <vector>

#include "core/big_unsigned.h"
#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/shortest_decimal.h"
#include "core/single_rounding.h"
#include "model/answer_check.h"
#include "model/window_texts.h"

namespace vantrel {

namespace {

// The order must follow Exercise_Kind, because Kind_Name indexes this table and Kind_Of_Name turns
// a position back into an enumerator.
constexpr std::array<std::string_view, kExercise_Kind_Count> kKind_Names = {
    "bits_to_value", "value_to_bits", "classify", "fields", "neighbours", "predict"};
constexpr std::array<std::string_view, kExercise_Level_Count> kLevel_Names = {
    "small integers", "simple fractions", "denormals", "edges"};
constexpr std::array<std::string_view, kExercise_Level_Count> kLevel_Link_Names = {
    "small_integers", "simple_fractions", "denormals", "edges"};
// Make_Exercise turns the picks past the commands into Lab_Operation values 0 to 4, so this must
// agree with that enumeration.
constexpr int kLab_Operation_Count = 5;

// The enumerator whose name in `names` (in enumerator order) is `name`.
template <typename Enum, std::size_t N>
std::optional<Enum> Named(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact, including case, and the cast needs enumerators numbered from 0 without
    // gaps. An unknown name gives nullopt.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// The words at the edges of the format, and a few in the middle of it that students trip on.
constexpr std::array<std::uint32_t, 17> kEdge_Words = {
    0x00000000u,  // +0
    0x80000000u,  // -0
    0x00000001u,  // the smallest denormal
    0x007FFFFFu,  // the largest denormal
    0x00800000u,  // the smallest normal
    0x7F7FFFFFu,  // the largest finite
    0xFF7FFFFFu,  // its negative
    0x7F800000u,  // +inf
    0xFF800000u,  // -inf
    0x3F7FFFFFu,  // the single below 1
    0x3F800001u,  // the single above 1
    0x4B800000u,  // 2^24, where the integers start to have gaps
    0x4B800001u,  // 2^24 + 2
    0x33800000u,  // 2^-24
    0x7FC00000u,  // the default quiet NaN
    0x7FA00000u,  // a signalling NaN
    0xFF800001u,  // a signalling NaN with the smallest payload
};

// Keeps a question from landing on a word that has no sensible answer: a NaN has no decimal value,
// and an infinity or NaN has no ULP. Of the 17 edge words, 14 remain for the value kinds and 12
// for fields and neighbours.
bool Edge_Allowed(Exercise_Kind kind, std::uint32_t word) {
    switch (kind) {
        case Exercise_Kind::Classify:
        case Exercise_Kind::Predict:
            return true;
        case Exercise_Kind::Bits_To_Value:
        case Exercise_Kind::Value_To_Bits:
            return !Is_Nan_Word(word);
        case Exercise_Kind::Fields:
        case Exercise_Kind::Neighbours:
            return Is_Finite_Word(word);
    }
    return false;
}

std::uint32_t Integer_Word(bool negative, std::uint32_t n) {
    // The value passed is n / 1 * 2^0. Draw_Word stays at 100 or below, far under 2^24, so no
    // rounding takes place.
    return Round_To_Single(negative, Big_Unsigned(n), Big_Unsigned(1), 0).word;
}

// A word of the level, drawn in a fixed order.
std::uint32_t Draw_Word(Exercise_Kind kind, Exercise_Level level, Practice_Random& random) {
    // Drawn at every level, even at Edges, where the sign is not used, so the draws that follow
    // keep their place in the sequence.
    const bool negative = random.Chance(4);
    switch (level) {
        case Exercise_Level::Small_Integers:
            return Integer_Word(negative, 1 + random.Below(100));
        case Exercise_Level::Simple_Fractions:
            if (random.Chance(3)) {
                // Tenths: most of them fall between two singles.
                std::uint32_t tenths = 1 + random.Below(99);
                // A multiple of ten would be a whole number, so it moves up by one: 20 becomes 21,
                // or 2.1. The largest such draw, 90, becomes 91 and stays in range.
                if (tenths % 10 == 0) tenths += 1;
                return Round_Decimal_To_Single(negative, Big_Unsigned(tenths), -1).word;
            } else {
                // An odd number of halves, quarters, eighths or sixteenths.
                const std::uint32_t odd = 2 * random.Below(32) + 1;
                // With an odd numerator from 1 to 63 the fraction cannot cancel down to an integer
                // or a coarser denominator: 11 with 3 places is 11/8 = 1.375, which a single holds
                // exactly.
                const int places = 1 + static_cast<int>(random.Below(4));
                return Round_To_Single(negative, Big_Unsigned(odd), Big_Unsigned(1), -places).word;
            }
        case Exercise_Level::Denormals: {
            // Either one lone bit from 2^0 to 2^22 or any pattern from 1 to 0x7FFFFF. Neither can
            // be 0, so with a zero exponent field the word is a denormal and not a zero.
            const std::uint32_t fraction =
                random.Chance(2) ? 1u << random.Below(23) : 1 + random.Below(0x7FFFFF);
            return (negative ? 0x80000000u : 0u) | fraction;
        }
        case Exercise_Level::Edges: {
            // Filtering first means one draw is enough, where drawing again after a refusal would
            // use a varying number. Each kind keeps some words, so the list is never empty.
            std::vector<std::uint32_t> allowed;
            for (const std::uint32_t word : kEdge_Words) {
                if (Edge_Allowed(kind, word)) allowed.push_back(word);
            }
            return allowed[random.Below(static_cast<std::uint32_t>(allowed.size()))];
        }
    }
    return 0;
}

std::vector<const Command*> Predict_Commands() {
    std::vector<const Command*> commands;
    for (const Command& command : Commands()) {
        if (command.kind == Command_Kind::Float_Operation ||
            command.kind == Command_Kind::Integer_Operation) {
            // Stores addresses, so the table behind Commands() must stay in place while they are
            // in use. Its order also decides which command a given pick selects.
            commands.push_back(&command);
        }
    }
    return commands;
}

// Reads only the fields its kind needs, so those must be set before the call: value_text for
// Value_To_Bits, and a lab or a non-null command for Predict. A lab takes precedence.
std::string Question_Of(const Exercise& task) {
    const std::string word = Word_Text(task.word);
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            return "What value does the word " + word + " hold as a single? Give a decimal.";
        case Exercise_Kind::Value_To_Bits:
            // The word itself is left out of this question, since it is the answer.
            return "Which word holds the single nearest to " + task.value_text +
                   "? Give it in hex or binary.";
        case Exercise_Kind::Classify:
            return "Is the single " + word +
                   " normal, denormal, zero, infinity, a quiet NaN or a signalling NaN?";
        case Exercise_Kind::Fields:
            return "Give the sign, the biased exponent, the true exponent and the fraction bits of "
                   "the single " +
                   word + ".";
        case Exercise_Kind::Neighbours:
            switch (task.neighbour) {
                case Neighbour_Question::Next_Up:
                    return "Which word is the next single up (toward +inf) from " + word + "?";
                case Neighbour_Question::Next_Down:
                    return "Which word is the next single down (toward -inf) from " + word + "?";
                case Neighbour_Question::Ulp:
                    return "What is the ULP of the single " + word + "? Give a decimal.";
            }
            break;
        case Exercise_Kind::Predict:
            if (task.lab) {
                const auto operation = static_cast<std::size_t>(task.lab->operation);
                // The count covers the operands besides x, so 2 means that z takes part as well.
                const bool fused = Lab_Operand_Count(task.lab->operation) == 2;
                std::string operands =
                    "x = " + word + (fused ? ", y = " : " and y = ") + Word_Text(task.lab->y);
                if (fused) operands += " and z = " + Word_Text(task.lab->z);
                return "What is " + std::string(model::kOperate_Operations[operation]) +
                       " as a single, with " + operands + "? Give the word and the flags.";
            }
            return "What does " + std::string(task.command->cli_name) + " make of the word " +
                   word + ", where " + std::string(task.command->cli_name) + " is " +
                   std::string(task.command->summary) +
                   "? Give the word and the flags, or say that it fails.";
    }
    return {};
}

}  // namespace

std::string_view Kind_Name(Exercise_Kind kind) {
    return kKind_Names[static_cast<std::size_t>(kind)];
}

std::optional<Exercise_Kind> Kind_Of_Name(std::string_view name) {
    return Named<Exercise_Kind>(kKind_Names, name);
}

std::string_view Level_Name(Exercise_Level level) {
    return kLevel_Names[static_cast<std::size_t>(level)];
}

std::string_view Level_Link_Name(Exercise_Level level) {
    return kLevel_Link_Names[static_cast<std::size_t>(level)];
}

std::optional<Exercise_Level> Level_Of_Link_Name(std::string_view name) {
    return Named<Exercise_Level>(kLevel_Link_Names, name);
}

Single_Class Class_Of(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    const std::uint32_t fraction = word & 0x7FFFFF;
    if (field == 0) return fraction == 0 ? Single_Class::Zero : Single_Class::Denormal;
    if (field != 0xFF) return Single_Class::Normal;
    if (fraction == 0) return Single_Class::Infinity;
    // The top fraction bit separates the two NaN kinds: 0x7FA00000 has fraction 0x200000, with
    // that bit clear, so it is signalling.
    return (fraction & 0x400000) != 0 ? Single_Class::Quiet_Nan : Single_Class::Signalling_Nan;
}

std::string_view Class_Name(Single_Class single_class) {
    // The order must follow Single_Class, not the order in which Class_Of tests the cases.
    static constexpr std::array<std::string_view, 6> kNames = {
        "normal", "denormal", "zero", "infinity", "quiet NaN", "signalling NaN"};
    return kNames[static_cast<std::size_t>(single_class)];
}

std::uint32_t Ulp_Word(std::uint32_t word) {
    const std::uint32_t field = (word >> 23) & 0xFF;
    // 2^(max(field, 1) - 150): the gap above |x|, a denormal when below 2^-126.
    const int power = static_cast<int>(field == 0 ? 1 : field) - 150;
    // From 2^-126 up the power goes into the exponent field; below that it is a single fraction
    // bit. 0x3DCCCCCD has field 123, so power -27 and word 100 << 23 = 0x32000000. Field 1 gives
    // -149, the word 1. The input must be finite, as field 255 would give a meaningless power.
    return power >= -126 ? static_cast<std::uint32_t>(power + 127) << 23 : 1u << (power + 149);
}

std::string Word_Text(std::uint32_t word) {
    return "0x" + Hex_String(word, 8);
}

std::string Exact_Value_Text(std::uint32_t word) {
    if (!Is_Finite_Word(word)) return Exact_Single_Text(word);
    const Scaled_Decimal value = Single_Value(word);
    std::string digits = value.digits.Decimal();
    if (value.digits.Is_Zero()) return value.negative ? "-0" : "0";
    // value = digits * 10^-fraction_digits; the leading digit's power of ten:
    const int leading = static_cast<int>(digits.size()) - 1 - value.fraction_digits;
    // For 0x4B800000 the digits are 16777216 with no fraction digits, so leading is 7 and the text
    // is plain. The smallest denormal has 105 digits and 149 fraction digits, so leading is -45
    // and it takes the exponent form.
    if (leading >= -6 && leading < 21) return Plain_Text(value);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // The exponent was computed before the trailing zeros were dropped, so removing them does not
    // alter the value.
    std::string text = value.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) text += "." + digits.substr(1);
    text += leading < 0 ? "e-" : "e+";
    return text + std::to_string(leading < 0 ? -leading : leading);
}

Exercise Exercise_For(Exercise_Kind kind, Exercise_Level level, std::uint32_t word,
                      Neighbour_Question neighbour, const Command* command,
                      std::optional<Lab_Operands> lab) {
    Exercise task;
    task.kind = kind;
    task.level = level;
    task.word = word;
    task.neighbour = neighbour;
    task.command = command;
    task.lab = lab;
    // Must come before Question_Of, which quotes this text. Canonical_Answer runs last and
    // receives the task with its question and all inputs filled in.
    if (kind == Exercise_Kind::Value_To_Bits) task.value_text = Shortest_Decimal(word);
    task.question = Question_Of(task);
    task.answer = Canonical_Answer(task);
    return task;
}

Exercise Make_Exercise(Exercise_Kind kind, Exercise_Level level, Practice_Random& random) {
    if (kind == Exercise_Kind::Predict) {
        // The commands, then the lab's operations on operands of the same level.
        static const std::vector<const Command*> commands = Predict_Commands();
        const std::uint32_t pick =
            random.Below(static_cast<std::uint32_t>(commands.size()) + kLab_Operation_Count);
        // Picks below commands.size() select a command; the remaining five select a lab operation,
        // counted from 0.
        if (pick >= commands.size()) {
            Lab_Operands lab{static_cast<Lab_Operation>(pick - commands.size())};
            // Each operand is drawn in its own statement, since C++ does not fix the order in
            // which function arguments are evaluated. Only an operation with two further operands
            // draws z.
            const std::uint32_t x = Draw_Word(kind, level, random);
            lab.y = Draw_Word(kind, level, random);
            if (Lab_Operand_Count(lab.operation) == 2) lab.z = Draw_Word(kind, level, random);
            return Exercise_For(kind, level, x, Neighbour_Question::Next_Up, nullptr, lab);
        }
        const Command* command = commands[pick];
        std::uint32_t word = 0;
        if (command->kind == Command_Kind::Integer_Operation &&
            level == Exercise_Level::Small_Integers) {
            // An integer command on a small integer, negative ones in two's complement.
            const bool negative = random.Chance(4);
            const std::uint32_t n = 1 + random.Below(100);
            // Integer commands need the plain integer bits, not an encoded single: 3 is 0x00000003
            // here, while Draw_Word would give 0x40400000. Unsigned subtraction wraps by
            // definition, so -3 becomes 0xFFFFFFFD.
            word = negative ? 0u - n : n;
        } else {
            word = Draw_Word(kind, level, random);
        }
        return Exercise_For(kind, level, word, Neighbour_Question::Next_Up, command);
    }
    // Drawn before the word and only for Neighbours; the other kinds use up no draw here.
    const auto neighbour = kind == Exercise_Kind::Neighbours
                               ? static_cast<Neighbour_Question>(random.Below(3))
                               : Neighbour_Question::Next_Up;
    return Exercise_For(kind, level, Draw_Word(kind, level, random), neighbour);
}

// A command takes precedence over a lab, and a task with neither gives an empty text. The word x
// is not part of the result, so it has to be passed on separately.
std::string Operation_Text(const Exercise& task) {
    if (task.command != nullptr) return std::string(task.command->cli_name);
    if (!task.lab) return {};
    std::string text =
        std::string(Lab_Operation_Name(task.lab->operation)) + "=" + Word_Text(task.lab->y);
    if (Lab_Operand_Count(task.lab->operation) == 2) text += ":" + Word_Text(task.lab->z);
    return text;
}

}  // namespace vantrel
