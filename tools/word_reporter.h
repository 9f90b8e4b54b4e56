// One word's way through vantrel-report: parse it, start the word's state
// from it, run the --apply commands through that state, append its report.
//
// As in the program, the word lives only in the 32 captions of the strip;
// one Report and the output buffer are reused for every word.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/caption_store.h"
#include "core/report.h"
#include "core/typed_value.h"
#include "model/link_codec.h"
#include "model/word_state.h"
#include "ops/command_table.h"
#include "ops/float_flags.h"
#include "tools/cli_options.h"
#include "tools/output_buffer.h"
#include "tools/word_json.h"

namespace vantrel::tool {

// Where a token came from, for messages: "line 3" or "argument 2".
struct Input_Place {
    std::string_view kind;
    long number;
};

// What the report of each word comes with, beyond the report itself.
struct Extra_Output {
    bool typed_values = false;  // tokens are typed values, not hex words
    bool details = false;       // details lines after each UTF-8 report
    bool steps = false;         // steps lines after each UTF-8 report (or in the JSON)
    bool json = false;          // a JSON line in place of the report text
};

class Word_Reporter {
  public:
    Word_Reporter(Output_Buffer& out, std::span<const Apply_Step> commands, bool raw,
                  char separator);

    void Report_Token(std::string_view token, Input_Place place);
    // The word of a link; its lab is described after the report, not applied.
    void Report_Link(std::string_view link, Input_Place place);
    // A line too long to hold a word; prefix is its beginning, for the message.
    void Report_Too_Long_Line(std::string_view prefix, Input_Place place);

    void Set_Extra_Output(const Extra_Output& extra) { extra_ = extra; }

    bool Saw_Bad_Word() const { return saw_bad_word_; }
    bool Saw_Failed_Command() const { return saw_failed_command_; }

  private:
    void Report_Bad_Word(std::string_view token, Input_Place place, std::string_view why);
    void Run_Commands(Input_Place place);
    // The report of the word on the strip; token and place name it in a message.
    void Append_Report(std::string_view token, Input_Place place);
    void Append_Details();
    std::vector<std::string> Steps() const;
    void Append_Link_Lab();

    Output_Buffer& out_;
    std::span<const Apply_Step> commands_;
    bool raw_;
    char separator_;
    Array_Caption_Store cells_;
    model::Word_State state_{cells_};
    Report report_;
    Extra_Output extra_;
    std::vector<Step_Trace> traces_;  // of the current word
    std::string_view typed_;          // the current token, trimmed, or a link's value
    Typed_Value typed_value_;
    bool word_was_typed_ = false;  // the current word came from typed_
    model::Link_State link_;       // the state the current word came with, for its link
    bool saw_bad_word_ = false;
    bool saw_failed_command_ = false;
};

// Flushes standard output first, so that messages and reports keep their order.
void Write_Diagnostic(Output_Buffer& out, std::string_view text);

}  // namespace vantrel::tool
