// The practice tasks: the generator, the answer readers, the verdicts, and a
// sweep over many generated tasks whose answers are derived again here, with
// the host's float arithmetic and hand-made decimal digit strings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

#include "core/exact_decimal.h"
#include "core/float_bits.h"
#include "core/number_texts.h"
#include "core/shortest_decimal.h"
#include "core/word_details.h"
#include "model/answer_check.h"
#include "model/answer_reader.h"
#include "model/exercise.h"
#include "model/practice_random.h"
#include "model/worked_steps.h"
#include "model/worksheet.h"

namespace vantrel {
namespace {

// ---- an exact decimal of a single, by digit strings alone ----

// Decimal digits times a small factor.
std::string Times(const std::string& digits, int factor) {
    // Schoolbook multiplication from the last digit to the first, with one output digit for each
    // input digit. Times("75", 2): 5 * 2 = 10 writes 0 and carries 1, then 7 * 2 + 1 = 15 writes 5
    // and carries 1, and the last carry goes in front to give "150".
    std::string out(digits.size(), '0');
    int carry = 0;
    // The index is tested and then decremented, so the body sees size - 1 down to 0 and an empty
    // string runs no step. A plain i >= 0 would always hold for this unsigned type.
    for (std::size_t i = digits.size(); i-- > 0;) {
        const int product = (digits[i] - '0') * factor + carry;
        out[i] = static_cast<char>('0' + product % 10);
        carry = product / 10;
    }
    return carry > 0 ? std::to_string(carry) + out : out;
}

// A value as its significant digits (no leading or trailing zeros) and the power of ten of
// the first one: 0.00125 -> {"125", -3}; zero -> {"0", 0}.
struct Normal_Decimal {
    // The sign is stored apart from the digits, so the defaulted comparison tells -0 from 0, as
    // the single format does.
    bool negative = false;
    std::string digits;
    int leading = 0;
    friend bool operator==(const Normal_Decimal&, const Normal_Decimal&) = default;
};

Normal_Decimal Normalised(bool negative, std::string digits, int last_power) {
    // digits * 10^last_power
    const std::size_t first = digits.find_first_not_of('0');
    // Nothing but zeros has no first significant digit. Returning here also keeps the loop that
    // strips trailing zeros from emptying the string.
    if (first == std::string::npos) return {negative, "0", 0};
    digits.erase(0, first);
    // This has to come after the leading zeros are gone and before the trailing ones are, because
    // the length counts the places from last_power up. For "1250" and -2 it gives -2 + 4 - 1 = 1,
    // and the digits then shrink to "125", which is 12.5.
    int leading = last_power + static_cast<int>(digits.size()) - 1;
    while (digits.back() == '0') digits.pop_back();
    return {negative, digits, leading};
}

// m * 2^e from the bits, then m * 2^e or m * 5^-e * 10^e.
Normal_Decimal Exact_By_Digits(std::uint32_t word) {
    // Meant for finite words only: a field of 255 would be taken as an ordinary exponent. Callers
    // handle infinities before they come here.
    const std::uint32_t field = (word >> 23) & 0xFF;
    std::uint32_t m = word & 0x7FFFFF;
    // A normal number has a hidden leading 1 that the word does not store. Denormals and zero have
    // none, so their fraction is used as it is.
    if (field != 0) m |= 0x800000;
    // 150 is the bias 127 plus the 23 fraction bits, which makes m an integer. Denormals share the
    // exponent of field 1, so their e is -149.
    const int e = static_cast<int>(field == 0 ? 1 : field) - 150;
    std::string digits = std::to_string(m);
    // At most one of the two loops runs. A negative e uses 2^-k = 5^k / 10^k, which keeps all
    // digits whole. For 0x3F800000, m is 2^23 and e is -23: multiplying by 5 23 times gives 10^23,
    // and with last power -23 this normalises to {"1", 0}.
    for (int i = 0; i < e; ++i) digits = Times(digits, 2);
    for (int i = 0; i < -e; ++i) digits = Times(digits, 5);
    return Normalised((word >> 31) != 0, digits, e < 0 ? e : 0);
}

// "-1.25e-3", "0.00125", "12": digits with an optional point and exponent.
Normal_Decimal Parse_Plain_Or_Scientific(const std::string& text) {
    // The text is not validated: a plus sign or an upper-case E would end up among the digits. It
    // serves for decimals the model wrote, not for typed answers.
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) ++i;
    std::string digits;
    int places = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits += text[i];
            if (point) ++places;
        }
    }
    const int exponent = i < text.size() ? std::atoi(text.c_str() + i + 1) : 0;
    // Each digit after the point lowers the power of the last digit by one. "-1.25e-3" gives
    // digits "125", 2 places and exponent -3, so the last power is -5. "0.00125" gives "000125"
    // with 5 places, and both normalise to the same digits and leading power.
    return Normalised(negative, digits, exponent - places);
}

float Single(std::uint32_t word) {
    return Single_Of_Bits(word);
}

// ---- the generator ----

TEST(Practice_Random, Gives_The_Published_Splitmix64_Sequence_For_Seed_Zero) {
    // The three values come from one object in turn, since each call moves its state on. Fixed
    // values matter because a seed must name the same tasks everywhere.
    Practice_Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.Next(), 0x06C45D188009454Fu);
}

