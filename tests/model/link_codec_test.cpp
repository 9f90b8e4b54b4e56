// The link codec: a table of links (good, bad, newer and foreign ones) and
// the state each opens, the exact spelling of encoded links, and the round
// trip state -> link -> state -> link over a large random sample of states.
#include "model/link_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/typed_value.h"
#include "model/link_failure_text.h"

namespace vantrel::model {
namespace {

// Sets the word and leaves the other members at their defaults, so an expected state spells out
// just what its link changes.
Link_State Word(std::uint32_t word) {
    Link_State state;
    state.word = word;
    return state;
}

// The word is given by hand beside the text, not computed from it, so a table row also checks how
// the text is read.
Link_State Typed(std::string text, std::uint32_t word) {
    Link_State state = Word(word);
    state.typed = std::move(text);
    return state;
}

// z stays empty for the operations with one typed operand. Only fma fills it.
Lab_Request Lab(Lab_Operation operation, std::string y, std::string z = "") {
    Lab_Request lab;
    lab.operation = operation;
    lab.y = std::move(y);
    lab.z = std::move(z);
    return lab;
}

// One table row: the link, the state it must open, and how each of its messages must begin.
struct Link_Case {
    const char* link;
    Link_State state;
    // Each message begins with its entry, in this order.
    std::vector<std::string> messages;
    // Rows that stop after the messages get true. That includes links that hold no state at all,
    // where nothing failed to be read.
    bool read_any = true;  // false: messages, and no part could be read
};

// Checks one row. It is shared by the tables for Decode_Link and Decode_Value_Or_Link, and puts
// the link into each failure, because the line number alone would not tell which row failed.
void Expect_Opens(const Link_Case& c, const Decoded_Link& decoded) {
    // Compares the encoded spellings first, so a mismatch prints as two readable links. The
    // comparison of the states themselves follows, for whatever a spelling might not show.
    EXPECT_EQ(Encode_Link(decoded.state), Encode_Link(c.state)) << c.link;
    EXPECT_TRUE(decoded.state == c.state) << c.link;
    EXPECT_EQ(decoded.read_any, c.read_any) << c.link;
    // Guards the loop below, which indexes both lists by the expected size. A failed ASSERT leaves
    // only this function, so the later rows are still checked.
    ASSERT_EQ(decoded.messages.size(), c.messages.size()) << c.link;
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
        // Only the beginning is compared, so a row may leave out the end of a message, such as the
        // parser's own reason after "cannot be read: ".
        EXPECT_TRUE(decoded.messages[i].starts_with(c.messages[i]))
            << c.link << "\n  message: " << decoded.messages[i] << "\n expected: " << c.messages[i];
    }
}

// The states that need more than a word or a typed text are built first, then named in the table.
TEST(Link_Codec, EachLinkOpensItsStateAndSaysWhatItCouldNotRead) {
    Link_State float_scheme = Word(0);
    float_scheme.scheme = Colour_Scheme::Floating_Point;
    Link_State typed_float = Typed("0.1", 0x3DCCCCCD);
    typed_float.scheme = Colour_Scheme::Floating_Point;
    Link_State views = Word(0x40490FDB);
    views.details = true;
    views.steps = true;
    Link_State steps_only = Word(1);
    steps_only.steps = true;
    Link_State add_lab = Word(0x3E99999A);
    add_lab.lab = Lab(Lab_Operation::Add, "0.6");
    Link_State fma_lab = Word(0);
    fma_lab.lab = Lab(Lab_Operation::Fused_Multiply_Add, "2", "-1");
    Link_State hex_float_lab = Word(0);
    hex_float_lab.lab = Lab(Lab_Operation::Divide, "0x1p-3");
    // Both operands are characters that the link uses as marks. They can be read only when written
    // as %3A and %3B, because the link is split at its raw marks before the percent codes are
    // decoded.
    Link_State colon_lab = Word(0);
    colon_lab.lab = Lab(Lab_Operation::Fused_Multiply_Add, "':'", "';'");
    Link_State projector = Word(0x3F800000);
    projector.embed = true;
    projector.zoom = Zoom{.fit = true};
    Link_State zoom_150 = Word(0);
    // The link writes a factor and the state holds a percentage: 1.5 becomes 150, and 2.00 becomes
    // 200.
    zoom_150.zoom = Zoom{.percent = 150};
    Link_State zoom_2 = Word(0);
    zoom_2.zoom = Zoom{.percent = 200};
    Link_State practice_run = Word(0);
    practice_run.practice = Practice_Request{
        .kind = Exercise_Kind::Fields, .level = Exercise_Level::Denormals, .seed = 7};
    // A link that names just the kind gets the level Small_Integers and no seed. No seed is a
    // state of its own, distinct from seed 0.
    Link_State practice_fresh = Word(0);
    practice_fresh.practice = Practice_Request{.kind = Exercise_Kind::Classify,
                                               .level = Exercise_Level::Small_Integers,
                                               .seed = std::nullopt};
    // The seed is 2^64 - 1, the largest that fits in 64 bits. The table also holds the next number
    // up, which must be refused and not wrap round to 0.
    Link_State practice_edges = Word(0);
    practice_edges.practice = Practice_Request{.kind = Exercise_Kind::Predict,
                                               .level = Exercise_Level::Edges,
                                               .seed = 18446744073709551615u};
    // What is left of the v2 link once its unknown parts are skipped: "details" is kept from a
    // list that also names an unknown view, and no message is given.
    Link_State newer = Word(1);
    newer.scheme = Colour_Scheme::IRGB;
    newer.details = true;

    // An item that fails leaves the state as it was: "w=2;value=pink" keeps the word 2 and adds a
    // message. Quoted characters are packed as codes into the word, so 'A;B' is 41 3B 42, or
    // 0x00413B42, while the two UTF-8 bytes C3 A9 make the single code E9. Nine hex digits are
    // refused, not cut to eight. "zoom=1" is read without complaint yet equals the default state.
    // A quoted value is cut after 40 characters, with control bytes and quotation marks shown as
    // percent codes.
    const Link_Case cases[] = {
        // no state at all: the default, silently
        {"", Word(0), {}},
        {"#", Word(0), {}},
        {"https://example.org/vantrel.html", Word(0), {}},
        {"file:///home/t/vantrel.html", Word(0), {}},
        // the word, in every way of writing the link
        {"#v1;w=3DCCCCCD", Word(0x3DCCCCCD), {}},
        {"v1;w=3dcccccd", Word(0x3DCCCCCD), {}},
        {"https://example.org/vantrel.html#v1;w=1", Word(1), {}},
        {"#v1;;w=A;", Word(0xA), {}},
        // typed values by Enter Value's rules, percent-encoded where needed
        {"#v1;value=0.1;scheme=float", typed_float, {}},
        {"#v1;value=-1", Typed("-1", 0xFFFFFFFF), {}},
        {"#v1;value='A%3BB'", Typed("'A;B'", 0x00413B42), {}},
        {"#v1;value=%27A%3bB%27", Typed("'A;B'", 0x00413B42), {}},
        {"#v1;value='%C3%A9'", Typed("'\xC3\xA9'", 0x000000E9), {}},
        {"#v1;value=%200x1.8p1%20", Typed(" 0x1.8p1 ", 0x40400000), {}},
        // the later of w and value decides
        {"#v1;w=2;value=0.5", Typed("0.5", 0x3F000000), {}},
        {"#v1;value=0.5;w=2", Word(2), {}},
        // views and the lab, opened but not applied
        {"#v1;w=40490FDB;show=details,steps", views, {}},
        {"#v1;w=1;show=steps", steps_only, {}},
        {"#v1;w=3E99999A;lab=add=0.6", add_lab, {}},
        {"#v1;lab=fma=2:-1", fma_lab, {}},
        {"#v1;lab=div=0x1p-3", hex_float_lab, {}},
        // a raw ";" ends the item, whatever it stands in
        {"#v1;lab=fma=':':';'",
         Word(0),
         {"lab: \"fma=':':'\" has an operand that cannot be read: "},
         false},
        {"#v1;lab=fma='%3A':'%3B'", colon_lab, {}},
        // the page's views
        {"#v1;w=3F800000;embed;zoom=fit", projector, {}},
        {"#v1;practice=fields:denormals:7", practice_run, {}},
        {"#v1;practice=classify", practice_fresh, {}},
        {"#v1;practice=predict:edges:18446744073709551615", practice_edges, {}},
        {"#v1;zoom=1.5", zoom_150, {}},
        {"#v1;zoom=2.00", zoom_2, {}},
        {"#v1;zoom=1", Word(0), {}},
        // a newer link: its unknown keys and views are skipped
        {"#v2;w=1;scheme=irgb;sound=on;show=details,graph;exercise=fields:3", newer, {}},
        // bad values: a message each, the rest still applies
        {"#v1;w=XYZ;scheme=float", float_scheme, {"w: \"XYZ\" is not a word of 1 to 8 hex digits"}},
        {"#v1;w=123456789", Word(0), {"w: \"123456789\" is not a word"}, false},
        {"#v1;w=", Word(0), {"w: \"\" is not a word"}, false},
        {"#v1;w", Word(0), {"w: \"\" is not a word"}, false},
        {"#v1;value=pink;w=2", Word(2), {"value: \"pink\" cannot be read: "}},
        {"#v1;w=2;value=pink", Word(2), {"value: \"pink\" cannot be read: "}},
        {"#v1;value=", Word(0), {"value: \"\" cannot be read: "}, false},
        {"#v1;value=0.%G1",
         Word(0),
         {"value: \"0.%G1\" has a \"%\" without two hex digits"},
         false},
        {"#v1;value=1%2", Word(0), {"value: \"1%2\" has a \"%\" without two hex digits"}, false},
        {"#v1;value=%0A%1B", Word(0), {"value: \"%0A%1B\" cannot be read: "}, false},
        {"#v1;scheme=pink;w=1",
         Word(1),
         {"scheme: \"pink\" is not a colouring scheme (int, float, bytes, hex, irgb)"}},
        {"#v1;lab=pow=2",
         Word(0),
         {"lab: \"pow=2\" is not add=Y, sub=Y, mul=Y, div=Y or fma=Y:Z"},
         false},
        {"#v1;lab=add", Word(0), {"lab: \"add\" is not add=Y"}, false},
        {"#v1;lab=fma=2", Word(0), {"lab: \"fma=2\" needs two operands, fma=Y:Z"}, false},
        {"#v1;lab=add=1:2", Word(0), {"lab: \"add=1:2\" takes one operand"}, false},
        {"#v1;lab=add=", Word(0), {"lab: \"add=\" has an operand that cannot be read: "}, false},
        {"#v1;lab=mul=%ZZ", Word(0), {"lab: \"%ZZ\" has a \"%\" without two hex digits"}, false},
        {"#v1;zoom=9", Word(0), {"zoom: \"9\" is not fit or a factor from 0.5 to 8"}, false},
        {"#v1;zoom=0.25", Word(0), {"zoom: \"0.25\" is not fit"}, false},
        {"#v1;zoom=1.234", Word(0), {"zoom: \"1.234\" is not fit"}, false},
        {"#v1;zoom=1.", Word(0), {"zoom: \"1.\" is not fit"}, false},
        {"#v1;zoom=-2", Word(0), {"zoom: \"-2\" is not fit"}, false},
        {"#v1;embed=no", Word(0), {"embed: \"no\" takes no value"}, false},
        {"#v1;practice=sums", Word(0), {"practice: \"sums\" is not a kind"}, false},
        {"#v1;practice=", Word(0), {"practice: \"\" is not a kind"}, false},
        {"#v1;practice=fields:hard", Word(0), {"practice: \"fields:hard\" has no level"}, false},
        {"#v1;practice=fields::7", Word(0), {"practice: \"fields::7\" has no level"}, false},
        {"#v1;practice=fields:edges:", Word(0), {"practice: \"fields:edges:\" has no seed"}, false},
        {"#v1;practice=fields:edges:-1",
         Word(0),
         {"practice: \"fields:edges:-1\" has no seed"},
         false},
        {"#v1;practice=fields:edges:18446744073709551616", Word(0), {"practice: "}, false},
        {"#v1;w=X;scheme=Y;zoom=Z", Word(0), {"w: ", "scheme: ", "zoom: "}, false},
        // no version: read all the same, and said
        {"#w=1", Word(1), {"link: no version at the start (v1); read as v1"}},
        {"#hello", Word(0), {"link: no version"}, false},
        // what a message quotes is cut short and shows no raw control byte
        {"#v1;scheme=\x1B[2J\"", Word(0), {"scheme: \"%1B[2J%22\" is not"}, false},
        {"#v1;scheme=0123456789012345678901234567890123456789XYZ",
         Word(0),
         {"scheme: \"0123456789012345678901234567890123456789...\" is not"},
         false},
    };
    for (const Link_Case& c : cases) Expect_Opens(c, Decode_Link(c.link));
}

// The text is tried as a typed value first, so '#' in quotes is the character 0x23 and not the
// start of a fragment. Text that is neither value nor link, such as "pink", gets the typed value's
// error, while "#v1;w=ZZ" is recognised as a link and gets the link's message.
TEST(Link_Codec, AStartArgumentIsATypedValueOrElseALink) {
    const Link_Case cases[] = {
        {"0.1", Typed("0.1", 0x3DCCCCCD), {}},
        {"0x3DCCCCCD", Typed("0x3DCCCCCD", 0x3DCCCCCD), {}},
        {"-1", Typed("-1", 0xFFFFFFFF), {}},
        {"'#'", Typed("'#'", 0x23), {}},
        {"https://example.org/vantrel.html#v1;w=3F800000", Word(0x3F800000), {}},
        {"#v1;w=3F800000", Word(0x3F800000), {}},
        {"v1;w=2", Word(2), {}},
        {"https://example.org/vantrel.html", Word(0), {}},
        {"pink", Word(0), {Parse_Typed_Value("pink").error}, false},
        {"", Word(0), {Parse_Typed_Value("").error}, false},
        {"#v1;w=ZZ", Word(0), {"w: \"ZZ\""}, false},
    };
    for (const Link_Case& c : cases) Expect_Opens(c, Decode_Value_Or_Link(c.link));
    // 5000 digits must be refused with the parser's own error as the single message, not with a
    // complaint about a link.
    const std::string too_long(5000, '1');
    EXPECT_EQ(Decode_Value_Or_Link(too_long).messages,
              std::vector<std::string>{Parse_Typed_Value(too_long).error});
}

// The text is empty when there are no messages. Otherwise read_any picks the heading and the
// closing sentence, and the messages stand between them, one to a line in the order of the link.
TEST(Link_Codec, TheFailureTextSaysWhetherAnythingWasOpened) {
    EXPECT_EQ(Link_Failure_Text(Decode_Value_Or_Link("0.1")), "");
    // An unknown key in a newer version is skipped in silence, so there is nothing to report even
    // though nothing was applied.
    EXPECT_EQ(Link_Failure_Text(Decode_Link("#v9;later=1")), "");
    // "w=0" counts as read although it leaves the default word, so whether something was opened
    // cannot be told from the state alone.
    EXPECT_EQ(Link_Failure_Text(Decode_Value_Or_Link("#v1;w=0;scheme=pink")),
              "ERROR\n\nCannot open all of this link:\n"
              "scheme: \"pink\" is not a colouring scheme (int, float, bytes, hex, irgb)\n"
              "\nThe rest of it was opened.");
    EXPECT_EQ(Link_Failure_Text(Decode_Value_Or_Link("pink")),
              "ERROR\n\nCannot open this value or link:\n" + Parse_Typed_Value("pink").error +
                  "\n\nCurrent value not changed.");
    EXPECT_EQ(Link_Failure_Text(Decode_Value_Or_Link("#v1;w=Z;zoom=0")),
              "ERROR\n\nCannot open this value or link:\n"
              "w: \"Z\" is not a word of 1 to 8 hex digits\n"
              "zoom: \"0\" is not fit or a factor from 0.5 to 8\n"
              "\nCurrent value not changed.");
}

// Pins the spelling, because links already shared must keep their meaning and equal states must
// give equal links. The value item takes the place of w when there is a typed text.
TEST(Link_Codec, EncodesEachPartOnceInItsOrderWithDefaultsLeftOut) {
    Link_State full = Typed("'A;B'", 0x00413B42);
    full.scheme = Colour_Scheme::IRGB;
    full.details = true;
    full.steps = true;
    full.lab = Lab(Lab_Operation::Fused_Multiply_Add, "2", "-1e-3");
    full.practice = Practice_Request{
        .kind = Exercise_Kind::Neighbours, .level = Exercise_Level::Simple_Fractions, .seed = 0};
    // The seed 0 must still be written: it is a chosen seed, not a missing one.
    full.embed = true;
    full.zoom = Zoom{.percent = 125};
    EXPECT_EQ(Encode_Link(full),
              "#v1;value='A%3BB';scheme=irgb;show=details,steps;lab=fma=2:-1e-3;"
              "practice=neighbours:simple_fractions:0;embed;zoom=1.25");
    // The word is the one part written even at its default, in eight digits.
    EXPECT_EQ(Encode_Link(Link_State{}), "#v1;w=00000000");
    Link_State details = Word(0x3DCCCCCD);
    details.details = true;
    // Trailing zeros are dropped: 250 gives 2.5, where 125 above gives 1.25.
    details.zoom = Zoom{.percent = 250};
    EXPECT_EQ(Encode_Link(details), "#v1;w=3DCCCCCD;show=details;zoom=2.5");
    Link_State lab = Word(1);
    // The encoder spells an operand without asking whether it can be read. Commas, equals signs
    // and colons inside it are encoded because they are marks of the link, and é becomes one code
    // for each of its two UTF-8 bytes.
    lab.lab = Lab(Lab_Operation::Subtract, " 1,5 = x:y#% \xC3\xA9");
    EXPECT_EQ(Encode_Link(lab), "#v1;w=00000001;lab=sub=%201%2C5%20%3D%20x%3Ay%23%25%20%C3%A9");
}

TEST(Link_Codec, CopyLinkJoinsTheBaseAddressAndTheFragment) {
    const Link_State state = Word(0x3F800000);
    EXPECT_EQ(Link_Address("https://example.org/vantrel.html", state),
              "https://example.org/vantrel.html#v1;w=3F800000");
    // A base that already has a fragment loses it, so copying from a page opened by a link does
    // not chain two fragments.
    EXPECT_EQ(Link_Address("https://example.org/vantrel.html#v1;w=0", state),
              "https://example.org/vantrel.html#v1;w=3F800000");
    // Without a base address the fragment stands alone, which Decode_Link reads as it is.
    EXPECT_EQ(Link_Address("", state), "#v1;w=3F800000");
    // The spelling is the value of the lab item, without the "lab=" in front.
    EXPECT_EQ(Lab_Spelling(Lab(Lab_Operation::Fused_Multiply_Add, "2", "3")), "fma=2:3");
    EXPECT_EQ(Lab_Spelling(Lab(Lab_Operation::Divide, "0x1p-3")), "div=0x1p-3");
}

// A text that Enter Value reads, in one of its forms, with the bytes that a
// link must percent-encode among them.
std::string Random_Typed_Text(std::mt19937& random) {
    // Returns one character of the given set, which must not be empty because its size is the
    // divisor.
    const auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    std::string text;
    switch (random() % 6) {
        case 0: {
            // Room for "0x", eight digits and the closing zero: 2 + 8 + 1 = 11.
            char hex[11];
            std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(random()));
            text = hex;
            break;
        }
        // One to six digits, a point, up to eight more digits and at times an exponent from -40 to
        // 39. The extremes lie outside the range of a single, and Random_Readable_Text draws again
        // if the rules refuse one.
        case 1: {  // a decimal real
            if (random() % 2) text += pick("+-");
            for (unsigned i = 1 + random() % 6; i > 0; --i) text += pick("0123456789");
            text += '.';
            for (unsigned i = random() % 9; i > 0; --i) text += pick("0123456789");
            if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 80) - 40);
            break;
        }
        case 2:  // an integer
            // The cast to a signed type makes about half of these negative: the bits FFFFFFFF
            // become "-1".
            text = std::to_string(static_cast<std::int32_t>(random()));
            break;
        case 3: {  // characters, some of them the link's own marks or beyond ASCII
            const char* const pieces[] = {"A", ";", "%", "=", ":", ",",        "#",
                                          " ", "&", "?", "/", "+", "\xC3\xA9", "\xE2\x82\xAC",
                                          "~", "z"};
            text = "'";
            // The 16 is the number of pieces above and must change with the list. A piece can hold
            // up to three bytes, so whole pieces are joined and no UTF-8 sequence is split.
            for (unsigned i = 1 + random() % 4; i > 0; --i) text += pieces[random() % 16];
            text += "'";
            break;
        }
        case 4:  // a hex float
            // One hex digit after the point and exponents from -100 to 99 keep these well inside
            // the normal singles, where they are held exactly.
            text = "0x1." + std::string(1, pick("0123456789abcdef")) + "p" +
                   std::to_string(static_cast<int>(random() % 200) - 100);
            break;
        default:
            // Up to two spaces before and two tabs after the number. The typed text is kept as
            // written, blanks included, so these must survive the link as percent codes.
            text = std::string(random() % 3, ' ') + "0b" + std::to_string(random() % 2) +
                   std::string(random() % 3, '\t');
    }
    return text;
}

