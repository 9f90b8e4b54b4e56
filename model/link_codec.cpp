/*
 * Turns a Link_State into the text of a link, and such text back into a state with messages.
 * Decode_Link drops what stands before the "#", takes off the version and cuts the rest at ";"; a
 * Link_Reader writes the items into one Decoded_Link, and its Finish must follow the last item,
 * since it settles the word and read_any. Text is cut at its marks before it is percent-decoded,
 * so an encoded mark stays inside its value. Encode_Link appends the parts in a fixed order, and
 * both directions use the same scheme names.
 */
#include "model/link_codec.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>

#include "core/text_scan.h"
#include "core/typed_value.h"

namespace vantrel::model {

namespace {

// Written by Encode_Link but not compared on reading: Decode_Link takes a "v" with any number
// after it.
constexpr std::string_view kVersion = "v1";
// A message quotes at most this much of the value it refuses.
constexpr std::size_t kMax_Quoted_Length = 40;
// The zoom limits are in hundredths of the factor, so 50 is 0.5 and 800 is 8. Read_Zoom and
// Is_Valid_Link_State both test them; the message in Read_Zoom spells them out and has to change
// with them.
constexpr int kMin_Zoom_Percent = 50;
constexpr std::string_view kHex_Digits = "0123456789ABCDEF";
constexpr int kMax_Zoom_Percent = 800;

struct Scheme_Key {
    Colour_Scheme scheme;
    std::string_view name;
};
// A scheme without a row here would be encoded with no scheme item and so come back as Integer.
// The message in Read_Scheme lists the names a second time.
constexpr std::array<Scheme_Key, 5> kScheme_Names{{
    {Colour_Scheme::Integer, "int"},
    {Colour_Scheme::Floating_Point, "float"},
    {Colour_Scheme::Bytes, "bytes"},
    {Colour_Scheme::Hexadecimal, "hex"},
    {Colour_Scheme::IRGB, "irgb"},
}};

struct Lab_Formula_Entry {
    Lab_Operation operation;
    std::string_view formula;
};
constexpr std::array<Lab_Formula_Entry, 5> kLab_Formulas{{
    {Lab_Operation::Add, "x + y"},
    {Lab_Operation::Subtract, "x - y"},
    {Lab_Operation::Multiply, "x * y"},
    {Lab_Operation::Divide, "x / y"},
    {Lab_Operation::Fused_Multiply_Add, "x * y + z"},
}};

// The marks that structure a link (; = : , # %) must stay out of this set. A raw ";" in a typed
// value would end its item early, and a raw "%" would be read as the start of an escape.
bool Is_Kept_Raw(char c) {
    constexpr std::string_view kMarks = "-._~'+!*()@/?$";
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
}

void Append_Percent_Escape(std::string& out, char c) {
    // A plain char may be signed, and a byte from 0x80 up would then give a negative index into
    // the digits. With the cast, ";" (0x3B) gives "%3B".
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex_Digits[byte >> 4];
    out += kHex_Digits[byte & 0xF];
}

void Append_Encoded(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (Is_Kept_Raw(c)) {
            out += c;
        } else {
            Append_Percent_Escape(out, c);
        }
    }
}

// Nothing when a "%" is not followed by two hex digits.
std::optional<std::string> Percent_Decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: in "%4" at the end, i + 2 equals the size and the
        // escape is refused.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = Hex_Digit_Value(text[i + 1]);
        const int low = Hex_Digit_Value(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        // For "%3B" this is 3 * 16 + 11 = 59, the code of ";". The result is not scanned again, so
        // "%253B" decodes to "%3B" and no further.
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    return out;
}

// The value as a message quotes it: as written in the link, cut short, with
// any byte other than printable ASCII (and the quote) percent-encoded, so that
// no byte of it can upset a terminal, a window or a page.
std::string Quoted(std::string_view raw_value) {
    std::string shown = "\"";
    // The limit counts bytes of the raw value, before escaping, so 40 bytes can grow to 120
    // characters between the quotes.
    for (const char c : raw_value.substr(0, kMax_Quoted_Length)) {
        const auto byte = static_cast<unsigned char>(c);
        // A space is escaped too, as the test starts above 0x20. A "%" stays as it is, because the
        // raw value is quoted in its encoded form.
        if (byte > 0x20 && byte < 0x7F && c != '"') {
            shown += c;
        } else {
            Append_Percent_Escape(shown, c);
        }
    }
    if (raw_value.size() > kMax_Quoted_Length) shown += "...";
    shown += '"';
    return shown;
}

// Reads the items of one link into a Decoded_Link that the caller owns and that must outlive the
// reader. Call Read_Item for each item in link order, then Finish once.
class Link_Reader {
  public:
    explicit Link_Reader(Decoded_Link& result) : result_(result) {}