TEST(Practice_Random, Below_Stays_In_Range_And_Reaches_Every_Value) {
    for (const std::uint32_t n : {1u, 2u, 3u, 7u, 100u}) {
        Practice_Random random(n);
        std::set<std::uint32_t> seen;
        // With 100 values, the chance that a given one is missed in 2000 draws is 0.99^2000, about
        // 2 in a billion. The seed is fixed as well, so the result does not vary from run to run.
        // For n = 1 the one possible value is 0.
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t value = random.Below(n);
            ASSERT_LT(value, n);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), n);
    }
}

// ---- every generated task, answered and re-derived ----

// The right answer as this test derives it, without the model's code.
void Expect_Answer_Rederived(const Exercise& task) {
    const float x = Single(task.word);
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            // Infinity has no digits to compare, so it is matched by its spelling. Everything else
            // goes to the digit comparison, which relies on this kind of task not using NaN words.
            if (std::isinf(x)) {
                EXPECT_EQ(task.answer, x > 0 ? "inf" : "-inf");
            } else {
                // Both sides are normalised, so plain and scientific spellings count as equal, but
                // the answer must still carry every digit of the exact value. A shortest decimal
                // such as 0.1 for 0x3DCCCCCD would not pass.
                EXPECT_EQ(Parse_Plain_Or_Scientific(task.answer), Exact_By_Digits(task.word));
            }
            break;
        case Exercise_Kind::Value_To_Bits:
            // The C library's correctly rounded reading of the decimal asked for.
            EXPECT_EQ(task.answer,
                      Word_Text(Bits_Of_Single(std::strtof(task.value_text.c_str(), nullptr))));
            break;
        case Exercise_Kind::Classify: {
            std::string name;
            switch (std::fpclassify(x)) {
                case FP_NORMAL:
                    name = "normal";
                    break;
                case FP_SUBNORMAL:
                    name = "denormal";
                    break;
                case FP_ZERO:
                    name = "zero";
                    break;
                case FP_INFINITE:
                    name = "infinity";
                    break;
                default:
                    // The default case is NaN, and fpclassify does not say which sort. The top
                    // fraction bit decides, read from the word and not from the float: 0x7FA00000
                    // has it clear and is signalling.
                    name = (task.word & 0x400000) != 0 ? "quiet NaN" : "signalling NaN";
            }
            EXPECT_EQ(task.answer, name);
            break;
        }
        case Exercise_Kind::Fields: {
            const bool normal = std::fpclassify(x) == FP_NORMAL;
            // A denormal's exponent is fixed at -126 by the format. ilogb would normalise it first
            // and give -149 for the word 0x00000001, and for zero it returns a special value, so
            // it is asked only about normal numbers.
            const int true_exponent = normal ? std::ilogb(x) : -126;
            // The significand's bits after the point, scaled to 23 bits.
            const double scaled = std::ldexp(std::fabs(static_cast<double>(x)), 23 - true_exponent);
            // Double holds each finite single and its scaled form exactly, so the cast loses
            // nothing. 0x3DCCCCCD has exponent -4 and scales to 0xCCCCCD, and the mask drops the
            // hidden bit to leave 0x4CCCCD. An infinity or NaN would not fit the cast, so the word
            // must be finite.
            const auto fraction = static_cast<std::uint32_t>(scaled) & 0x7FFFFF;
            // The longest text for a finite word is under 70 characters, so nothing is cut off
            // before the comparison.
            char expected[96];
            std::snprintf(expected, sizeof expected,
                          "sign %d, biased exponent %d, true exponent %d, fraction 0x%06X",
                          std::signbit(x) ? 1 : 0, normal ? true_exponent + 127 : 0, true_exponent,
                          fraction);
            EXPECT_EQ(task.answer, expected);
            break;
        }
        case Exercise_Kind::Neighbours: {
            const float inf = std::numeric_limits<float>::infinity();
            if (task.neighbour == Neighbour_Question::Ulp) {
                const float magnitude = std::fabs(x);
                // The ULP is the distance to the next single away from zero. At the largest single
                // the next one is infinity, and the subtraction would give infinity too, so its
                // spacing 2^104 is set by hand. At zero the gap is the smallest denormal.
                const float gap = magnitude == std::numeric_limits<float>::max()
                                      ? std::ldexp(1.0f, 104)
                                      : std::nextafter(magnitude, inf) - magnitude;
                // The answer is a decimal, so it is read back to a word first, and its spelling
                // does not matter. This uses the model's own value reader, which has tests of its
                // own below.
                EXPECT_EQ(Read_Value_Answer(task.answer).word, Bits_Of_Single(gap));
            } else {
                // Up means toward +inf, not toward a larger magnitude: from 0xBF800000 (-1) the
                // next up is 0xBF7FFFFF. Using infinities as the targets makes nextafter cross
                // zero correctly in both directions.
                const float next =
                    std::nextafter(x, task.neighbour == Neighbour_Question::Next_Up ? inf : -inf);
                EXPECT_EQ(task.answer, Word_Text(Bits_Of_Single(next)));
            }
            break;
        }
        case Exercise_Kind::Predict: {
            // The task's word is the first operand x, and the lab record brings the operation with
            // y and z. Such a task ends at the break below, so the command is not read for it.
            if (task.lab) {
                // The host's single arithmetic (fmaf: one rounding), NaN results aside.
                const float y = Single(task.lab->y);
                const float z = Single(task.lab->z);
                float result = 0;
                switch (task.lab->operation) {
                    case Lab_Operation::Add:
                        result = x + y;
                        break;
                    case Lab_Operation::Subtract:
                        result = x - y;
                        break;
                    case Lab_Operation::Multiply:
                        result = x * y;
                        break;
                    case Lab_Operation::Divide:
                        result = x / y;
                        break;
                    case Lab_Operation::Fused_Multiply_Add:
                        result = std::fmaf(x, y, z);
                        break;
                }
                // A NaN result is left out because the sign and payload that the host gives it can
                // differ between processors.
                if (!std::isnan(result)) {
                    // Just the start of the answer is compared, because the flags follow the word.
                    // The flags themselves are not derived again here.
                    EXPECT_TRUE(task.answer.starts_with(Word_Text(Bits_Of_Single(result))))
                        << task.answer;
                }
                break;
            }
            // The host's own single arithmetic, for the results that stay finite.
            const std::string_view name = task.command->cli_name;
            const std::uint32_t w = task.word;
            // It stays empty when the command is not in the lists below or its float result is not
            // usable. The task then passes this function without a comparison.
            std::optional<std::uint32_t> expected;
            // The integer commands use unsigned arithmetic, which wraps modulo 2^32 by definition:
            // 0xFFFFFFFF plus 1 is 0, and 0u - w is the two's complement negation.
            if (name == "not") expected = ~w;
            if (name == "iadd1") expected = w + 1;
            if (name == "isub1") expected = w - 1;
            if (name == "ineg") expected = 0u - w;
            if (name == "imul2") expected = w << 1;
            // Shifts bind tighter than |, so this joins the shifted word with the bit that fell
            // off the other end. rol turns 0x80000001 into 0x00000003.
            if (name == "rol") expected = w << 1 | w >> 31;
            if (name == "ror") expected = w >> 1 | w << 31;
            std::optional<float> result;
            if (name == "fadd1") result = x + 1.0f;
            if (name == "fsub1") result = x - 1.0f;
            if (name == "fmul10") result = x * 10.0f;
            if (name == "fdiv10") result = x / 10.0f;
            if (name == "fmul2") result = x * 2.0f;
            if (name == "fdiv2") result = x / 2.0f;
            if (name == "fsquare") result = x * x;
            if (name == "fsqrt") result = std::sqrt(x);
            if (name == "finv") result = 1.0f / x;
            // Overflows, the root of a negative number and the inverse of zero are left without an
            // expectation, as a command may fail there instead of giving a word. The inverse of
            // zero, for one, has to be answered with "fails: divide_by_zero".
            if (result && std::isfinite(x) && std::isfinite(*result) &&
                (name != "finv" || x != 0)) {
                expected = Bits_Of_Single(*result);
            }
            if (expected) {
                EXPECT_TRUE(task.answer.starts_with(Word_Text(*expected))) << task.answer;
            }
            break;
        }
    }
}

