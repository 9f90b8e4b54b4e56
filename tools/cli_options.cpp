/*
 * Turns argv into a Cli_Options, or into an error text ready for stderr, stopping at the first
 * argument it refuses. Parse_Cli walks the arguments from left to right and hands option values to
 * small parsers, which report failure by an empty optional or by false with the error string
 * filled in. Rules about combinations are checked after the walk, so the order of the options does
 * not matter to them. Words are stored as views with their argv index and are not read here, so
 * argv must outlive the result.
 */
#include "tools/cli_options.h"

#include <cstdint>
#include <limits>

#include "core/text_scan.h"
#include "core/typed_value.h"
#include "core/windows1252.h"
#include "tools/help_text.h"
#include "tools/word_parser.h"

namespace vantrel::tool {

namespace {

// Not a control character, as Windows-1252 reads it (its unassigned bytes are C1 controls).
bool Is_Printable_Byte(unsigned char c) {
    // Testing the code point keeps byte 0x80, the euro sign U+20AC, while DEL and the unassigned
    // 0x81 fall in 0x7F to 0x9F and are refused. The no-break space 0xA0 passes here;
    // Could_Be_Part_Of_Number turns it away.
    const char32_t code = Windows1252_To_Unicode(c);
    return code >= 0x20 && !(code >= 0x7F && code < 0xA0);
}

// Digits, letters, signs and spaces could be read as part of the number the
// separator sits in: "+0" "5" "100000001490116". Judged on the character the
// byte stands for in Windows-1252, so "é" and "²" count as a letter and a digit.
bool Could_Be_Part_Of_Number(unsigned char c) {
    // The dashes need the code point: byte 0x96 stands for U+2013, which a test on the byte value
    // would miss.
    const char32_t code = Windows1252_To_Unicode(c);
    const bool ascii_letter_or_digit = (code >= U'0' && code <= U'9') ||
                                       (code >= U'A' && code <= U'Z') ||
                                       (code >= U'a' && code <= U'z');
    const bool sign_or_space =
        code == U'+' || code == U'-' || code == U' ' || code == 0xA0 /* no-break space */ ||
        code == 0xAD /* soft hyphen */ || code == 0xB1 /* plus-minus */ || code == 0x2013 ||
        code == 0x2014 /* en and em dash */ || code == 0x2212;
    // Superscript two, three and one, then the fractions one quarter, one half and three quarters.
    const bool superscript_or_fraction =
        code == 0xB2 || code == 0xB3 || code == 0xB9 || (code >= 0xBC && code <= 0xBE);
    // Windows-1252's letters beyond ASCII: the ordinal indicators, micro sign,
    // the accented Latin letters, and Š Œ Ž š œ ž Ÿ.
    const bool latin_letter = code == 0xAA || code == 0xB5 || code == 0xBA ||
                              (code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7) ||
                              code == 0x160 || code == 0x152 || code == 0x17D || code == 0x161 ||
                              code == 0x153 || code == 0x17E || code == 0x178;
    // The multiplication and division signs, 0xD7 and 0xF7, are in none of the groups, so they
    // remain usable as separators, like '.', ',' and the middle dot 0xB7.
    return ascii_letter_or_digit || sign_or_space || superscript_or_fraction || latin_letter;
}

// The problem is passed without a program name or a line end; both are added here.
std::string Usage_Error(std::string_view problem) {
    std::string text = "vantrel-report: ";
    text += problem;
    text += "\nTry 'vantrel-report --help'.\n";
    return text;
}

// "add=Y", "fma=Y:Z": the lab step with its operands; false with `error` set
// when an operand is missing, extra or no value.
bool Parse_Lab_Step(std::string_view item, Lab_Operation operation, Apply_Step& step,
                    std::string& error) {
    const std::string_view name = Lab_Operation_Name(operation);
    const bool fused = Lab_Operand_Count(operation) == 2;
    const std::string_view form = fused ? "=Y:Z" : "=Y";
    const std::size_t equals = item.find('=');
    std::string_view operands =
        equals == std::string_view::npos ? std::string_view() : item.substr(equals + 1);
    // Only the first colon splits, so in "fma=1:2:3" the second operand is "2:3", left to
    // Parse_Typed_Value to judge.
    const std::size_t colon = operands.find(':');
    // The colon must be there exactly when two operands are due: "fma=2" lacks one, "add=1:2" has
    // one too many, and "add" and "add=" have no operand at all.
    if (equals == std::string_view::npos || operands.empty() ||
        fused != (colon != std::string_view::npos)) {
        error = Usage_Error("--apply: " + Quote_Token(item) + ": " + std::string(name) +
                            " takes its operand" + (fused ? "s" : "") + " as " + std::string(name) +
                            std::string(form));
        return false;
    }
    step.operation = operation;
    // Without a colon, substr(0, npos) takes the whole text. The second part is cut only for a
    // fused step, where the check above has proved that a colon exists.
    const std::string_view texts[2] = {operands.substr(0, colon),
                                       fused ? operands.substr(colon + 1) : std::string_view()};
    // The loop writes through these pointers, y first and then z; a step with one operand leaves z
    // at its default 0.
    std::uint32_t* words[2] = {&step.y, &step.z};
    for (int i = 0; i < Lab_Operand_Count(operation); ++i) {
        const Typed_Value value = Parse_Typed_Value(texts[i], kOperand_Rules);
        if (!value.ok) {
            error = Usage_Error("--apply: " + Quote_Token(item) + ": operand " +
                                Quote_Token(texts[i]) + " is not a value (" + value.error + ")");
            return false;
        }
        *words[i] = value.word;
    }
    return true;
}

// Splits CMDS at commas and looks every name up; false with `error` set on
// the first empty or unknown name or bad operand.
bool Add_Commands(std::string_view list, std::vector<Apply_Step>& commands, std::string& error) {
    // Each turn handles one item and cuts it off with its comma. An empty list or a trailing
    // comma, as in "add=1,", leaves an empty name and is an error. Commands appended before a
    // failure stay in the vector, so the caller must look at the result before using them.
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        // The name ends at the first '=', or at the end of the item if there is none; "=5"
        // therefore counts as an empty name.
        const std::string_view name = item.substr(0, item.find('='));
        if (name.empty()) {
            error = Usage_Error("--apply: empty command name in the list");
            return false;
        }
        // Lab names are looked up first, so a name found there never reaches the command table.
        if (const auto operation = Find_Lab_Operation(name)) {
            Apply_Step step;
            if (!Parse_Lab_Step(item, *operation, step, error)) return false;
            commands.push_back(step);
            if (comma == std::string_view::npos) return true;
            list.remove_prefix(comma + 1);
            continue;
        }
        const Command* command = Find_Command(name);
        if (command == nullptr) {
            // Built by hand and not with Usage_Error, so that the list of known names stands
            // before the closing hint.
            error = "vantrel-report: --apply: unknown command " + Quote_Token(name) + "\n";
            error += Command_Names_Text();
            error += "Try 'vantrel-report --help'.\n";
            return false;
        }
        // The sizes differ only when the item holds an '=', so an '=' with nothing after it is
        // refused as well.
        if (name.size() != item.size()) {
            error = Usage_Error("--apply: " + Quote_Token(item) + ": " + std::string(name) +
                                " takes no operand (only add, sub, mul, div and fma do)");
            return false;
        }
        // Only the pointer is set and operation keeps its default Add, so a reader must test
        // command for null before using operation, y or z.
        commands.push_back({command});
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// A decimal number of at most `digits` digits that fits 64 bits, no sign.
std::optional<std::uint64_t> Parse_Count(std::string_view text, std::size_t digits) {
    // The limit counts leading zeros too: with 4 digits "0005" is read as 5, but "00005" is
    // refused.
    if (text.empty() || text.size() > digits) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (!Is_Digit(c)) return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before the multiplication, which could wrap. With 1844674407370955161 read so
        // far, a next digit 5 gives exactly the 64-bit maximum and passes; for 6 the bound drops
        // to 1844674407370955160 and the text is refused.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// The same walk over commas as Add_Commands. Kinds are appended as they come, so a repeated name
// is stored twice and a second --kinds adds to the first.
bool Add_Kinds(std::string_view list, std::vector<Exercise_Kind>& kinds, std::string& error) {
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const std::optional<Exercise_Kind> kind = Kind_Of_Name(name);
        if (!kind) {
            error = Usage_Error("--kinds: unknown kind " + Quote_Token(name) +
                                " (bits_to_value, value_to_bits, classify, fields, neighbours, "
                                "predict)");
            return false;
        }
        kinds.push_back(*kind);
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// The combinations a worksheet refuses: it reads no words and runs no commands.
std::string Worksheet_Conflict(const Cli_Options& options, bool count_or_kinds) {
    // The test is whether a seed was given, not its value, so seed 0 still asks for a worksheet.
    // The flag is passed in because worksheet_count has a default of 10 and cannot show whether
    // --count was used.
    if (!options.worksheet_seed) {
        if (count_or_kinds || options.answers) {
            return Usage_Error("--count, --kinds, --level and --answers need --worksheet");
        }
        return {};
    }
    // Links from --link are kept in words, so they are refused here too. --json is left out
    // because it goes with both modes.
    if (!options.words.empty() || options.raw || options.separator || !options.commands.empty() ||
        options.value || options.details || options.steps) {
        return Usage_Error(
            "--worksheet takes no WORD and none of --raw, --separator, --apply, --value, "
            "--details, --steps");
    }
    return {};
}

}  // namespace

std::optional<char> Parse_Separator(std::string_view text) {
    // A single byte is taken as Windows-1252 without UTF-8 decoding, so a lone 0xB7 from a
    // terminal in that code page works.
    if (text.size() == 1) {
        return Is_Printable_Byte(static_cast<unsigned char>(text[0])) ? std::optional(text[0])
                                                                      : std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    const Utf8_Character character = Decode_Utf8(text);
    // The first character must fill the whole text, which refuses "ab" and two middle dots.
    if (character.length != text.size()) return std::nullopt;
    // ASCII was settled above, so the search starts at 0x80. The euro sign, three bytes in UTF-8,
    // decodes to U+20AC and comes back as byte 0x80. The printable test is still needed, as U+0081
    // would match the unassigned byte 0x81.
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        if (Windows1252_To_Unicode(c) == character.code && Is_Printable_Byte(c)) {
            return static_cast<char>(c);
        }
    }
    return std::nullopt;
}

// On an error the options may be half filled, so the caller must check the error first.
Cli_Parse_Result Parse_Cli(int argc, const char* const* argv) {
    Cli_Parse_Result result;
    Cli_Options& options = result.options;
    bool options_ended = false;

    // The value of an option given as "--name=value" or as "--name value".
    auto option_value = [&](std::string_view arg, std::string_view name,
                            int& index) -> std::optional<std::string_view> {
        // "--count=" yields a value that is present but empty; refusing it is up to the parser of
        // that option.
        if (arg.size() > name.size() && arg[name.size()] == '=') {
            return arg.substr(name.size() + 1);
        }
        if (index + 1 >= argc) {
            result.error = Usage_Error(std::string(name) + " needs a value");
            return std::nullopt;
        }
        // Moving the caller's index past the value keeps the main loop from reading it again as a
        // word or option. The next argument is taken whatever it looks like, even with a leading
        // '-'.
        return std::string_view(argv[++index]);
    };
    auto is_option = [](std::string_view arg, std::string_view name) {
        // The name must end there or be followed by '=', so "--counter" does not pass for
        // "--count".
        return arg.starts_with(name) && (arg.size() == name.size() || arg[name.size()] == '=');
    };

    // With --value, "-1" and "-0.5" are values, not options.
    bool typed_values = false;
    // A pass of its own, because --value may stand after the words it affects: in "-1 --value" the
    // -1 must already count as a value when the main loop meets it.
    for (int index = 1; index < argc && std::string_view(argv[index]) != "--"; ++index) {
        typed_values = typed_values || std::string_view(argv[index]) == "--value";
    }
    auto is_negative_value = [&](std::string_view arg) {
        // A second '-' marks a long option, which stays one. Anything else after a single '-'
        // becomes a word, even "-x", and is judged when the words are read.
        return typed_values && arg.size() > 1 && arg[0] == '-' && arg[1] != '-';
    };

    bool count_or_kinds = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view arg = argv[index];
        // Words are sorted out before the options are compared. An empty argument and a lone "-"
        // are words, and "-h" asks for help even with --value.
        if (options_ended || arg.empty() || arg[0] != '-' || arg == "-" ||
            (is_negative_value(arg) && arg != "-h")) {
            options.words.push_back({arg, index});
        } else if (arg == "--") {
            // The marker itself is not stored; a second "--" after it is a word.
            options_ended = true;
        } else if (arg == "-h" || arg == "--help") {
            options.help = true;
            // Returns at once, so later arguments and the rules about combinations are not
            // checked.
            return result;
        } else if (arg == "--version") {
            options.version = true;
            return result;
        } else if (arg == "--raw") {
            options.raw = true;
        } else if (arg == "--value") {
            options.value = true;
        } else if (arg == "--details") {
            options.details = true;
        } else if (arg == "--steps") {
            options.steps = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (is_option(arg, "--separator")) {
            const auto value = option_value(arg, "--separator", index);
            if (!value) return result;
            options.separator = Parse_Separator(*value);
            if (!options.separator) {
                result.error = Usage_Error("--separator: " + Quote_Token(*value) +
                                           " is not one printable Windows-1252 character");
                return result;
            }
            // Kept apart from the test above to give its own message: "5" is printable but would
            // blend into the number. The cast keeps bytes from 0x80 up from turning negative where
            // char is signed.
            if (Could_Be_Part_Of_Number(static_cast<unsigned char>(*options.separator))) {
                result.error = Usage_Error(
                    "--separator: " + Quote_Token(*value) +
                    " cannot be told apart from the number (a digit, letter, sign or space)");
                return result;
            }
        } else if (arg == "--answers") {
            options.answers = true;
        } else if (is_option(arg, "--worksheet")) {
            const auto value = option_value(arg, "--worksheet", index);
            if (!value) return result;
            // The largest 64-bit number has 20 digits.
            options.worksheet_seed = Parse_Count(*value, 20);
            if (!options.worksheet_seed) {
                result.error = Usage_Error("--worksheet: the seed " + Quote_Token(*value) +
                                           " is not a whole number from 0 to 18446744073709551615");
                return result;
            }
        } else if (is_option(arg, "--count")) {
            const auto value = option_value(arg, "--count", index);
            if (!value) return result;
            const std::optional<std::uint64_t> count = Parse_Count(*value, 4);
            // Four digits still allow 0 and 1001 to 9999, which are refused here, so the value
            // fits an int.
            if (!count || *count < 1 || *count > 1000) {
                result.error = Usage_Error("--count: " + Quote_Token(*value) +
                                           " is not a number of tasks from 1 to 1000");
                return result;
            }
            options.worksheet_count = static_cast<int>(*count);
            count_or_kinds = true;
        } else if (is_option(arg, "--kinds")) {
            const auto value = option_value(arg, "--kinds", index);
            // Either failure has already filled result.error: a missing value in option_value, an
            // unknown name in Add_Kinds.
            if (!value || !Add_Kinds(*value, options.worksheet_kinds, result.error)) return result;
            count_or_kinds = true;
        } else if (is_option(arg, "--level")) {
            const auto value = option_value(arg, "--level", index);
            if (!value) return result;
            options.worksheet_level = Level_Of_Link_Name(*value);
            if (!options.worksheet_level) {
                result.error = Usage_Error("--level: unknown level " + Quote_Token(*value) +
                                           " (small_integers, simple_fractions, denormals, edges)");
                return result;
            }
            // The level shares this flag, so --level without --worksheet is refused as well.
            count_or_kinds = true;
        } else if (is_option(arg, "--link")) {
            const auto value = option_value(arg, "--link", index);
            if (!value) return result;
            // By now index is that of the argument holding the link: the one after "--link", or
            // the same one for "--link=...".
            options.words.push_back({*value, index, true});
        } else if (is_option(arg, "--apply")) {
            const auto value = option_value(arg, "--apply", index);
            if (!value || !Add_Commands(*value, options.commands, result.error)) return result;
        } else {
            result.error = Usage_Error("unknown option " + Quote_Token(arg));
            return result;
        }
    }
    if (options.json && options.raw) {
        result.error = Usage_Error("--json and --raw cannot be used together");
    }
    // Runs only when no error is set, so the message about --json and --raw is not overwritten.
    if (result.error.empty()) result.error = Worksheet_Conflict(options, count_or_kinds);
    return result;
}

}  // namespace vantrel::tool