    void Read_Item(std::string_view key, std::optional<std::string_view> value) {
        // An item counts as read when its key is known and it added no message, so a reading
        // method that fails must go through Refuse. The count is taken per item, which keeps a
        // missing version from counting against the first one.
        const std::size_t messages_before = result_.messages.size();
        Read_Known_Item(key, value);
        read_any_ = read_any_ || (known_ && result_.messages.size() == messages_before);
    }

    // After the last item: the typed value, where one was read, gives the word.
    void Finish() {
        // Read_Typed leaves its word in typed_word_ and does not touch state.word, so the two
        // parts of the state agree only after this line.
        if (typed_word_) result_.state.word = *typed_word_;
        // A link with nothing but unknown keys has no messages and still counts as read. With
        // "#v1;w=xyz;new=1" there is one message and no known item read, so this is false.
        result_.read_any = read_any_ || result_.messages.empty();
    }

  private:
    void Read_Known_Item(std::string_view key, std::optional<std::string_view> value) {
        // Set before the chain and cleared in its last branch, so a new key needs just its own
        // branch.
        known_ = true;
        if (key == "w") {
            Read_Word(value.value_or(""));
        } else if (key == "value") {
            Read_Typed(value.value_or(""));
        } else if (key == "scheme") {
            Read_Scheme(value.value_or(""));
        } else if (key == "show") {
            Read_Views(value.value_or(""));
        } else if (key == "lab") {
            Read_Lab(value.value_or(""));
        } else if (key == "practice") {
            Read_Practice(value.value_or(""));
        } else if (key == "embed") {
            // "embed=" is refused as well: its value is empty but present, which differs from the
            // bare key.
            if (value) {
                Refuse(key, *value, "takes no value (embed alone)");
            } else {
                result_.state.embed = true;
            }
        } else if (key == "zoom") {
            Read_Zoom(value.value_or(""));
        } else {
            known_ = false;  // a newer link's key: skipped
        }
    }

    // Builds messages of the form: scheme: "pink" is not ... The value is passed as written in the
    // link, not decoded. `why` may view a temporary string, since its text is copied before the
    // call returns.
    void Refuse(std::string_view key, std::string_view raw_value, std::string_view why) {
        std::string message(key);
        message += ": ";
        message += Quoted(raw_value);
        message += ' ';
        message += why;
        result_.messages.push_back(std::move(message));
    }

    // The value decoded, or nothing with a message.
    std::optional<std::string> Decoded_Value(std::string_view key, std::string_view raw) {
        auto decoded = Percent_Decoded(raw);
        if (!decoded) Refuse(key, raw, "has a \"%\" without two hex digits after it");
        return decoded;
    }