// The wrong answers right next to the key's: a word one ULP off, a decimal that reads back
// to the neighbouring single, a field one too high.
std::vector<std::string> Neighbouring_Answers(const Exercise& task) {
    std::vector<std::string> answers;
    // Collects the words one step above and below the right one. Steps that do not exist, lead
    // back to the same word or leave the finite range are skipped. With as_values set, the
    // neighbour is written as its shortest decimal, which reads back to that neighbour and not to
    // the right word.
    auto words_beside = [&](std::uint32_t right, bool as_values) {
        for (const auto next : {Next_Up(right), Next_Down(right)}) {
            if (!next || *next == right || !Is_Finite_Word(*next)) continue;
            answers.push_back(as_values ? Shortest_Decimal(*next) : Word_Text(*next));
        }
    };
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            if (Is_Finite_Word(task.word)) words_beside(task.word, true);
            break;
        case Exercise_Kind::Value_To_Bits:
            words_beside(task.word, false);
            break;
        case Exercise_Kind::Neighbours:
            if (task.neighbour == Neighbour_Question::Ulp) {
                words_beside(Ulp_Word(task.word), true);
            } else {
                // The neighbours are taken around the answer, not around the task's word. For the
                // next up from 0x3F800000 the answer is 0x3F800001, so one of the wrong answers is
                // the task's own word, which must be rejected too.
                words_beside(Read_Word_Answer(task.answer).word, false);
            }
            break;
        case Exercise_Kind::Classify:
            // The bound 6 must match the number of classes, since the loop casts each number to a
            // class. Every class name other than the answer's is tried.
            for (int c = 0; c < 6; ++c) {
                const auto name = Class_Name(static_cast<Single_Class>(c));
                if (name != task.answer) answers.emplace_back(name);
            }
            break;
        case Exercise_Kind::Fields: {
            const std::uint32_t field = (task.word >> 23) & 0xFF;
            const int true_exponent = static_cast<int>(field == 0 ? 1 : field) - 127;
            const std::uint32_t fraction = task.word & 0x7FFFFF;
            const std::string sign = std::to_string(task.word >> 31);
            // Two answers, each with one kind of mistake. For 0x3DCCCCCD the first raises both
            // exponents, "0 124 -3 0x4CCCCD", and the second flips the lowest fraction bit, "0 123
            // -4 0x4CCCCC". They leave out the labels that the key has, a form the reader takes as
            // well.
            answers.push_back(sign + " " + std::to_string(field + 1) + " " +
                              std::to_string(true_exponent + 1) + " 0x" + Hex_String(fraction, 6));
            answers.push_back(sign + " " + std::to_string(field) + " " +
                              std::to_string(true_exponent) + " 0x" + Hex_String(fraction ^ 1, 6));
            break;
        }
        case Exercise_Kind::Predict: {
            // A word is written as 0x and eight digits, so it fills the first ten characters. An
            // answer that begins with "fails" does not read as a word, and then no neighbours are
            // made.
            const Word_Reading right = Read_Word_Answer(task.answer.substr(0, 10));
            // The lab is tested first because command is needed only without one. Integer commands
            // give no neighbours here: their wrong words are judged by bits, not by ULPs.
            const bool float_result =
                task.lab || task.command->kind == Command_Kind::Float_Operation;
            if (right.ok && float_result) {
                const std::string flags = task.answer.substr(10);
                for (const auto next : {Next_Up(right.word), Next_Down(right.word)}) {
                    // The key's flags are appended unchanged, so the word is the only thing wrong
                    // and the verdict has to be about it.
                    if (next && *next != right.word) answers.push_back(Word_Text(*next) + flags);
                }
            }
            break;
        }
    }
    return answers;
}