// Draws until the given rules accept a text. The rules are a parameter because a typed value and a
// lab operand are read differently: the link value -1 is the word FFFFFFFF, while a plain integer
// operand is a single. Rules that accept none of the six forms would make this loop endless.
std::string Random_Readable_Text(std::mt19937& random, const Typed_Rules& rules) {
    while (true) {
        std::string text = Random_Typed_Text(random);
        if (Parse_Typed_Value(text, rules).ok) return text;
    }
}

// Builds a state that a link can hold in full. The members depend on each other, and a combination
// that the link cannot spell would fail the round trip without any fault in the codec.
Link_State Random_State(std::mt19937& random) {
    Link_State state;
    state.word = static_cast<std::uint32_t>(random());
    if (random() % 2) {
        state.typed = Random_Readable_Text(random, kEnter_Value_Rules);
        // The link carries either the word or the text, not both, so the random word is replaced
        // by the one the text stands for. A word that disagreed with its text would be lost on the
        // way.
        state.word = Parse_Typed_Value(*state.typed).word;
    }
    state.scheme = kColour_Schemes[random() % 5];
    state.details = random() % 2;
    state.steps = random() % 2;
    if (random() % 2) {
        // Relies on the five operations being numbered 0 to 4.
        const auto operation = static_cast<Lab_Operation>(random() % 5);
        state.lab = Lab(operation, Random_Readable_Text(random, kOperand_Rules));
        // A second operand belongs to fma alone. The link has no place for it in the other
        // operations, so a z set there would not come back.
        if (operation == Lab_Operation::Fused_Multiply_Add) {
            state.lab->z = Random_Readable_Text(random, kOperand_Rules);
        }
    }
    if (random() % 2) {
        Practice_Request practice;
        practice.kind = static_cast<Exercise_Kind>(random() % kExercise_Kind_Count);
        practice.level = static_cast<Exercise_Level>(random() % kExercise_Level_Count);
        // The first draw is widened to 64 bits before the shift, since shifting a 32-bit value by
        // 32 is undefined. Half of the requests keep no seed, to cover that form as well.
        if (random() % 2) practice.seed = std::uint64_t{random()} << 32 | random();
        state.practice = practice;
    }
    state.embed = random() % 2;
    switch (random() % 3) {
        case 0:
            state.zoom = Zoom{.fit = true};
            break;
        case 1:
            // Gives 50 to 800, the factors 0.5 to 8 that a link accepts, both ends included. The
            // draw can also hit 100, the default, which the link leaves out and which must still
            // come back equal.
            state.zoom = Zoom{.percent = 50 + static_cast<int>(random() % 751)};
            break;
        default:
            break;
    }
    return state;
}

