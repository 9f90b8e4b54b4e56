// A link that opens Vantrel on a state: the fragment of the page's address,
// the same text for the page, the desktop program and vantrel-report.
//
//   #v1;w=3DCCCCCD                        the word 0x3DCCCCCD
//   #v1;value=0.1;scheme=float            the typed value 0.1 (Enter Value's rules), float tints
//   #v1;w=40490FDB;show=details,steps     pi, with Details and Steps open
//   #v1;w=3E99999A;lab=add=0.6            the lab opened on x + 0.6, not applied
//   #v1;value='A%3BB';lab=fma=2:-1        an operand or value with ";" "=" ":" ... percent-encoded
//   #v1;w=3F800000;embed;zoom=fit         the page's embed and projector views
//   #v1;w=0;practice=fields:denormals:7   Practice opened on seed 7's fields tasks
//
// The spelling: "v1", then items "key=value" or a bare "key", joined by ";".
//   w=HEX           1 to 8 hex digits (written as 8 upper-case ones)
//   value=TEXT      a typed value by Enter Value's rules; it gives the word (wins over w)
//   scheme=NAME     int (the default, not written), float, bytes, hex, irgb
//   show=V,V        open views: details, steps
//   lab=OP          the lab opened on OP as --apply spells it: add=Y, sub=Y, mul=Y,
//                   div=Y, fma=Y:Z (x * Y + Z); its operands are typed values
//                   by the lab's rules (a plain integer is its value: "2" is 2.0)
//   practice=K:L:S  Help, Practice... opened on kind K (bits_to_value, value_to_bits,
//                   classify, fields, neighbours, predict), level L (small_integers, the
//                   default, simple_fractions, denormals, edges) and seed S (0 to
//                   2^64 - 1; none: a fresh run); the tasks of
//                   vantrel-report --worksheet S --kinds K --level L
//   embed           the page shows the window alone
//   zoom=Z          the page scales the window: fit, or a factor 0.5 to 8 (two decimals at most)
// Values are percent-encoded (UTF-8, "%3B") where a byte is not one of
// A-Z a-z 0-9 - . _ ~ ' + ! * ( ) @ / ? $ ; decoding takes any byte either way.
//
// Decoding never fails: unknown keys and unknown views are skipped (a newer
// link opens in an older program), a bad value leaves its part of the state
// at the default and adds one short message, and the rest still applies.
// Encoding writes each part once, in the order above, defaults left out, so
// Encode_Link(Decode_Link(Encode_Link(s)).state) == Encode_Link(s) for every
// valid state (Is_Valid_Link_State).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/colour_schemes.h"
#include "model/exercise.h"
#include "ops/lab_operation.h"

namespace vantrel::model {

// The lab, opened on an operation with its operands as typed.
struct Lab_Request {
    Lab_Operation operation = Lab_Operation::Add;
    std::string y;
    std::string z;  // Fused_Multiply_Add only, else empty

    friend bool operator==(const Lab_Request&, const Lab_Request&) = default;
};

// Practice, opened on a kind and level; with a seed, on that seed's run.
struct Practice_Request {
    Exercise_Kind kind = Exercise_Kind::Bits_To_Value;
    Exercise_Level level = Exercise_Level::Small_Integers;
    std::optional<std::uint64_t> seed;

    friend bool operator==(const Practice_Request&, const Practice_Request&) = default;
};

// The page's scale: fit to the browser window, or a factor in hundredths.
struct Zoom {
    bool fit = false;
    int percent = 100;  // 50..800 when not fit

    friend bool operator==(const Zoom&, const Zoom&) = default;
};

struct Link_State {
    std::uint32_t word = 0;
    std::optional<std::string> typed;  // the typed value that gave `word`
    Colour_Scheme scheme = Colour_Scheme::Integer;
    bool details = false;
    bool steps = false;
    std::optional<Lab_Request> lab;
    std::optional<Practice_Request> practice;
    bool embed = false;
    Zoom zoom;

    friend bool operator==(const Link_State&, const Link_State&) = default;
};

struct Decoded_Link {
    Link_State state;
    std::vector<std::string> messages;  // one per bad value: "scheme: \"pink\" is not ..."
    // False when there were messages and no part could be read: a running
    // window keeps its state then.
    bool read_any = true;
};

// "#v1;..." (with its "#").
std::string Encode_Link(const Link_State& state);

// A whole address ("https://host/vantrel.html#v1;w=1"), a fragment ("#v1;w=1")
// or a bare fragment ("v1;w=1"). An address without a fragment, "" and "#"
// give the default state.
Decoded_Link Decode_Link(std::string_view link);

// The start argument of the desktop program, or a text pasted into Open Link:
// a typed value ("0.1", "0x3DCCCCCD", "'A'") or else a link.
//   "0.1"                          -> value 0.1, word 3DCCCCCD
//   "https://h/p.html#v1;w=1"      -> word 00000001
//   "pink"                         -> word 0, one message (the typed value's)
Decoded_Link Decode_Value_Or_Link(std::string_view text);

// The address Copy Link gives: `base` (its own fragment dropped) and the
// fragment; with no base the bare fragment.
//   ("https://h/vantrel.html", s) -> "https://h/vantrel.html#v1;w=..."
//   ("", s)                       -> "#v1;w=..."
std::string Link_Address(std::string_view base, const Link_State& state);

// The lab as --apply spells it, operands as typed: "add=0.2", "fma=2:-1".
std::string Lab_Spelling(const Lab_Request& lab);
// "x + y", "x - y", "x * y", "x / y", "x * y + z".
std::string_view Lab_Formula(Lab_Operation operation);

// A state that a link can carry: its typed value (if any) is read by Enter
// Value's rules and gives the word, its lab operands by the lab's, the zoom
// is in range.
bool Is_Valid_Link_State(const Link_State& state);

}  // namespace vantrel::model
