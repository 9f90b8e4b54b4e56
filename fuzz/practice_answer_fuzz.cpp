// Any bytes as a practice answer: the word, field and value readers and the
// checking of every kind must not crash, what they read must read back, and
// every error and verdict is safe to echo.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/exact_decimal.h"
#include "fuzz/fuzz_check.h"
#include "model/answer_check.h"
#include "model/answer_reader.h"
#include "model/exercise.h"

namespace {

void Require(bool condition) {
    vantrel::fuzz::Check(condition, "a practice answer's reading");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Word_Reading word = Read_Word_Answer(text);
    Require(word.ok == word.error.empty());
    fuzz::Check_Echo_Safe(word.error, "word answer error");
    if (word.ok) Require(Read_Word_Answer(Word_Text(word.word)).word == word.word);

    const Word_Reading fraction = Read_Bits_Answer(text, 23);
    if (fraction.ok) Require(fraction.word < (1u << 23));

    const Value_Reading value = Read_Value_Answer(text);
    if (value.ok && !value.overflow) {
        // The exact value of the single read is a decimal that reads back to it, exactly.
        const Value_Reading again = Read_Value_Answer(Exact_Value_Text(value.word));
        Require(again.ok && again.exact && again.word == value.word);
    }
    if (!value.ok) Require(!value.error.empty());
    fuzz::Check_Echo_Safe(value.error, "value answer error");

    static const Exercise kTasks[] = {
        Exercise_For(Exercise_Kind::Bits_To_Value, Exercise_Level::Edges, 0x3DCCCCCD),
        Exercise_For(Exercise_Kind::Value_To_Bits, Exercise_Level::Edges, 0x00000001),
        Exercise_For(Exercise_Kind::Classify, Exercise_Level::Edges, 0x7FA00000),
        Exercise_For(Exercise_Kind::Fields, Exercise_Level::Edges, 0x80400000),
        Exercise_For(Exercise_Kind::Neighbours, Exercise_Level::Edges, 0x7F7FFFFF,
                     Neighbour_Question::Ulp),
        Exercise_For(Exercise_Kind::Predict, Exercise_Level::Edges, 0x3F800000,
                     Neighbour_Question::Next_Up, &Command_Of(Command_Id::Float_Divide10)),
        Exercise_For(Exercise_Kind::Predict, Exercise_Level::Edges, 0x00000000,
                     Neighbour_Question::Next_Up, &Command_Of(Command_Id::Float_Invert)),
    };
    for (const Exercise& task : kTasks) {
        const Verdict verdict = Check_Answer(task, text);
        Require(!verdict.text.empty());
        fuzz::Check_Echo_Safe(verdict.text, "verdict", /*newlines_allowed=*/true);
        Require(!verdict.right || verdict.readable);
        Require(!(verdict.right && verdict.one_ulp_off));
    }
    return 0;
}
