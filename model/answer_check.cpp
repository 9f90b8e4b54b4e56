/*
 * Judges a typed answer by computing the right one from the task's word, reading the text into the
 * same form and comparing bit patterns, so 0 and -0 count as different. Check_Answer picks a
 * checker by the task's kind, and the checkers build their results through Right, Wrong and
 * Unreadable, which keep a misread answer apart from a wrong one. Canonical_Answer draws on the
 * same helpers as the checkers (Fields_Of, Trace_Of, Ulp_Word), so a change to one of them moves
 * the answer key and the checking together. Nothing is kept between calls.
 */
#include "model/answer_check.h"

#include <array>
#include <optional>
#include <vector>

#include "core/bit_strip.h"
#include "core/caption_store.h"
#include "core/exact_decimal.h"
#include "core/number_texts.h"
#include "core/text_scan.h"
#include "core/word_details.h"
#include "model/answer_reader.h"
#include "ops/float_flags.h"

namespace vantrel {

namespace {

// Spells 0 to 10 and falls back to digits for the rest, so 3 gives "three" and 127 gives "127".
// The range test comes before the lookup, which keeps a negative n from becoming a huge index.
std::string Count_Word(int n) {
    static constexpr std::array<std::string_view, 11> kWords = {
        "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    return n >= 0 && n <= 10 ? std::string(kWords[static_cast<std::size_t>(n)]) : std::to_string(n);
}

// "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& parts) {
    // An empty list gives an empty text, which is why callers test for an empty list, or for a
    // difference, before they build a sentence from it.
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

// "the exponent is one too high", "the true exponent is 127 too low".
std::string Off_By(std::string_view what, long difference) {
    // `difference` is the answered value minus the right one: 124 answered for 123 is 1, "one too
    // high". Zero would come out as "zero too low", so callers compare first.
    return std::string(what) + " is " +
           Count_Word(static_cast<int>(difference > 0 ? difference : -difference)) +
           (difference > 0 ? " too high" : " too low");
}

// `exact` and `one_ulp_off` keep their false defaults; a caller that knows more sets them on the
// returned verdict.
Verdict Right(std::string text = "Right.") {
    Verdict verdict;
    verdict.right = true;
    verdict.text = std::move(text);
    return verdict;
}

// Adds the opening and the full stop, so `what` has to be a phrase without a stop of its own.
// `readable` stays true: the answer was understood.
Verdict Wrong(const std::string& what) {
    Verdict verdict;
    verdict.text = "Wrong: " + what + ".";
    return verdict;
}

// `right` stays false here, so a verdict is not both right and unreadable.
Verdict Unreadable(const std::string& why) {
    Verdict verdict;
    verdict.readable = false;
    verdict.text = "Not read: " + why + ".";
    return verdict;
}

// Needs two different words, as Word_Difference has nothing to say about equal ones. Next_Up and
// Next_Down give optionals, and an empty one compares unequal to every word, so the ends of the
// range need no test.
Verdict Wrong_Word(std::uint32_t answered, std::uint32_t right) {
    Verdict verdict = Wrong(Word_Difference(answered, right));
    verdict.one_ulp_off = Next_Up(right) == answered || Next_Down(right) == answered;
    return verdict;
}

// Lower case, with the punctuation that may sit between the parts of an answer made blanks.
std::vector<std::string> Answer_Tokens(std::string_view text) {
    // Runs of separators leave no empty tokens: "Sign 0, biased: 123" gives "sign", "0", "biased",
    // "123". The characters '-', '+', '_' and '.' are not separators, so "-4" and "divide_by_zero"
    // stay whole.
    std::vector<std::string> tokens;
    std::string token;
    for (const char raw : text) {
        const char c = raw >= 'A' && raw <= 'Z' ? static_cast<char>(raw - 'A' + 'a') : raw;
        if (c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':' || c == '=' || c == '(' ||
            c == ')' || c == '\r' || c == '\n') {
            if (!token.empty()) tokens.push_back(std::move(token));
            // A moved-from string is valid but its content is unspecified, so it is emptied before
            // the next token starts.
            token.clear();
        } else {
            token += c;
        }
    }
    // The last token has no separator after it to push it.
    if (!token.empty()) tokens.push_back(std::move(token));
    return tokens;
}

// A token of the answer as the verdict may echo it: control bytes and bytes
// that are no UTF-8 escaped, as every reader's error escapes them.
std::string Echoable(std::string_view token) {
    // The loop ends because the view shrinks by the length of what was escaped, which must
    // therefore be at least one byte.
    std::string text;
    while (!token.empty()) {
        const Escaped escaped = Escaped_Character(token);
        text += escaped.text;
        token.remove_prefix(escaped.length);
    }
    return text;
}

// Covers `from` up to but not including `to`. The blank put back between tokens lets the readers
// apply their own grouping rule: "0x3f80" and "0000" become "0x3f80 0000", which reads as one
// word.
std::string Rejoined(const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) text += ' ';
        text += tokens[i];
    }
    return text;
}

// ---- bits to value, and the ULP ----

Verdict Check_Value(std::uint32_t right, std::string_view answer, bool say_exactness) {
    // Serves both the value of a word and the size of an ULP; for the second, `say_exactness` is
    // false.
    const Value_Reading reading = Read_Value_Answer(answer);
    if (!reading.ok) return Unreadable(reading.error);
    // A decimal that is too large reads as infinity. When infinity is the right answer the check
    // goes on to the word, so "1e50" is right for +inf, while for -inf it fails on the sign.
    if (reading.overflow && !Is_Infinity_Word(right)) {
        return Wrong("that is beyond the largest single, so it reads as infinity");
    }
    if (reading.word != right) return Wrong_Word(reading.word, right);
    // For an ULP it is enough that the decimal rounds to the right single; whether it was exact is
    // not mentioned.
    if (!say_exactness) return Right();
    // "0.5" is exactly 0x3F000000 and gets this verdict. "0.1" rounds to 0x3DCCCCCD without being
    // equal to it, so it is right too but is told the exact value below.
    if (reading.exact) {
        Verdict verdict = Right("Right, and that is the exact value.");
        verdict.exact = true;
        return verdict;
    }
    return Right("Right: it reads back to this single, whose exact value is " +
                 Exact_Value_Text(right) + ".");
}

// ---- words ----

Verdict Check_Word(std::uint32_t right, std::string_view answer) {
    const Word_Reading reading = Read_Word_Answer(answer);
    if (!reading.ok) return Unreadable(reading.error);
    if (reading.word != right) return Wrong_Word(reading.word, right);
    return Right();
}

// Only the two direction questions come here, since Check_Answer sends the ULP question to
// Check_Value. Anything other than Next_Up is therefore taken as Next_Down.
Verdict Check_Neighbour(const Exercise& task, std::string_view answer) {
    const bool up = task.neighbour == Neighbour_Question::Next_Up;
    // The optional is dereferenced without a test, so the task's word must have a neighbour in the
    // direction asked.
    const std::uint32_t right = *(up ? Next_Up(task.word) : Next_Down(task.word));
    const Word_Reading reading = Read_Word_Answer(answer);
    if (!reading.ok) return Unreadable(reading.error);
    if (reading.word == right) return Right();
    // Must come before the general comparison: the task's word is itself a neighbour of the right
    // answer, and Wrong_Word would describe it as such instead of saying that the word was not
    // moved at all.
    if (reading.word == task.word) {
        Verdict verdict = Wrong("that is the word itself, one ULP off");
        verdict.one_ulp_off = true;
        return verdict;
    }
    // The wrong direction lands two steps from the right word, so `one_ulp_off` stays false. For
    // 0x3F800000 and up, 0x3F800001 is right and 0x3F7FFFFF ends here.
    if (reading.word == (up ? Next_Down(task.word) : Next_Up(task.word))) {
        return Wrong(up ? "that is the next single down; up is toward +inf"
                        : "that is the next single up; down is toward -inf");
    }
    return Wrong_Word(reading.word, right);
}

// ---- classify ----

std::optional<Single_Class> Class_Of_Answer(const std::vector<std::string>& tokens) {
    // Puts the answer in the form of the table's names, with single blanks for hyphens and
    // underscores: "Quiet-NaN" becomes "quiet nan". The whole text has to match, so extra words
    // make it unreadable.
    std::string text;
    for (const std::string& token : tokens) {
        for (const char c : token) text += c == '-' || c == '_' ? ' ' : c;
        text += ' ';
    }
    // The loop leaves a blank after the last token, which would defeat the exact comparison.
    if (!text.empty()) text.pop_back();
    struct Name {
        std::string_view text;
        Single_Class single_class;
    };
    // Names must be in lower case with blanks between words, as the text compared with them is. A
    // bare "nan" is absent because it does not say which of two classes is meant.
    static constexpr Name kNames[] = {
        {"normal", Single_Class::Normal},
        {"normalized", Single_Class::Normal},
        {"normalised", Single_Class::Normal},
        {"denormal", Single_Class::Denormal},
        {"denormalized", Single_Class::Denormal},
        {"denormalised", Single_Class::Denormal},
        {"subnormal", Single_Class::Denormal},
        {"zero", Single_Class::Zero},
        {"infinity", Single_Class::Infinity},
        {"infinite", Single_Class::Infinity},
        {"inf", Single_Class::Infinity},
        {"quiet nan", Single_Class::Quiet_Nan},
        {"qnan", Single_Class::Quiet_Nan},
        {"signalling nan", Single_Class::Signalling_Nan},
        {"signaling nan", Single_Class::Signalling_Nan},
        {"snan", Single_Class::Signalling_Nan},
    };
    for (std::string_view candidate : {std::string_view(text)}) {
        // Lets "a denormal" match "denormal".
        if (candidate.starts_with("a ")) candidate.remove_prefix(2);
        for (const Name& name : kNames) {
            if (name.text == candidate) return name.single_class;
        }
    }
    return std::nullopt;
}

// Explains the right class from the word's own fields, whatever was answered. For 0x7FA00000 the
// exponent field is 255 and the fraction 0x200000, whose top bit (0x400000) is clear, so the
// reason given is that of a signalling NaN.
std::string Class_Reason(std::uint32_t word) {
    switch (Class_Of(word)) {
        case Single_Class::Normal:
            return "the exponent field is neither 0 nor 255, so it is normal";
        case Single_Class::Denormal:
            return "the exponent field is 0 and the fraction is not, so it is denormal";
        case Single_Class::Zero:
            return "the exponent field and the fraction are both 0, so it is zero";
        case Single_Class::Infinity:
            return "the exponent field is 255 and the fraction is 0, so it is infinity";
        case Single_Class::Quiet_Nan:
            return "the exponent field is 255 and the fraction's top bit is 1, so it is a quiet "
                   "NaN";
        case Single_Class::Signalling_Nan:
            return "the exponent field is 255 and the fraction is not 0 but its top bit is 0, so "
                   "it is "
                   "a signalling NaN";
    }
    return {};
}

Verdict Check_Class(const Exercise& task, std::string_view answer) {
    const std::vector<std::string> tokens = Answer_Tokens(answer);
    // A bare "NaN" is sent back as unreadable before any class is compared, so it gets this reply
    // even when the word is no NaN.
    if (tokens.size() == 1 && (tokens[0] == "nan" || tokens[0] == "a")) {
        return Unreadable("say whether the NaN is quiet or signalling");
    }
    const std::optional<Single_Class> answered = Class_Of_Answer(tokens);
    if (!answered) {
        return Unreadable(
            "give one of normal, denormal, zero, infinity, quiet NaN or signalling NaN");
    }
    if (*answered == Class_Of(task.word)) return Right();
    return Wrong(Class_Reason(task.word));
}

// ---- fields ----

struct Fields {
    std::uint32_t sign = 0;
    // The raw exponent field, 0 to 255. It is signed so that answered minus right can go below
    // zero.
    long biased = 0;
    // The field minus 127, except that field 0 (zeros and denormals) stands for -126.
    long true_exponent = 0;
    std::uint32_t fraction = 0;
};

Fields Fields_Of(std::uint32_t word) {
    // For 0x80400000 the sign is 1, the biased exponent 0, the true exponent 1 - 127 = -126 and
    // the fraction 0x400000. Field 255 is not treated specially and gives 128.
    const auto biased = static_cast<long>((word >> 23) & 0xFF);
    return {word >> 31, biased, (biased == 0 ? 1 : biased) - 127, word & 0x7FFFFF};
}

// A plus sign is accepted in either mode. A minus sign that is not allowed stays in the token and
// fails the digit test, so "-5" as a biased exponent gives nullopt.
std::optional<long> Integer_Token(std::string_view token, bool may_be_negative) {
    bool negative = false;
    if (!token.empty() && (token[0] == '+' || (may_be_negative && token[0] == '-'))) {
        negative = token[0] == '-';
        token.remove_prefix(1);
    }
    // Refuses a sign with no digits. The limit of six digits, leading zeros included, keeps the
    // value below 1000000, so neither the sum here nor the cast to int in Off_By can overflow.
    if (token.empty() || token.size() > 6) return std::nullopt;
    long value = 0;
    for (const char c : token) {
        if (!Is_Digit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

Verdict Check_Fields(const Exercise& task, std::string_view answer) {
    static constexpr std::string_view kLabels[] = {"sign",     "biased", "exponent", "true",
                                                   "fraction", "bits",   "field",    "and"};
    std::vector<std::string> tokens;
    for (std::string& token : Answer_Tokens(answer)) {
        bool label = false;
        // Label words are dropped wherever they stand, so the answer key's own wording "sign 0,
        // biased exponent 123, true exponent -4, ..." comes down to the same tokens as the bare
        // numbers.
        for (const std::string_view name : kLabels) label = label || token == name;
        if (!label) tokens.push_back(std::move(token));
    }
    constexpr std::string_view kForm =
        "give the sign, the biased exponent, the true exponent and the fraction, such as "
        "\"0 123 -4 0x4CCCCD\"";
    // More than four tokens are fine: those after the third are taken together as a fraction
    // written in groups.
    if (tokens.size() < 4) return Unreadable(std::string(kForm));

    Fields answered;
    const std::string& sign = tokens[0];
    if (sign == "0" || sign == "+" || sign == "positive") {
        answered.sign = 0;
    } else if (sign == "1" || sign == "-" || sign == "negative") {
        answered.sign = 1;
    } else {
        return Unreadable("the sign is 0 or 1");
    }
    const std::optional<long> biased = Integer_Token(tokens[1], false);
    if (!biased || *biased > 255)
        return Unreadable("the biased exponent is a number from 0 to 255");
    const std::optional<long> true_exponent = Integer_Token(tokens[2], true);
    if (!true_exponent) return Unreadable("the true exponent is a whole number, such as -4");
    // Width 23 is the size of the fraction field: 0x7FFFFF is accepted and 0x800000 is refused as
    // too wide.
    const Word_Reading fraction = Read_Bits_Answer(Rejoined(tokens, 3, tokens.size()), 23);
    if (!fraction.ok) return Unreadable("the fraction: " + fraction.error);
    answered = {answered.sign, *biased, *true_exponent, fraction.word};

    const Fields right = Fields_Of(task.word);
    // Differences are collected rather than returned at the first, so one verdict can name several
    // fields.
    std::vector<std::string> wrong;
    if (answered.sign != right.sign) wrong.emplace_back("the sign is wrong");
    if (answered.biased != right.biased) {
        wrong.push_back(Off_By("the biased exponent", answered.biased - right.biased));
    }
    if (answered.true_exponent != right.true_exponent) {
        // -127 is what plain subtraction gives for field 0, so this slip gets its own explanation
        // instead of "one too low".
        if (right.biased == 0 && answered.true_exponent == -127) {
            wrong.emplace_back("the true exponent of a denormal or zero is -126, not -127");
        } else if (answered.true_exponent == answered.biased && right.biased != 127) {
            // The same number was given for both exponents, such as "123 123", so the bias was not
            // taken off.
            wrong.emplace_back("the true exponent is the biased exponent minus 127");
        } else {
            // Also reached when the right biased exponent is 127: answering 127 for both then
            // gives "the true exponent is 127 too high".
            wrong.push_back(
                Off_By("the true exponent", answered.true_exponent - right.true_exponent));
        }
    }
    if (answered.fraction != right.fraction) wrong.emplace_back("the fraction bits are wrong");
    if (wrong.empty()) return Right();
    return Wrong(Joined(wrong));
}

// ---- predict ----

// What a predict task's operation gives: a command may fail, the lab never does.
struct Predicted {
    // When set, `after` is not looked at by the checker or the answer key, but `flags` still is.
    bool failed = false;
    std::uint32_t after = 0;
    unsigned flags = 0;
};

Predicted Trace_Of(const Exercise& task) {
    // A lab step takes precedence. Without one, `task.command` is dereferenced below and must not
    // be null.
    if (task.lab) {
        const Lab_Result result = Run_Lab(task.lab->operation, task.word, task.lab->y, task.lab->z);
        return {false, result.word, result.flags};
    }
    // The cells and the strip are local, so a run starts from the task's word alone and leaves
    // nothing behind for the next. The cells are declared first because the strip is built on
    // them.
    Array_Caption_Store cells;
    Bit_Strip strip(cells);
    strip.Set_Integer(task.word);
    const Command_Trace trace = Run_Traced(*task.command, strip);
    return {trace.failed, trace.after, trace.flags};
}

// A flag name has to arrive as one lower-case token, so divide by zero is listed with underscores,
// with hyphens and run together.
std::optional<unsigned> Flag_Of_Token(std::string_view token) {
    struct Name {
        std::string_view text;
        unsigned flag;
    };
    static constexpr Name kNames[] = {
        {"invalid", kFlag_Invalid},
        {"divide_by_zero", kFlag_Divide_By_Zero},
        {"divide-by-zero", kFlag_Divide_By_Zero},
        {"divbyzero", kFlag_Divide_By_Zero},
        {"overflow", kFlag_Overflow},
        {"underflow", kFlag_Underflow},
        {"inexact", kFlag_Inexact},
    };
    for (const Name& name : kNames) {
        if (name.text == token) return name.flag;
    }
    return std::nullopt;
}

// The first mask leaves flags that were raised but not named, the second those named but not
// raised. If underflow and inexact are right and overflow and inexact were answered, the text is
// "underflow is missing and overflow is not raised". Equal sets give an empty text, so callers
// compare first.
std::string Flag_Difference(unsigned answered, unsigned right) {
    std::vector<std::string> parts;
    for (const std::string_view name : Flag_Names(right & ~answered)) {
        parts.push_back(std::string(name) + " is missing");
    }
    for (const std::string_view name : Flag_Names(answered & ~right)) {
        parts.push_back(std::string(name) + " is not raised");
    }
    return Joined(parts);
}

// Used for integer results, where sign, exponent and fraction mean nothing. The words must differ.
// Bits are listed from 31 down: 0x80000001 against 0 gives "bits 31 and 0 are wrong".
std::string Bit_Difference(std::uint32_t answered, std::uint32_t right) {
    std::vector<std::string> bits;
    for (int bit = 31; bit >= 0; --bit) {
        if (((answered ^ right) >> bit & 1) != 0) bits.push_back(std::to_string(bit));
    }
    if (bits.size() == 1) return "bit " + bits[0] + " is wrong";
    // Beyond four bits only the count is given: 0x1F against 0 is "five bits are wrong".
    if (bits.size() <= 4) return "bits " + Joined(bits) + " are wrong";
    return Count_Word(static_cast<int>(bits.size())) + " bits are wrong";
}

Verdict Check_Predict(const Exercise& task, std::string_view answer) {
    const std::vector<std::string> tokens = Answer_Tokens(answer);
    bool failed = false;
    unsigned flags = 0;
    // Equal to tokens.size() while the word may still be going on; afterwards the index of the
    // first token past it. If no such token comes, the whole answer is the word.
    std::size_t word_end = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        const bool fail = token == "fails" || token == "failed" || token == "fail";
        const std::optional<unsigned> flag = Flag_Of_Token(token);
        // "flags", "flag" and "none" are accepted but set nothing, so leaving the flags out means
        // the same as "none".
        const bool keyword = fail || flag || token == "flags" || token == "flag" || token == "none";
        // True up to the first token that is not part of the word, after which `word_end` is below
        // the size for good. "0x3F80 0000, flags: inexact" stops at "flags" with `word_end` 2, and
        // that token then goes through the tests below as well.
        if (word_end == tokens.size()) {
            // The word's digits, groups and prefix, up to the first word that is none of them.
            const bool word_part =
                token.find_first_not_of("0123456789abcdefx_+") == std::string::npos;
            if (!keyword && word_part) continue;
            word_end = i;
        }
        if (fail) {
            failed = true;
        } else if (flag) {
            flags |= *flag;
        } else if (!keyword && token != "and") {
            // Digits after the first flag word end here too, as the word has to come first. The
            // token holds raw input, so it is escaped before it is quoted.
            return Unreadable("'" + Echoable(token) +
                              "' is not a flag (invalid, divide_by_zero, overflow, "
                              "underflow, inexact or none)");
        }
    }
    const Predicted right = Trace_Of(task);
    // A lab task may have no command, so the pointer is tested before its kind is read.
    const bool integer =
        task.command != nullptr && task.command->kind == Command_Kind::Integer_Operation;
    if (failed || right.failed) {
        // "fails" together with a word contradicts itself, so it is unreadable whether or not the
        // command fails.
        if (word_end > 0 && failed) return Unreadable("a failed command gives no word");
        // On a failing command, an answer that does not say so is wrong whatever word it gives,
        // and that word is not read.
        if (!failed) return Wrong("it fails on this word, and the word stays as it was");
        if (!right.failed) return Wrong("it does not fail on this word");
        // A failed command can still raise flags, and they count: a bare "fails" where
        // divide_by_zero was raised gives "it fails, but divide_by_zero is missing".
        if (flags != right.flags) {
            return Wrong("it fails, but " + Flag_Difference(flags, right.flags));
        }
        return Right();
    }
    if (word_end == 0) return Unreadable("give the result word first, then the flags");
    // Joining the tokens again lets the usual word reader judge prefix, grouping and width, so the
    // rules are those of the other word tasks.
    const Word_Reading reading = Read_Word_Answer(Rejoined(tokens, 0, word_end));
    if (!reading.ok) return Unreadable(reading.error);

    std::vector<std::string> wrong;
    bool one_ulp_off = false;
    if (reading.word != right.after) {
        wrong.push_back(integer ? Bit_Difference(reading.word, right.after)
                                : Word_Difference(reading.word, right.after));
        // Neighbours are a matter of singles; an integer result that is off by one bit pattern is
        // not reported as one ULP off.
        one_ulp_off = !integer && (Next_Up(right.after) == reading.word ||
                                   Next_Down(right.after) == reading.word);
    }
    // Any flag named for an integer command gets this general rule instead of a list of flags.
    if (integer && flags != 0) {
        wrong.emplace_back("integer commands raise no flags");
    } else if (flags != right.flags) {
        const std::string difference = Flag_Difference(flags, right.flags);
        // "the word is right, but" is added only when the word passed. Otherwise the flags are
        // joined to the word's own error, as in "the sign is wrong and inexact is missing".
        wrong.push_back(wrong.empty() ? "the word is right, but " + difference : difference);
    }
    if (wrong.empty()) return Right();
    Verdict verdict = Wrong(Joined(wrong));
    // Wrong leaves this false, so it is set afterwards; it can be true even when the flags are
    // wrong as well.
    verdict.one_ulp_off = one_ulp_off;
    return verdict;
}

}  // namespace

// Neighbours are tested before the fields, because one step over a power of two changes many bits:
// 0x3F7FFFFF against 0x3F800000 differs in exponent and fraction, yet is simply the next single
// down. Equal words give an empty text.
std::string Word_Difference(std::uint32_t answered, std::uint32_t right) {
    if (Next_Up(right) == answered && answered != right) {
        return "that is the next single up, one ULP off";
    }
    if (Next_Down(right) == answered && answered != right) {
        return "that is the next single down, one ULP off";
    }
    std::vector<std::string> parts;
    if ((answered ^ right) >> 31 != 0) parts.emplace_back("the sign is wrong");
    // Converts to a signed type, so that subtracting a larger field from a smaller one gives a
    // negative number for Off_By rather than wrapping.
    const auto exponent = [](std::uint32_t word) { return static_cast<long>((word >> 23) & 0xFF); };
    if (exponent(answered) != exponent(right)) {
        parts.push_back(Off_By("the exponent", exponent(answered) - exponent(right)));
    }
    if (((answered ^ right) & 0x7FFFFF) != 0) parts.emplace_back("the fraction bits are wrong");
    return Joined(parts);
}

std::string Canonical_Answer(const Exercise& task) {
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            return Exact_Value_Text(task.word);
        case Exercise_Kind::Value_To_Bits:
            return Word_Text(task.word);
        case Exercise_Kind::Classify:
            return std::string(Class_Name(Class_Of(task.word)));
        case Exercise_Kind::Fields: {
            const Fields fields = Fields_Of(task.word);
            // The wording uses only labels that Check_Fields drops, so a change here needs a
            // matching one in its list. Six hex digits hold the 23 fraction bits.
            return "sign " + std::to_string(fields.sign) + ", biased exponent " +
                   std::to_string(fields.biased) + ", true exponent " +
                   std::to_string(fields.true_exponent) + ", fraction 0x" +
                   Hex_String(fields.fraction, 6);
        }
        case Exercise_Kind::Neighbours:
            switch (task.neighbour) {
                case Neighbour_Question::Next_Up:
                    // As in Check_Neighbour, the word must have a neighbour on the side asked for.
                    return Word_Text(*Next_Up(task.word));
                case Neighbour_Question::Next_Down:
                    return Word_Text(*Next_Down(task.word));
                case Neighbour_Question::Ulp:
                    return Exact_Value_Text(Ulp_Word(task.word));
            }
            break;
        case Exercise_Kind::Predict: {
            const Predicted trace = Trace_Of(task);
            std::string flags;
            // Commas and the colon are separators to Answer_Tokens, so this list can be read back
            // by Check_Predict.
            for (const std::string_view name : Flag_Names(trace.flags)) {
                flags += flags.empty() ? "" : ", ";
                flags += name;
            }
            if (trace.failed) return "fails: " + flags;
            return Word_Text(trace.after) + ", flags: " + (flags.empty() ? "none" : flags);
        }
    }
    return {};
}

Verdict Check_Answer(const Exercise& task, std::string_view answer) {
    switch (task.kind) {
        case Exercise_Kind::Bits_To_Value:
            return Check_Value(task.word, answer, true);
        case Exercise_Kind::Value_To_Bits:
            return Check_Word(task.word, answer);
        case Exercise_Kind::Classify:
            return Check_Class(task, answer);
        case Exercise_Kind::Fields:
            return Check_Fields(task, answer);
        case Exercise_Kind::Neighbours:
            // The ULP question asks for a size, so its answer is read as a decimal; the other two
            // ask for a word.
            if (task.neighbour == Neighbour_Question::Ulp) {
                return Check_Value(Ulp_Word(task.word), answer, false);
            }
            return Check_Neighbour(task, answer);
        case Exercise_Kind::Predict:
            return Check_Predict(task, answer);
    }
    // Reached only for a kind outside the cases above.
    return Unreadable("unknown task");
}

}  // namespace vantrel
