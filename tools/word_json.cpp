/*
 * Writes JSON text straight onto the end of a string, with no tree of values in between.
 * Append_Json_Line() gives one object for a reported word: it gets the details of the word, then
 * adds the members in a fixed order through Object_Writer, which sees to the commas between
 * members and remembers whether a string held invalid UTF-8. In that case the whole line is taken
 * back and the caller gets false. Append_Json_Error_Line() gives the short object for a refused
 * input and cannot fail that way, as it has bad bytes replaced.
 */
#include "tools/word_json.h"

#include <array>

#include "core/number_texts.h"
#include "core/text_scan.h"
#include "core/windows1252.h"
#include "core/word_details.h"

namespace vantrel::tool {

namespace {

// The bytes that go into a JSON string as they are: printable ASCII but '"' and '\\'.
constexpr std::array<bool, 256> kPlain_Byte = [] {
    std::array<bool, 256> plain{};
    // 0x7F counts as plain too: JSON asks for an escape only for the quote, the backslash and what
    // lies below 0x20.
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// `text` as a JSON string. Invalid UTF-8 makes it false, or, with `replace`,
// each byte that is no character becomes U+FFFD.
bool Append_String(std::string& out, std::string_view text, bool replace = false) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain printable ASCII goes in as one run.
        std::size_t run = i;
        while (run < text.size() && kPlain_Byte[static_cast<unsigned char>(text[run])]) ++run;
        out.append(text, i, run - i);
        i = run;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Decode_Utf8(text.substr(i)).length;
            if (length == 0) {
                // What was appended so far stays in out, without a closing quote, so the caller
                // has to cut it off.
                if (!replace) return false;
                out += "\xEF\xBF\xBD";
                // Moves on by a single byte, so FF FE gives two replacement characters and a valid
                // character after them is kept.
                ++i;
                continue;
            }
            out.append(text, i, length);
            i += length;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
    return true;
}

// `"key":` and a value: the writer's one way of adding a member.
class Object_Writer {
  public:
    // Opens the object at once, so each writer needs an End() to close it.
    explicit Object_Writer(std::string& out) : out_(out) { out_ += '{'; }

    Object_Writer& Key(std::string_view key) {
        if (!first_) out_ += ',';
        first_ = false;
        Append_String(out_, key);
        out_ += ':';
        return *this;
    }
    // Append_String() stands left of && so that it runs even after an earlier failure; ok_ then
    // stays false.
    void String(std::string_view text) { ok_ = Append_String(out_, text) && ok_; }
    void Raw(std::string_view json) { out_ += json; }
    // A plain word converts to a filled optional, so one method serves words that are always there
    // and those that may be missing.
    void Hex_Or_Null(const std::optional<std::uint32_t>& word) {
        if (word) {
            out_ += '"';
            Append_Hex(out_, *word, 8);
            out_ += '"';
        } else {
            out_ += "null";
        }
    }
    void End() { out_ += '}'; }
    bool Ok() const { return ok_; }

