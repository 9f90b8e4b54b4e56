// The window opening a link's state: the word (at start no Undo step, later
// one), the colouring scheme and the Details view.
#include <QAction>

#include "ui/details_window.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Links = Main_Window;

TEST_F(Links, ALinkSetsTheWordTheSchemeAndOpensDetails) {
    const model::Decoded_Link link =
        model::Decode_Link("#v1;value=0.1;scheme=irgb;show=details;lab=add=0.2");
    ASSERT_TRUE(link.messages.empty());
    Window().Open_Link(link.state, Link_Opening::At_Start);
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
    EXPECT_FALSE(Window().History().Can_Undo());  // the word the program starts on
    EXPECT_TRUE(Memo().toPlainText().contains("Hexadecimal ------------ 3DCCCCCD"));
    for (QAction* item : Window().Colour_Scheme_Items()) {
        EXPECT_EQ(item->isChecked(), item->objectName() == "ColorasIRGB1")
            << item->objectName().toStdString();
    }
    QTRY_VERIFY(Window().Details() != nullptr && Window().Details()->isVisible());

    Window().Open_Link(model::Decode_Link("#v1;w=3F800000").state, Link_Opening::As_Step);
    EXPECT_EQ(Word(), 0x3F800000u);
    EXPECT_TRUE(Memo().toPlainText().contains("Hexadecimal ------------ 3F800000"));
    EXPECT_EQ(Window().Colour_Scheme_Items().front()->isChecked(), true);  // int: the default
    Window().Undo1Click();
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
}

}  // namespace
}  // namespace vantrel::ui