TEST(Practice_Tasks, Key_Answer_Is_Accepted_Its_Neighbours_Rejected_And_It_Matches_A_Rederivation) {
    // One generator runs through all the loops, so every round draws new tasks for each kind and
    // level. The seed makes the sweep repeatable, but a change in the loop order or in how many
    // numbers a task draws changes the tasks after it.
    Practice_Random random(20261215);
    int generated = 0;
    for (int round = 0; round < 60; ++round) {
        for (int kind = 0; kind < kExercise_Kind_Count; ++kind) {
            for (int level = 0; level < kExercise_Level_Count; ++level) {
                const Exercise task = Make_Exercise(static_cast<Exercise_Kind>(kind),
                                                    static_cast<Exercise_Level>(level), random);
                ++generated;
                SCOPED_TRACE(task.question + " -> " + task.answer);
                const Verdict verdict = Check_Answer(task, task.answer);
                EXPECT_TRUE(verdict.right) << verdict.text;
                EXPECT_EQ(verdict.text.substr(0, 5), "Right");
                Expect_Answer_Rederived(task);
                for (const std::string& wrong : Neighbouring_Answers(task)) {
                    // Rejecting is not enough: the answer must also have been read. Otherwise a
                    // reader that refused a valid spelling would pass as a correct rejection.
                    const Verdict rejected = Check_Answer(task, wrong);
                    EXPECT_FALSE(rejected.right) << wrong;
                    EXPECT_TRUE(rejected.readable) << wrong << ": " << rejected.text;
                    EXPECT_TRUE(rejected.text.starts_with("Wrong: ")) << rejected.text;
                    // In the other kinds each wrong answer is a word or value exactly one step
                    // from the key, so the verdict must notice that. Class names and field lists
                    // have no such distance.
                    const bool word_beside =
                        task.kind != Exercise_Kind::Classify && task.kind != Exercise_Kind::Fields;
                    if (word_beside) {
                        EXPECT_TRUE(rejected.one_ulp_off) << wrong;
                    }
                }
                EXPECT_FALSE(Worked_Steps(task).empty());
            }
        }
    }
    // Guards against a sweep that passes because a loop never ran, for example with a count of 0.
    EXPECT_GT(generated, 0);
}

TEST(Practice_Tasks, Bits_To_Value_Accepts_The_Shortest_Decimal_As_Right_But_Not_Exact) {
    Practice_Random random(7);
    for (int i = 0; i < 200; ++i) {
        const auto level = static_cast<Exercise_Level>(i % kExercise_Level_Count);
        const Exercise task = Make_Exercise(Exercise_Kind::Bits_To_Value, level, random);
        // Some words at the edges are infinite and have no shortest decimal to try, so they are
        // passed over.
        if (!Is_Finite_Word(task.word)) continue;
        SCOPED_TRACE(task.question);
        const Verdict shortest = Check_Answer(task, Shortest_Decimal(task.word));
        EXPECT_TRUE(shortest.right);
        // The shortest decimal is always right, but exact only if it has all the digits of the
        // value. For 10 the two are the same, while 0.1 for 0x3DCCCCCD leaves out the tail of
        // 0.100000001490116119384765625.
        EXPECT_EQ(shortest.exact, Parse_Plain_Or_Scientific(Shortest_Decimal(task.word)) ==
                                      Exact_By_Digits(task.word));
        EXPECT_TRUE(Check_Answer(task, task.answer).exact);
    }
}

TEST(Practice_Tasks, Every_Level_Gives_Words_Of_Its_Kind) {
    Practice_Random random(99);
    for (int i = 0; i < 300; ++i) {
        const Exercise small =
            Make_Exercise(Exercise_Kind::Bits_To_Value, Exercise_Level::Small_Integers, random);
        const float value = Single(small.word);
        EXPECT_EQ(value, std::trunc(value));
        EXPECT_LE(std::fabs(value), 100.0f);
        // Zero is a whole number within the limit and would pass the two checks above, so it is
        // ruled out separately.
        EXPECT_NE(value, 0.0f);
        const Exercise fraction =
            Make_Exercise(Exercise_Kind::Classify, Exercise_Level::Simple_Fractions, random);
        EXPECT_NE(Single(fraction.word), std::trunc(Single(fraction.word)));
        const Exercise denormal =
            Make_Exercise(Exercise_Kind::Fields, Exercise_Level::Denormals, random);
        EXPECT_EQ(std::fpclassify(Single(denormal.word)), FP_SUBNORMAL);
        // Both kinds need a finite word: an infinity or NaN has no true exponent to ask for, and
        // no useful spacing.
        for (const Exercise_Kind kind : {Exercise_Kind::Fields, Exercise_Kind::Neighbours}) {
            EXPECT_TRUE(Is_Finite_Word(Make_Exercise(kind, Exercise_Level::Edges, random).word));
        }
        // Infinity is allowed here, as its answer is "inf". A NaN is not, since the value reader
        // refuses "nan" and the task could not be answered.
        EXPECT_FALSE(Is_Nan_Word(
            Make_Exercise(Exercise_Kind::Bits_To_Value, Exercise_Level::Edges, random).word));
    }
}