    void Read_Word(std::string_view raw) {
        std::uint32_t word = 0;
        // At most 8 digits means the shifts below cannot push a digit out of the 32 bits. The
        // digits are tested as written, without percent-decoding, so "%31" is refused.
        const bool ok =
            !raw.empty() && raw.size() <= 8 &&
            std::all_of(raw.begin(), raw.end(), [](char c) { return Hex_Digit_Value(c) >= 0; });
        if (!ok) {
            Refuse("w", raw, "is not a word of 1 to 8 hex digits");
            return;
        }
        // For "1F" the word goes 0, 1, then 1 << 4 | 15 = 0x1F.
        for (const char c : raw) word = word << 4 | static_cast<std::uint32_t>(Hex_Digit_Value(c));
        result_.state.word = word;
        result_.state.typed.reset();
        typed_word_.reset();
    }

    void Read_Typed(std::string_view raw) {
        auto text = Decoded_Value("value", raw);
        if (!text) return;
        const Typed_Value typed = Parse_Typed_Value(*text);
        if (!typed.ok) {
            Refuse("value", raw, "cannot be read: " + typed.error);
            return;
        }
        // The decoded text is kept, not the raw one, because Encode_Link encodes it again; keeping
        // "%3B" would turn it into "%253B".
        result_.state.typed = std::move(*text);
        typed_word_ = typed.word;
    }

    // Names are compared exactly, so "Float" is refused; the scheme in the state then stays as it
    // was.
    void Read_Scheme(std::string_view raw) {
        for (const Scheme_Key& entry : kScheme_Names) {
            if (raw == entry.name) {
                result_.state.scheme = entry.scheme;
                return;
            }
        }
        Refuse("scheme", raw, "is not a colouring scheme (int, float, bytes, hex, irgb)");
    }

    void Read_Views(std::string_view list) {
        // The list states both views in full: one it does not name ends up closed, even if an
        // earlier show item opened it. No list is refused, so a show item counts as read.
        result_.state.details = false;
        result_.state.steps = false;
        while (true) {
            // Without a comma, substr takes the whole rest. "details,steps" has its comma at 7, so
            // 8 characters go and "steps" is left for the second turn.
            const std::size_t comma = list.find(',');
            const std::string_view view = list.substr(0, comma);
            if (view == "details") result_.state.details = true;
            if (view == "steps") result_.state.steps = true;
            // Another name is a newer link's view: skipped.
            if (comma == std::string_view::npos) return;
            list.remove_prefix(comma + 1);
        }
    }

    // Fills a local request and stores it last, so a bad second operand does not leave half a
    // request in the state.
    void Read_Lab(std::string_view raw) {
        const std::size_t equals = raw.find('=');
        const std::optional<Lab_Operation> operation = Find_Lab_Operation(raw.substr(0, equals));
        // A bare "add" names an operation but has no "=", so it is refused here; after this test
        // `equals` can be used as an index.
        if (!operation || equals == std::string_view::npos) {
            Refuse("lab", raw, "is not add=Y, sub=Y, mul=Y, div=Y or fma=Y:Z");
            return;
        }
        const std::string_view operands = raw.substr(equals + 1);
        const bool fused = Lab_Operand_Count(*operation) == 2;
        const std::size_t colon = operands.find(':');
        // Refuses both "add=1:2" and "fma=2". From here on a fused operation has a colon, which
        // colon + 1 below relies on, and for the others colon is npos, so substr(0, colon) is the
        // whole operand.
        if (fused != (colon != std::string_view::npos)) {
            Refuse("lab", raw, fused ? "needs two operands, fma=Y:Z" : "takes one operand");
            return;
        }
        Lab_Request lab;
        lab.operation = *operation;
        if (!Read_Operand(raw, operands.substr(0, colon), lab.y)) return;
        if (fused && !Read_Operand(raw, operands.substr(colon + 1), lab.z)) return;
        result_.state.lab = std::move(lab);
    }