// The generator has a fixed seed, and the standard fixes the output of mt19937, so a failing state
// can be met again by running the test again.
TEST(Link_Codec, EveryStateRoundTripsToTheSameStateAndTheSameLink) {
    std::mt19937 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        const Link_State state = Random_State(random);
        // Checks the generator before the codec: a failure here means that Random_State built
        // something no link should hold.
        ASSERT_TRUE(Is_Valid_Link_State(state)) << Encode_Link(state);
        const std::string link = Encode_Link(state);
        const Decoded_Link decoded = Decode_Link(link);
        ASSERT_TRUE(decoded.state == state) << link;
        // front() on an empty list would be undefined, but the streamed text is evaluated only
        // when the assertion fails, and then there is a message.
        ASSERT_TRUE(decoded.messages.empty()) << link << ": " << decoded.messages.front();
        // Equal states are not enough: the spelling must be stable too, so that opening a link and
        // copying it again gives the same text.
        ASSERT_EQ(Encode_Link(decoded.state), link);
        // The same link as a whole address, pasted into Open Link or given at start.
        const std::string address = Link_Address("https://example.org/v/vantrel.html", state);
        // This path tries a typed value before a link, so it also shows that no generated address
        // is taken for a value.
        ASSERT_TRUE(Decode_Value_Or_Link(address).state == state) << address;
        // Nothing but the link's own marks and what is kept raw is left unencoded.
        for (const char c : link) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have for bytes beyond ASCII. The percent sign is in the list because it
            // begins each code. The space and "&", which the random texts contain, are not, so
            // leaving one raw fails here.
            ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                        std::string_view("#;=,:%-._~'+!*()@/?$").find(c) != std::string_view::npos)
                << link;
        }
    }
}