// ---- spellings ----

TEST(Answer_Reader, Every_Spelling_Of_A_Word_Reads_The_Same) {
    struct Case {
        std::string_view text;
        std::uint32_t word;
    };
    // Two rules meet in this table. With a 0b prefix, missing high bits count as 0, so 30 digits
    // can still spell 0x3F800000. Without a prefix the number of digits chooses the base: 32
    // binary digits are read as bits, and "10" is the hex word 0x10.
    const Case cases[] = {
        {"0x3F800000", 0x3F800000},
        {"0x3f800000", 0x3F800000},
        {"0X3F800000", 0x3F800000},
        {"3f800000", 0x3F800000},
        {"  3F800000\t", 0x3F800000},
        {"+0x3F800000", 0x3F800000},
        {"3F80_0000", 0x3F800000},
        {"0x3F80 0000", 0x3F800000},
        {"0x 3F 80 00 00", 0x3F800000},
        {"0b00111111100000000000000000000000", 0x3F800000},
        {"0b111111100000000000000000000000", 0x3F800000},
        {"0B0011_1111_1000_0000_0000_0000_0000_0000", 0x3F800000},
        {"0011 1111 1000 0000 0000 0000 0000 0000", 0x3F800000},
        {"00111111100000000000000000000000", 0x3F800000},
        {"11111111111111111111111111111111", 0xFFFFFFFF},
        {"10", 0x10},  // bare digits are hex unless exactly 32 binary digits
        {"0b10", 0x2},
        {"0x1", 0x1},
        {"00000000003F800000", 0x3F800000},  // leading zeros do not count
    };
    for (const Case& c : cases) {
        const Word_Reading reading = Read_Word_Answer(c.text);
        EXPECT_TRUE(reading.ok) << c.text << ": " << reading.error;
        EXPECT_EQ(reading.word, c.word) << c.text;
    }
}

TEST(Answer_Reader, A_Misspelt_Word_Is_Refused_With_The_Reason) {
    struct Case {
        std::string_view text;
        std::string_view error;
    };
    // The messages quote the offending character after the text was put in lower case, so 'G' is
    // reported as 'g'. The digit limits apply to the base chosen first, which is why 31 bare ones
    // are too many hex digits and not too few binary ones.
    const Case cases[] = {
        {"", "no answer"},
        {"-0x3F800000", "a word has no sign: give its hex or binary digits"},
        {"0x", "no hex digits"},
        {"0b", "no binary digits"},
        {"0x13F800000", "more than 8 hex digits"},
        {"1111111111111111111111111111111", "more than 8 hex digits"},  // 31 digits: hex
        {"0b111111111111111111111111111111111", "more than 32 binary digits"},
        {"0x3G800000", "'g' is not a hex digit"},
        {"0b0102", "'2' is not a binary digit"},
        {"1.0", "'.' is not a hex digit"},
        {"\xE1\xCF", "'\\xE1' is not a hex digit"},       // no raw byte echoed
        {"3f\xC3\xA9", "'\xC3\xA9' is not a hex digit"},  // a character shown whole
        {"_3F800000", "a blank or underscore may stand only between digits"},
        {"3F800000_", "a blank or underscore may stand only between digits"},
        {"3F80 - 0000", "a blank or underscore may stand only between digits"},
        {std::string_view("0x1 "), ""},
    };
    for (const Case& c : cases) {
        const Word_Reading reading = Read_Word_Answer(c.text);
        // A case without an error text is the opposite check: the word must be read, here with a
        // blank at its end.
        if (c.error.empty()) {
            EXPECT_TRUE(reading.ok) << c.text;
            continue;
        }
        EXPECT_FALSE(reading.ok) << c.text;
        EXPECT_EQ(reading.error, c.error) << c.text;
    }
    // Leading zeros do not count toward the digit limit, so a long row of zeros can be refused
    // only for its length. One character more than kLongest_Answer is enough.
    EXPECT_FALSE(Read_Word_Answer(std::string(kLongest_Answer + 1, '0')).ok);
}

