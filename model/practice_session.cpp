/*
 * Runs practice tasks one at a time. A task drawn from the seeded stream stays current while Check
 * judges answers and updates the verdict, streak and the missed and solved marks. Those marks
 * decide whether the steps and the word may be shown yet; Next clears them but leaves the streak
 * alone.
 */
#include "model/practice_session.h"

#include "core/typed_value.h"
#include "model/step_lines.h"
#include "model/window_texts.h"
#include "model/worked_steps.h"

namespace vantrel::model {

// Members initialise in declaration order, so stream_ must stay declared before task_, which draws
// from it.
Practice_Session::Practice_Session(const Practice_Choice& choice)
    : choice_(choice), stream_(choice.seed, {choice.kind}, choice.level), task_(stream_.Next()) {}

std::string Practice_Session::Status_Text() const {
    return "Task " + std::to_string(number_) + ". Streak: " + std::to_string(streak_) + ".";
}

const Verdict& Practice_Session::Check(std::string_view answer) {
    verdict_ = Check_Answer(task_, answer);
    if (verdict_->right) {
        // Repeating a right answer finds solved_ already set, so a task cannot count twice.
        if (!missed_ && !solved_) ++streak_;
        solved_ = true;
    } else if (verdict_->readable) {
        streak_ = 0;
        missed_ = true;
    }
    return *verdict_;
}

std::vector<std::string> Practice_Session::Shown_Steps() const {
    // An unreadable answer replaces the verdict, so it also hides steps shown for an earlier wrong
    // one.
    if (!verdict_ || verdict_->right || !verdict_->readable) return {};
    Step_Lines lines;
    lines.Add_Wrapped(kPractice_Answer_Heading, task_.answer);
    for (std::string& line : Worked_Steps(task_)) lines.Lines().push_back(std::move(line));
    return std::move(lines.Lines());
}

void Practice_Session::Next() {
    task_ = stream_.Next();
    ++number_;
    missed_ = false;
    solved_ = false;
    verdict_.reset();
}

std::optional<std::uint32_t> Practice_Session::Word_To_Show() const {
    const bool answered = solved_ || missed_;
    if (task_.kind == Exercise_Kind::Value_To_Bits && !answered) return std::nullopt;
    return task_.word;
}

std::optional<std::string> Practice_Session::Typed_To_Show() const {
    if (task_.kind != Exercise_Kind::Value_To_Bits || !Word_To_Show()) return std::nullopt;
    // A plain "60" or "-0" would be typed as an integer word: as a decimal real it is "60.0".
    const bool plain = task_.value_text.find_first_of(".eEin") == std::string::npos;
    return plain ? task_.value_text + ".0" : task_.value_text;
}

bool Show_In_Window(const Practice_Session& run, Word_State& state) {
    const std::optional<std::uint32_t> word = run.Word_To_Show();
    if (!word) return false;
    if (const std::optional<std::string> typed = run.Typed_To_Show()) {
        const Typed_Value value = Parse_Typed_Value(*typed);
        // The typed text is used only if it parses back to exactly the task's word; otherwise the
        // word is set directly.
        if (value.ok && value.word == *word) {
            state.Set_Typed_Word(*typed, value);
            return true;
        }
    }
    state.Set_Word(*word);
    return true;
}

}  // namespace vantrel::model