// Links made of the codec's own pieces and random bytes: whatever a link
// holds, it opens a valid state, which then round-trips without a message.
TEST(Link_Codec, AnyLinkOpensAValidStateThatRoundTrips) {
    // Whole words of the codec are mixed with broken ones: a lone "%", "%G", half of a UTF-8
    // sequence, and a seed one above the 64-bit limit. Random bytes alone would seldom get past
    // the first checks of the decoder.
    const char* const pieces[] = {"#",        "v1",       "v2",
                                  ";",        "=",        ",",
                                  ":",        "%",        "%3B",
                                  "%C3",      "%G",       "w",
                                  "value",    "scheme",   "show",
                                  "lab",      "embed",    "zoom",
                                  "fit",      "float",    "irgb",
                                  "add",      "fma",      "div",
                                  "details",  "steps",    "0.1",
                                  "-1",       "'",        "0x",
                                  "1e40",     "nan",      "2.5",
                                  "FFFFFFFF", "\xC3\xA9", "practice",
                                  "predict",  "edges",    "18446744073709551616"};
    constexpr std::size_t kPieces = sizeof pieces / sizeof pieces[0];
    std::mt19937 random(42);
    for (int i = 0; i < 50000; ++i) {
        std::string link;
        // The count is drawn once, from 0 to 23, so the empty link comes up as well.
        for (unsigned n = random() % 24; n > 0; --n) {
            // About one part in eight is a single byte of any value, including zero, control bytes
            // and invalid UTF-8.
            if (random() % 8 == 0) {
                link += static_cast<char>(random() % 256);
            } else {
                link += pieces[random() % kPieces];
            }
        }
        // The messages of this first decoding are not checked, since most such links deserve some.
        // What matters is that the parts it did accept form a valid state.
        const Decoded_Link decoded = Decode_Link(link);
        ASSERT_TRUE(Is_Valid_Link_State(decoded.state)) << link;
        const std::string encoded = Encode_Link(decoded.state);
        // The second decoding reads a link the encoder wrote, so here a message is a failure: the
        // encoder must not spell anything that the decoder refuses.
        const Decoded_Link again = Decode_Link(encoded);
        ASSERT_TRUE(again.state == decoded.state) << link << " -> " << encoded;
        ASSERT_TRUE(again.messages.empty()) << link << " -> " << encoded;
    }
}

}  // namespace
}  // namespace vantrel::model