TEST(Answer_Reader, Every_Spelling_Of_A_Value_Reads_The_Same_Single) {
    struct Case {
        std::string_view text;
        std::uint32_t word;
        bool exact;
    };
    // The exact column tells a decimal that equals the single from one that was rounded to it. 0.1
    // and the long decimal below it give the same word, but only the second is exact. 1e-50 rounds
    // to zero, is not exact and keeps its sign, and 3.4028235e38 rounds to the largest single
    // without counting as overflow.
    const Case cases[] = {
        {"10", 0x41200000, true},  // a plain integer is the value, not a word
        {"+10", 0x41200000, true},
        {"10.0", 0x41200000, true},
        {"10.", 0x41200000, true},
        {"1e1", 0x41200000, true},
        {"1E+1", 0x41200000, true},
        {".1e2", 0x41200000, true},
        {"0.01e3", 0x41200000, true},
        {"1_0", 0x41200000, true},
        {" 10.000 000 ", 0x41200000, true},
        {"1_000.5", 0x447A2000, true},
        {"0.1", 0x3DCCCCCD, false},
        {"0.100000001490116119384765625", 0x3DCCCCCD, true},
        {"-0", 0x80000000, true},
        {"0", 0x00000000, true},
        {"1e-50", 0x00000000, false},
        {"-1e-50", 0x80000000, false},
        {"inf", 0x7F800000, true},
        {"-Infinity", 0xFF800000, true},
        {"INF", 0x7F800000, true},
        {"1.401298464324817e-45", 0x00000001, false},
        {"3.4028235e38", 0x7F7FFFFF, false},
        {"4294967295", 0x4F800000, false},  // 2^32 - 1 rounds to 2^32
    };
    for (const Case& c : cases) {
        const Value_Reading reading = Read_Value_Answer(c.text);
        EXPECT_TRUE(reading.ok) << c.text << ": " << reading.error;
        EXPECT_EQ(reading.word, c.word) << c.text;
        EXPECT_EQ(reading.exact, c.exact) << c.text;
        EXPECT_FALSE(reading.overflow) << c.text;
    }
    // Too large a decimal is still a readable answer. It is marked as overflow so that the verdict
    // can explain it, and the very long exponent checks that reading it does not wrap round to a
    // small one.
    for (const std::string_view beyond : {"1e39", "3.5e38", "-1e1000000000"}) {
        const Value_Reading reading = Read_Value_Answer(beyond);
        EXPECT_TRUE(reading.ok && reading.overflow && !reading.exact) << beyond;
    }
    // An overflowing negative value keeps its sign and gives the word of -inf.
    EXPECT_EQ(Read_Value_Answer("-1e1000000000").word, 0xFF800000u);
}

TEST(Answer_Reader, Anything_But_A_Decimal_Is_Refused_As_A_Value) {
    // Hex, binary, fractions and character literals are refused as values, although the first two
    // are fine as words. Blanks are allowed only between two digits, so "10 e1" and "1 .5" fail
    // where "10.000 000" is read.
    for (const std::string_view text : {"", "0xA", "0b1010", "ten", "nan", "1.2.3", "--1", "1e",
                                        "1e+", "10 e1", "1 .5", "'A'", "1/2", "_1", "+"}) {
        const Value_Reading reading = Read_Value_Answer(text);
        EXPECT_FALSE(reading.ok) << text;
        EXPECT_FALSE(reading.error.empty()) << text;
    }
}

// ---- verdicts ----