  private:
    std::string& out_;
    bool first_ = true;
    bool ok_ = true;
};

}  // namespace

bool Append_Json_Line(std::string& out, const Json_Word& word) {
    const std::size_t start = out.size();
    const Word_Details details = Details_Of(word.word);
    Object_Writer object(out);
    object.Key("word").Hex_Or_Null(word.word);
    object.Key("report").Raw("[");
    std::string line;
    for (int i = 0; i < word.report->line_count; ++i) {
        line.clear();
        Append_Utf8_From_Windows1252(line, word.report->Line(i));
        // Elements of an array have no key, so their commas are written by hand; Key() only parts
        // members.
        if (i > 0) out += ',';
        object.String(line);
    }
    out += ']';
    object.Key("exact").String(details.exact);
    object.Key("shortest").String(details.shortest);
    object.Key("next_up").Hex_Or_Null(details.next_up);
    object.Key("next_down").Hex_Or_Null(details.next_down);
    if (details.ulp) {
        object.Key("ulp").String(*details.ulp);
    } else {
        object.Key("ulp").Raw("null");
    }
    object.Key("half_high").String(details.half_high);
    object.Key("half_low").String(details.half_low);
    object.Key("bfloat16").String(details.bfloat16);
    object.Key("bytes_in_memory").String(details.bytes_in_memory);
    if (word.typed) {
        object.Key("typed").String(*word.typed);
        // typed_value must be set whenever typed is; it is read here without a test.
        const std::optional<Rounding_Error> error = Rounding_Error_Of(*word.typed_value);
        if (error) {
            object.Key("rounding_error").String(error->absolute);
        } else {
            // Words, integers and characters are taken as they are; a NaN has no error.
            const bool nan = Is_Nan_Word(word.typed_value->word) &&
                             word.typed_value->form == Typed_Form::Decimal_Real;
            // The zero goes out as a string, like the errors above, so a reader finds either a
            // string or null.
            object.Key("rounding_error").Raw(nan ? "null" : "\"0\"");
        }
    }
    if (word.commands != nullptr) {
        object.Key("commands").Raw("[");
        bool first = true;
        for (const Step_Trace& step : *word.commands) {
            if (!first) out += ',';
            first = false;
            // Each command has its own writer, so its commas start afresh inside the new braces.
            Object_Writer command(out);
            // Shared by plain and lab commands, and called where the member belongs, as the order
            // of calls is the order in the output.
            const auto flags = [&](unsigned bits) {
                command.Key("flags").Raw("[");
                bool first_flag = true;
                for (const std::string_view name : Flag_Names(bits)) {
                    if (!first_flag) out += ',';
                    first_flag = false;
                    command.String(name);
                }
                out += ']';
            };
            // A step without a lab trace is a plain command; it ends here, since operands and
            // exact results exist only for the lab.
            if (!step.lab) {
                const Command_Trace& trace = step.command;
                command.Key("name").String(trace.command->cli_name);
                command.Key("failed").Raw(trace.failed ? "true" : "false");
                command.Key("word").Hex_Or_Null(trace.after);
                flags(trace.flags);
                command.End();
                continue;
            }
            const Lab_Trace& trace = *step.lab;
            const Lab_Result& result = trace.result;
            command.Key("name").String(Lab_Operation_Name(trace.operation));
            command.Key("failed").Raw("false");
            command.Key("word").Hex_Or_Null(result.word);
            flags(result.flags);
            command.Key("operands").Raw("[");
            command.Hex_Or_Null(trace.y);
            // Two operands are the Y and Z of fma; for add, sub, mul and div the array holds Y
            // alone.
            if (Lab_Operand_Count(trace.operation) == 2) {
                out += ',';
                command.Hex_Or_Null(trace.z);
            }
            out += ']';
            // The exact result is a fraction in decimal strings, with the sign on the numerator: 1
            // / 3 gives "1" and "3", -1 / 3 gives "-1" and "3". A string keeps every digit where a
            // JSON reader may round a long number.
            if (result.exact) {
                command.Key("exact_num")
                    .String((result.exact->negative ? "-" : "") +
                            result.exact->numerator.Decimal());
                command.Key("exact_den").String(result.exact->denominator.Decimal());
            } else {
                command.Key("exact_num").Raw("null");
                command.Key("exact_den").Raw("null");
            }
            if (result.direction) {
                command.Key("direction")
                    .String(*result.direction == Rounding_Direction::Up     ? "up"
                            : *result.direction == Rounding_Direction::Down ? "down"
                                                                            : "exact");
            } else {
                command.Key("direction").Raw("null");
            }
            if (result.error_ulps) {
                command.Key("error_ulps").String(*result.error_ulps);
            } else {
                command.Key("error_ulps").Raw("null");
            }
            if (result.cancelled_bits) {
                // A bare JSON number, unlike error_ulps, which is a string.
                command.Key("cancelled_bits").Raw(std::to_string(*result.cancelled_bits));
            } else {
                command.Key("cancelled_bits").Raw("null");
            }
            command.End();
        }
        out += ']';
    }
    if (word.steps != nullptr) {
        object.Key("steps").Raw("[");
        for (std::size_t i = 0; i < word.steps->size(); ++i) {
            if (i > 0) out += ',';
            object.String((*word.steps)[i]);
        }
        out += ']';
    }
    object.Key("link").String(word.link);
    if (word.lab) object.Key("lab").String(*word.lab);
    object.End();
    if (!object.Ok()) {
        // Back to the old length: lines already in out stay whole, and no half-written object is
        // left behind.
        out.resize(start);
        return false;
    }
    out += '\n';
    return true;
}

void Append_Json_Error_Line(std::string& out, long input, std::string_view error) {
    out += "{\"input\":";
    Append_Decimal(out, input);
    out += ",\"error\":";
    Append_String(out, error, /*replace=*/true);
    out += "}\n";
}

}  // namespace vantrel::tool