    // `raw` is the single operand to read and `raw_lab` the whole lab value, which the message
    // quotes when the operand decodes but does not parse.
    bool Read_Operand(std::string_view raw_lab, std::string_view raw, std::string& operand) {
        auto text = Decoded_Value("lab", raw);
        if (!text) return false;
        const Typed_Value typed = Parse_Typed_Value(*text, kOperand_Rules);
        if (!typed.ok) {
            Refuse("lab", raw_lab, "has an operand that cannot be read: " + typed.error);
            return false;
        }
        operand = std::move(*text);
        return true;
    }

    // Takes K, K:L or K:L:S. In "fields:denormals:7" the first colon is at 6, the second at 9 of
    // the rest, and the seed is "7". The request is stored last, so a bad level or seed drops the
    // kind too.
    void Read_Practice(std::string_view raw) {
        const std::size_t colon = raw.find(':');
        const std::optional<Exercise_Kind> kind = Kind_Of_Name(raw.substr(0, colon));
        if (!kind) {
            Refuse("practice", raw,
                   "is not a kind (bits_to_value, value_to_bits, classify, fields, "
                   "neighbours, predict)");
            return;
        }
        Practice_Request practice;
        practice.kind = *kind;
        if (colon != std::string_view::npos) {
            const std::string_view rest = raw.substr(colon + 1);
            const std::size_t second = rest.find(':');
            const std::optional<Exercise_Level> level = Level_Of_Link_Name(rest.substr(0, second));
            if (!level) {
                Refuse("practice", raw,
                       "has no level (small_integers, simple_fractions, denormals, edges)");
                return;
            }
            practice.level = *level;
            if (second != std::string_view::npos) {
                const std::string_view seed = rest.substr(second + 1);
                std::uint64_t value = 0;
                const auto [end, error] =
                    std::from_chars(seed.data(), seed.data() + seed.size(), value);
                // from_chars stops quietly at the first character that is no digit, hence the test
                // of `end`. It reports 18446744073709551616, which is 2^64, as out of range
                // through `error`.
                if (seed.empty() || !Only_Digits(seed) || error != std::errc() ||
                    end != seed.data() + seed.size()) {
                    Refuse("practice", raw, "has no seed (a whole number from 0 to 2^64 - 1)");
                    return;
                }
                practice.seed = value;
            }
        }
        result_.state.practice = practice;
    }

    void Read_Zoom(std::string_view raw) {
        if (raw == "fit") {
            // percent keeps its default of 100 here, the value Is_Valid_Link_State asks for beside
            // fit.
            result_.state.zoom = Zoom{.fit = true};
            return;
        }
        // Digits, then at most two decimals: hundredths, exactly.
        const std::size_t point = raw.find('.');
        const std::string_view whole = raw.substr(0, point);
        const std::string_view fraction =
            point == std::string_view::npos ? std::string_view() : raw.substr(point + 1);
        const auto all_digits = [](std::string_view text) {
            return std::all_of(text.begin(), text.end(), Is_Digit);
        };
        int units = 0;
        // all_digits accepts an empty text, so the empty cases need their own tests: ".5" has no
        // whole part and "1." no decimals, and both are refused. Three digits at most keep the sum
        // below far inside an int.
        const bool shaped = !whole.empty() && whole.size() <= 3 && all_digits(whole) &&
                            fraction.size() <= 2 && all_digits(fraction) &&
                            (point == std::string_view::npos || !fraction.empty());
        if (shaped) {
            std::from_chars(whole.data(), whole.data() + whole.size(), units);
            int hundredths = 0;
            for (std::size_t i = 0; i < 2; ++i) {
                // A missing decimal counts as 0: "1.5" gives 5, then 50, so 150 in all. Integer
                // steps avoid the rounding of a floating-point factor.
                hundredths = hundredths * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
            }
            const int percent = units * 100 + hundredths;
            if (percent >= kMin_Zoom_Percent && percent <= kMax_Zoom_Percent) {
                result_.state.zoom = Zoom{.fit = false, .percent = percent};
                return;
            }
        }
        // Reached by a wrong shape and by a well-formed factor out of range alike, such as "9".
        Refuse("zoom", raw, "is not fit or a factor from 0.5 to 8");
    }