TEST(Verdict, Says_What_Was_Wrong) {
    // The Predict cases below hold these pointers, so they refer to the entries that Command_Of
    // returns and not to copies.
    const Command* fdiv10 = &Command_Of(Command_Id::Float_Divide10);
    const Command* finv = &Command_Of(Command_Id::Float_Invert);
    const Command* iadd1 = &Command_Of(Command_Id::Integer_Plus1);
    const Exercise_Level any = Exercise_Level::Edges;
    struct Case {
        Exercise task;
        std::string_view answer;
        std::string_view text;
    };
    // The expected texts follow from the bits. 0x3DCCCCCD has exponent field 123 and 0x3FCCCCCD
    // has 127 with the same fraction, hence "four too high". For iadd1 on 7 the right word is 8,
    // and 8 xor 0xF is 7, so bits 2, 1 and 0 are wrong. When a single mistake explains the answer,
    // such as a neighbouring word or a biased exponent given as the true one, the verdict names
    // that instead of listing fields.
    const Case cases[] = {
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD), "0.1",
         "Right: it reads back to this single, whose exact value is "
         "0.100000001490116119384765625."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD),
         "0.100000001490116119384765625", "Right, and that is the exact value."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD), "0.2",
         "Wrong: the exponent is one too high."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD), "-0.1",
         "Wrong: the sign is wrong."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD), "0.10000001",
         "Wrong: that is the next single up, one ULP off."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x7F7FFFFF), "1e39",
         "Wrong: that is beyond the largest single, so it reads as infinity."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x80000000), "0",
         "Wrong: the sign is wrong."},
        {Exercise_For(Exercise_Kind::Bits_To_Value, any, 0x3DCCCCCD), "abc",
         "Not read: a value is a decimal number, such as 10, 0.1 or -2.5e-3."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "0x3E4CCCCD",
         "Wrong: the exponent is one too high."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "0x3D4CCCCD",
         "Wrong: the exponent is one too low."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "0x3FCCCCCD",
         "Wrong: the exponent is four too high."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "0x3DCCCCCC",
         "Wrong: that is the next single down, one ULP off."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "0xBE4CCCCC",
         "Wrong: the sign is wrong, the exponent is one too high and the fraction bits are "
         "wrong."},
        {Exercise_For(Exercise_Kind::Value_To_Bits, any, 0x3DCCCCCD), "-0x3DCCCCCD",
         "Not read: a word has no sign: give its hex or binary digits."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x7FA00000), "quiet NaN",
         "Wrong: the exponent field is 255 and the fraction is not 0 but its top bit is 0, so "
         "it is a signalling NaN."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x7FA00000), "Signaling NaN", "Right."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x7FA00000), "sNaN", "Right."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x7FA00000), "NaN",
         "Not read: say whether the NaN is quiet or signalling."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x00000001), "subnormal", "Right."},
        {Exercise_For(Exercise_Kind::Classify, any, 0x00000001), "zero",
         "Wrong: the exponent field is 0 and the fraction is not, so it is denormal."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD), "0 123 -4 0x4CCCCD", "Right."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD),
         "sign 0, biased exponent 123, true exponent -4, fraction 100 1100 1100 1100 1100 1101",
         "Right."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD), "0 124 -3 4ccccd",
         "Wrong: the biased exponent is one too high and the true exponent is one too high."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD), "0 123 123 0x4CCCCD",
         "Wrong: the true exponent is the biased exponent minus 127."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD), "1 123 -4 0x4CCCCC",
         "Wrong: the sign is wrong and the fraction bits are wrong."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x00000001), "0 0 -127 0x000001",
         "Wrong: the true exponent of a denormal or zero is -126, not -127."},
        {Exercise_For(Exercise_Kind::Fields, any, 0x3DCCCCCD), "0 123",
         "Not read: give the sign, the biased exponent, the true exponent and the fraction, such "
         "as \"0 123 -4 0x4CCCCD\"."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x3F800000, Neighbour_Question::Next_Up),
         "0x3F800001", "Right."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x3F800000, Neighbour_Question::Next_Up),
         "0x3F7FFFFF", "Wrong: that is the next single down; up is toward +inf."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x3F800000, Neighbour_Question::Next_Up),
         "3F800000", "Wrong: that is the word itself, one ULP off."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0xBF800000, Neighbour_Question::Next_Up),
         "0xBF7FFFFF", "Right."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x80000000, Neighbour_Question::Next_Down),
         "0x80000001", "Right."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x3F800000, Neighbour_Question::Ulp),
         "1.1920928955078125e-7", "Right."},
        {Exercise_For(Exercise_Kind::Neighbours, any, 0x3F800000, Neighbour_Question::Ulp),
         "2.384185791015625e-7", "Wrong: the exponent is one too high."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10),
         "0x3DCCCCCD, flags: inexact", "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "3dcc_cccd Inexact",
         "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "0x3DCCCCCD",
         "Wrong: the word is right, but inexact is missing."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "0x3DCCCCCC inexact",
         "Wrong: that is the next single down, one ULP off."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10),
         "0x3DCCCCCD inexact underflow", "Wrong: the word is right, but underflow is not raised."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "0x3DCCCCCD bogus",
         "Not read: 'bogus' is not a flag (invalid, divide_by_zero, overflow, underflow, inexact "
         "or none)."},
        // A token that is no flag is echoed with its raw bytes escaped.
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "1 \x85\x1B[2J",
         "Not read: '\\x85\\x1B[2j' is not a flag (invalid, divide_by_zero, overflow, underflow, "
         "inexact or none)."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000000, {}, finv), "fails: divide_by_zero",
         "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000000, {}, finv), "Failed (divide-by-zero)",
         "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000000, {}, finv), "fails",
         "Wrong: it fails, but divide_by_zero is missing."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000000, {}, finv),
         "0x7F800000, flags: divide_by_zero",
         "Wrong: it fails on this word, and the word stays as it was."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x3F800000, {}, fdiv10), "fails",
         "Wrong: it does not fail on this word."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000007, {}, iadd1), "8", "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000007, {}, iadd1), "0x00000008 none",
         "Right."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000007, {}, iadd1), "0x00000009",
         "Wrong: bit 0 is wrong."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000007, {}, iadd1), "0x0000000F",
         "Wrong: bits 2, 1 and 0 are wrong."},
        {Exercise_For(Exercise_Kind::Predict, any, 0x00000007, {}, iadd1), "0x00000008 inexact",
         "Wrong: integer commands raise no flags."},
    };
    for (const Case& c : cases) {
        const Verdict verdict = Check_Answer(c.task, c.answer);
        EXPECT_EQ(verdict.text, c.text) << c.task.question << " <- " << c.answer;
        // The flags are not listed in the table but taken from the expected wording, so the
        // prefixes "Right" and "Not read" and the phrase "one ULP off" carry meaning here. The
        // next down given for the next up lies two steps from the answer, lacks that phrase and so
        // must leave one_ulp_off false.
        EXPECT_EQ(verdict.right, c.text.starts_with("Right")) << c.answer;
        EXPECT_EQ(verdict.readable, !c.text.starts_with("Not read")) << c.answer;
        EXPECT_EQ(verdict.one_ulp_off, c.text.find("one ULP off") != std::string_view::npos)
            << c.answer;
    }
}

// ---- worksheets ----

TEST(Worksheet, The_Same_Seed_Gives_The_Same_Sheet_And_Another_Seed_Another) {
    // With no kinds named, the sheet goes through all of them in order, and without a level none
    // is fixed. The sheets are compared as JSON, so a difference in any written field counts.
    const Worksheet_Request request{.seed = 42, .count = 24, .kinds = {}, .level = {}};
    const auto first = Make_Worksheet(request);
    EXPECT_EQ(Worksheet_Json(first), Worksheet_Json(Make_Worksheet(request)));
    EXPECT_NE(Worksheet_Json(first),
              Worksheet_Json(Make_Worksheet({.seed = 43, .count = 24, .kinds = {}, .level = {}})));
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].kind, static_cast<Exercise_Kind>(i % kExercise_Kind_Count));
    }
    // Named kinds are repeated in the order given, not sorted: Predict at 0, 2 and 4, Fields at 1
    // and 3.
    const auto only = Make_Worksheet({.seed = 42,
                                      .count = 5,
                                      .kinds = {Exercise_Kind::Predict, Exercise_Kind::Fields},
                                      .level = {}});
    EXPECT_EQ(only[0].kind, Exercise_Kind::Predict);
    EXPECT_EQ(only[3].kind, Exercise_Kind::Fields);
    EXPECT_EQ(only[4].kind, Exercise_Kind::Predict);
}

