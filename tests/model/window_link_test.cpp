// The link of a window's state: the typed value while the word is still the
// one it gave, else the word; a start from a typed value.
#include "model/window_link.h"

#include <gtest/gtest.h>

#include "core/typed_value.h"

namespace vantrel::model {
namespace {

struct Fixture {
    Array_Caption_Store cells;
    Word_State state{cells};

    std::string Link() { return Encode_Link(Window_Link_State(Link_State{}, state)); }
    void Type(std::string_view text, const Typed_Rules& rules = kEnter_Value_Rules) {
        const Typed_Value value = Parse_Typed_Value(text, rules);
        ASSERT_TRUE(value.ok) << text;
        state.Set_Typed_Word(text, value);
    }
};

TEST(WindowLink, CarriesTheTypedValueOnlyWhileTheWordIsItsOwn) {
    Fixture f;
    EXPECT_EQ(f.Link(), "#v1;w=00000000");
    f.Type(" 0.1 ");
    EXPECT_EQ(f.Link(), "#v1;value=0.1");
    f.state.Toggle_Bit(0);
    EXPECT_EQ(f.Link(), "#v1;w=3DCCCCCC");
    f.state.Undo();  // the word the value gave, again
    EXPECT_EQ(f.Link(), "#v1;value=0.1");
    f.state.Run(*Find_Command("f1"));
    EXPECT_EQ(f.Link(), "#v1;w=3F800000");
    // A text a link would read as another word (a decimal comma) is left out.
    Typed_Rules comma = kEnter_Value_Rules;
    comma.decimal_separator = ',';
    f.Type("0,5", comma);
    EXPECT_EQ(f.Link(), "#v1;w=3F000000");
    // The views come from the window, the word from the state.
    Link_State views;
    views.scheme = Colour_Scheme::Floating_Point;
    views.steps = true;
    views.word = 0x12345678;
    EXPECT_EQ(Encode_Link(Window_Link_State(views, f.state)),
              "#v1;w=3F000000;scheme=float;show=steps");
}

TEST(WindowLink, AStartFromATypedValueHasNoStepAndKeepsItsText) {
    Fixture f;
    f.state.Toggle_Bit(3);
    const Typed_Value value = Parse_Typed_Value("'A'");
    ASSERT_TRUE(value.ok);
    f.state.Start_At_Typed("'A'", value);
    EXPECT_EQ(f.state.Word(), 0x41u);
    EXPECT_FALSE(f.state.Can_Undo());
    EXPECT_EQ(f.state.Typed_Text(), "'A'");
    EXPECT_EQ(f.Link(), "#v1;value='A'");
    // Round trip: the link opens the same state.
    const Decoded_Link back = Decode_Link(f.Link());
    EXPECT_TRUE(back.messages.empty());
    EXPECT_EQ(back.state.word, 0x41u);
    EXPECT_EQ(back.state.typed, "'A'");
}

}  // namespace
}  // namespace vantrel::model