    Decoded_Link& result_;
    std::optional<std::uint32_t> typed_word_;
    bool known_ = false;     // the current item's key is one of this version's
    bool read_any_ = false;  // some known item was read without a message
};

// "file:" has its own test because such an address can be written with a single slash, without
// "://".
bool Is_Address_Without_Fragment(std::string_view text) {
    return text.find("://") != std::string_view::npos || text.starts_with("file:");
}

// Gives the shortest spelling that Read_Zoom reads back to the same percent: 100 is "1", 150 is
// "1.5", 105 is "1.05".
std::string Zoom_Spelling(const Zoom& zoom) {
    if (zoom.fit) return "fit";
    std::string text = std::to_string(zoom.percent / 100);
    const int hundredths = zoom.percent % 100;
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0) text += static_cast<char>('0' + hundredths % 10);
    }
    return text;
}

bool Is_Readable_Value(const std::string& text, const Typed_Rules& rules) {
    return Parse_Typed_Value(text, rules).ok;
}

}  // namespace

// The operands go in without percent-encoding, so this text is not fit for a link when one holds
// ";" or ":"; Encode_Link writes its own lab part.
std::string Lab_Spelling(const Lab_Request& lab) {
    std::string text(Lab_Operation_Name(lab.operation));
    text += '=';
    text += lab.y;
    if (lab.operation == Lab_Operation::Fused_Multiply_Add) {
        text += ':';
        text += lab.z;
    }
    return text;
}

std::string_view Lab_Formula(Lab_Operation operation) {
    for (const Lab_Formula_Entry& entry : kLab_Formulas) {
        if (entry.operation == operation) return entry.formula;
    }
    // Reached when an operation has no row in kLab_Formulas. A build with NDEBUG drops the assert
    // and returns the empty text.
    assert(false && "every lab operation has a formula");
    return "";
}

std::string Encode_Link(const Link_State& state) {
    std::string link = "#";
    link += kVersion;
    // The typed value is written in place of the word, since reading it gives the word again; that
    // is why a valid state needs the two to agree.
    if (state.typed) {
        link += ";value=";
        Append_Encoded(link, *state.typed);
    } else {
        link += ";w=";
        // Goes from the top four bits down, leading zeros included, so word 1 becomes 00000001.
        for (int shift = 28; shift >= 0; shift -= 4)
            link += kHex_Digits[(state.word >> shift) & 0xF];
    }
    for (const Scheme_Key& entry : kScheme_Names) {
        if (entry.scheme == state.scheme && entry.scheme != Colour_Scheme::Integer) {
            link += ";scheme=";
            link += entry.name;
        }
    }
    if (state.details || state.steps) {
        link += ";show=";
        if (state.details) link += "details";
        if (state.details && state.steps) link += ',';
        if (state.steps) link += "steps";
    }
    if (state.lab) {
        link += ";lab=";
        link += Lab_Operation_Name(state.lab->operation);
        link += '=';
        Append_Encoded(link, state.lab->y);
        if (state.lab->operation == Lab_Operation::Fused_Multiply_Add) {
            link += ':';
            Append_Encoded(link, state.lab->z);
        }
    }
    if (state.practice) {
        link += ";practice=";
        link += Kind_Name(state.practice->kind);
        link += ':';
        // The level is written even when it is the default, because the seed is read as the third
        // part, after the level.
        link += Level_Link_Name(state.practice->level);
        if (state.practice->seed) {
            link += ':';
            link += std::to_string(*state.practice->seed);
        }
    }
    if (state.embed) link += ";embed";
    if (state.zoom != Zoom{}) {
        link += ";zoom=";
        link += Zoom_Spelling(state.zoom);
    }
    return link;
}