// One seed's answer key, byte for byte: this test runs on every platform of the test
// command, so a platform that drew, computed or wrote differently fails it.
TEST(Worksheet, Answer_Key_Of_Seed_2026_Is_Fixed) {
    // Six tasks with no kinds named give one of each kind, so the text below covers the worked
    // steps of every kind once.
    const Worksheet_Request request{.seed = 2026, .count = 6, .kinds = {}, .level = {}};
    // The comparison includes spaces, line wraps and the final line break, so rewording a step
    // changes the expected text as much as a different draw does. The numbers can be checked by
    // hand: in task 2, 3.8125 is 11.1101 in binary, or 1.11101 * 2^1, so the exponent field is 1 +
    // 127 = 128 and the word is 40740000. In task 6, inverting 0x42 (66) gives 0xFFFFFFBD, which
    // is -67 when signed.
    EXPECT_EQ(Answer_Key_Text(request, Make_Worksheet(request)), R"(Answer key, seed 2026: 6 tasks

1. 0.999999940395355224609375
     Word 3F7FFFFF = 0011 1111 0111 1111 1111 1111 1111 1111
     Fields (sign | exponent | fraction):
       0 | 0111 1110 | 1111 1111 1111 1111 1111 111
     Sign bit 0: positive.
     Exponent field 0111 1110 = 126; 126 - 127 = -1, the true exponent.
     Hidden bit 1 (the exponent field is not 0), fraction bits
       1111 1111 1111 1111 1111 111
     Significand 1.1111 1111 1111 1111 1111 111 = 16777215 / 2^23
     value = (-1)^s * 1.f * 2^e = (-1)^0 * 16777215 / 2^23 * 2^-1
           = 16777215 * 2^-24
           = 0.999999940395355224609375
     The shortest decimal that reads back to this word: 0.99999994

2. 0x40740000
     Exactly, 3.8125 = 61/16
     Integer part 3, divided by 2 until 0:
       3 / 2 = 1  remainder 1
       1 / 2 = 0  remainder 1
     The remainders from the last up: 3 = 11
     Fraction 0.8125, doubled again and again: each whole 1 is the next
     bit.
       0.8125 * 2 = 1.625  -> 1
       0.625 * 2 = 1.25  -> 1
       0.25 * 2 = 0.5  -> 0
       0.5 * 2 = 1.0  -> 1
     The fraction is 0: the bits end here.
     In binary: 3.8125 = 11.1101
     The expansion ends: the value is a sum of powers of two.
     Normalise: 1.1110 1000 0000 0000 0000 0000 0 * 2^1
     Keep 24 bits: 1.1110 1000 0000 0000 0000 000 * 2^1
     Guard G = 0, round R = 0, sticky S = 0 (nothing below R).
     G = R = S = 0: nothing was cut off, the value is exact.
     Result: 1.1110 1000 0000 0000 0000 000 * 2^1
     Exponent field: 1 + 127 = 128 = 1000 0000.
     Bits: 0 | 1000 0000 | 1110 1000 0000 0000 0000 000 = 40740000

3. normal
     Word C1640000 = 1100 0001 0110 0100 0000 0000 0000 0000
     Fields (sign | exponent | fraction):
       1 | 1000 0010 | 1100 1000 0000 0000 0000 000
     Sign bit 1: negative.
     Exponent field 1000 0010 = 130; 130 - 127 = 3, the true exponent.
     Hidden bit 1 (the exponent field is not 0), fraction bits
       1100 1000 0000 0000 0000 000
     Significand 1.1100 1000 0000 0000 0000 000 = 14942208 / 2^23
     value = (-1)^s * 1.f * 2^e = (-1)^1 * 14942208 / 2^23 * 2^3
           = -14942208 * 2^-20
           = -14.25

4. sign 0, biased exponent 128, true exponent 1, fraction 0x133333
     Word 40133333 = 0100 0000 0001 0011 0011 0011 0011 0011
     Fields (sign | exponent | fraction):
       0 | 1000 0000 | 0010 0110 0110 0110 0110 011
     Sign bit 0: positive.
     Exponent field 1000 0000 = 128; 128 - 127 = 1, the true exponent.
     Hidden bit 1 (the exponent field is not 0), fraction bits
       0010 0110 0110 0110 0110 011
     Significand 1.0010 0110 0110 0110 0110 011 = 9646899 / 2^23
     value = (-1)^s * 1.f * 2^e = (-1)^0 * 9646899 / 2^23 * 2^1
           = 9646899 * 2^-22
           = 2.2999999523162841796875

5. 0x40A3FFFF
     Word 40A40000 = 0100 0000 1010 0100 0000 0000 0000 0000
     Fields (sign | exponent | fraction):
       0 | 1000 0001 | 0100 1000 0000 0000 0000 000
     Sign bit 0: positive.
     Exponent field 1000 0001 = 129; 129 - 127 = 2, the true exponent.
     Hidden bit 1 (the exponent field is not 0), fraction bits
       0100 1000 0000 0000 0000 000
     Significand 1.0100 1000 0000 0000 0000 000 = 10747904 / 2^23
     value = (-1)^s * 1.f * 2^e = (-1)^0 * 10747904 / 2^23 * 2^2
           = 10747904 * 2^-21
           = 5.125
     Going down from a positive number, the magnitude shrinks: subtract 1
     from the word.
     Next down 0x40A3FFFF = 5.124999523162841796875

6. 0xFFFFFFBD, flags: none
     Command not (one's complement), modulo 2^32: no flags.
     Before: 0x00000042 = 66 unsigned, 66 signed
     After:  0xFFFFFFBD = 4294967229 unsigned, -67 signed
     Bits before: 0000 0000 0000 0000 0000 0000 0100 0010
     Bits after:  1111 1111 1111 1111 1111 1111 1011 1101
)");
}

}  // namespace
}  // namespace vantrel