Decoded_Link Decode_Link(std::string_view link) {
    Decoded_Link result;
    const std::size_t hash = link.find('#');
    if (hash != std::string_view::npos) {
        link.remove_prefix(hash + 1);
    } else if (Is_Address_Without_Fragment(link)) {
        // Not an error: the default state without a message, and read_any stays true.
        return result;
    }
    if (link.empty()) return result;

    // "v" and a number first: a newer version is read for the keys it shares.
    const std::string_view first = link.substr(0, link.find(';'));
    const bool versioned = first.size() >= 2 && first[0] == 'v' && Only_Digits(first.substr(1));
    if (versioned) {
        // "v1" alone has no ";" after it, so size + 1 would be 3 of 2 characters, and removing
        // more than the view holds is undefined.
        link.remove_prefix(std::min(link.size(), first.size() + 1));
    } else {
        // Reading goes on after this message, with the first part taken as an item: "w=1" still
        // gives word 1.
        result.messages.emplace_back("link: no version at the start (v1); read as v1");
    }
    Link_Reader reader(result);
    while (!link.empty()) {
        const std::size_t semicolon = link.find(';');
        const std::string_view item = link.substr(0, semicolon);
        const std::size_t equals = item.find('=');
        // A bare key passes no value at all, which lets the reader tell "embed" from "embed=".
        reader.Read_Item(item.substr(0, equals),
                         equals == std::string_view::npos
                             ? std::nullopt
                             : std::optional<std::string_view>(item.substr(equals + 1)));
        link.remove_prefix(semicolon == std::string_view::npos ? link.size() : semicolon + 1);
    }
    reader.Finish();
    return result;
}

// The typed value is tried first, so a text that reads as one is not taken for a link. What is
// left must look like a link; a plain "w=1" does not and gets the typed value's error, though
// Decode_Link would read it.
Decoded_Link Decode_Value_Or_Link(std::string_view text) {
    const Typed_Value typed = Parse_Typed_Value(text);
    if (typed.ok) {
        Decoded_Link result;
        result.state.word = typed.word;
        result.state.typed = std::string(text);
        return result;
    }
    const bool looks_like_link = text.find('#') != std::string_view::npos ||
                                 Is_Address_Without_Fragment(text) ||
                                 (text.size() >= 2 && text[0] == 'v' && Is_Digit(text[1]));
    if (looks_like_link) return Decode_Link(text);
    Decoded_Link result;
    result.read_any = false;
    result.messages.push_back(typed.error);
    return result;
}

std::string Link_Address(std::string_view base, const Link_State& state) {
    const std::size_t hash = base.find('#');
    // Without a "#" in base, hash is npos and the whole base is kept.
    std::string address(base.substr(0, hash));
    address += Encode_Link(state);
    return address;
}

bool Is_Valid_Link_State(const Link_State& state) {
    if (state.typed) {
        if (!Is_Readable_Value(*state.typed, kEnter_Value_Rules)) return false;
        // A link with a typed value does not carry the word, so a state whose word differs from it
        // could not come back the same.
        if (Parse_Typed_Value(*state.typed).word != state.word) return false;
    }
    if (state.lab) {
        if (!Is_Readable_Value(state.lab->y, kOperand_Rules)) return false;
        const bool fused = state.lab->operation == Lab_Operation::Fused_Multiply_Add;
        // Encode_Link writes z for the fused operation alone; a z left on another operation would
        // be lost.
        if (fused ? !Is_Readable_Value(state.lab->z, kOperand_Rules) : !state.lab->z.empty()) {
            return false;
        }
    }
    if (!state.zoom.fit &&
        (state.zoom.percent < kMin_Zoom_Percent || state.zoom.percent > kMax_Zoom_Percent)) {
        return false;
    }
    // A link says just "fit", and decoding that gives percent 100, so another percent beside fit
    // would not survive the trip.
    return !state.zoom.fit || state.zoom.percent == 100;
}

}  // namespace vantrel::model
