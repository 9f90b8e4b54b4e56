// The window opening a link's state: the word (at start no Undo step, later
// one), the colouring scheme and the Details and Steps views; Edit, Copy Link
// and Open Link....
#include <QAction>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/page_address.h"
#include "ui/details_window.h"
#include "ui/lab_dialog.h"
#include "ui/steps_window.h"
#include "window_fixture.h"

namespace vantrel::ui {
namespace {

using Links = Main_Window;

TEST_F(Links, ALinkSetsTheWordTheSchemeAndOpensDetails) {
    const model::Decoded_Link link =
        model::Decode_Link("#v1;value=0.1;scheme=irgb;show=details,steps;lab=add=0.2");
    ASSERT_TRUE(link.messages.empty());
    // The lab opens on the link's operation, last, and is not applied.
    QString lab_y, lab_preview;
    When_Modal_Opens<Lab_Dialog>([&](Lab_Dialog* dialog) {
        EXPECT_EQ(dialog->Operation(), Lab_Operation::Add);
        lab_y = dialog->Y_Box()->text();
        lab_preview = dialog->Preview_Text();
        dialog->reject();
    });
    Window().Open_Link(link.state, Link_Opening::At_Start);
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
    EXPECT_FALSE(Window().History().Can_Undo());  // the word the program starts on
    EXPECT_TRUE(Memo().toPlainText().contains("Hexadecimal ------------ 3DCCCCCD"));
    for (QAction* item : Window().Colour_Scheme_Items()) {
        EXPECT_EQ(item->isChecked(), item->objectName() == "ColorasIRGB1")
            << item->objectName().toStdString();
    }
    QTRY_VERIFY(Window().Details() != nullptr && Window().Details()->isVisible());
    // Steps open too, with how the typed value became the word.
    QTRY_VERIFY(Window().Steps() != nullptr && Window().Steps()->isVisible());
    EXPECT_TRUE(Window().Steps()->Text()->toPlainText().contains("typed value 0.1"));
    QTRY_COMPARE(lab_y, QStringLiteral("0.2"));
    EXPECT_TRUE(lab_preview.contains("\ny = 3E4CCCCD = 0.20000000298023223876953125\n"))
        << lab_preview.toStdString();
    EXPECT_EQ(Word(), 0x3DCCCCCDu);

    Window().Open_Link(model::Decode_Link("#v1;w=3F800000").state, Link_Opening::As_Step);
    EXPECT_EQ(Word(), 0x3F800000u);
    EXPECT_TRUE(Memo().toPlainText().contains("Hexadecimal ------------ 3F800000"));
    EXPECT_EQ(Window().Colour_Scheme_Items().front()->isChecked(), true);  // int: the default
    Window().Undo1Click();
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
}

// The link Copy Link gives: the page's address, if set when building, and the fragment.
QString Expected_Link(const char* fragment) {
    return QString::fromUtf8(std::string(model::Page_Address()) + fragment);
}

QString Clipboard() {
    return QGuiApplication::clipboard()->text();
}

TEST_F(Links, CopyLinkCarriesTheTypedValueSchemeAndOpenViews) {
    QAction* copy_link = Window().Menu_Item("CopyLink1");
    ASSERT_NE(copy_link, nullptr);
    EXPECT_EQ(copy_link->text(), "Copy &Link");
    EXPECT_TRUE(copy_link->shortcut().isEmpty());
    copy_link->trigger();
    EXPECT_EQ(Clipboard(), Expected_Link("#v1;w=00000000"));

    Window().Open_Link(model::Decode_Link("#v1;value=0.1;show=steps").state, Link_Opening::As_Step);
    QTRY_VERIFY(Window().Steps() != nullptr && Window().Steps()->isVisible());
    Window().Menu_Item("ColorasFloatingPoint1")->trigger();
    copy_link->trigger();
    EXPECT_EQ(Clipboard(), Expected_Link("#v1;value=0.1;scheme=float;show=steps"));
    // Once the word is no longer the typed value's, the link holds the word.
    Window().Toggle_Bit(0);
    Window().Steps()->close();
    Window().Details1Click();
    copy_link->trigger();
    EXPECT_EQ(Clipboard(), Expected_Link("#v1;w=3DCCCCCC;scheme=float;show=details"));
    // The link opens the same state in a fresh window.
    const model::Decoded_Link back = model::Decode_Link(Clipboard().toStdString());
    EXPECT_TRUE(back.messages.empty());
    EXPECT_EQ(back.state.word, 0x3DCCCCCCu);
}

TEST_F(Links, OpenLinkTakesALinkAFragmentOrAValueAsOneStep) {
    const struct {
        const char* typed;
        std::uint32_t word;
    } kCases[] = {
        {"https://elsewhere.example/v.html#v1;w=40490FDB", 0x40490FDBu},
        {"v1;w=3F800000", 0x3F800000u},
        {"  0.1 ", 0x3DCCCCCDu},
        {"0x2A", 0x2Au},
    };
    for (const auto& one : kCases) {
        When_Modal_Opens<QInputDialog>([&](QInputDialog* prompt) {
            EXPECT_EQ(prompt->windowTitle(), "Open Link");
            prompt->findChild<QLineEdit*>()->setText(QString::fromUtf8(one.typed));
            prompt->accept();
        });
        Window().Menu_Item("OpenLink1")->trigger();
        EXPECT_EQ(Word(), one.word) << one.typed;
    }
    Window().Undo1Click();
    EXPECT_EQ(Word(), 0x3DCCCCCDu);  // each was one step

    // Cancel changes nothing.
    When_Modal_Opens<QInputDialog>([](QInputDialog* prompt) {
        prompt->findChild<QLineEdit*>()->setText("#v1;w=1");
        prompt->reject();
    });
    Window().Menu_Item("OpenLink1")->trigger();
    EXPECT_EQ(Word(), 0x3DCCCCCDu);
}

TEST_F(Links, OpenLinkSaysWhyInTheFailureBox) {
    Set_Word(0x2A);
    QString said;
    When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    Window().Open_Link_Text("pink");
    EXPECT_TRUE(said.startsWith("ERROR\n\nCannot open this value or link:\n"))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith("Current value not changed.")) << said.toStdString();
    EXPECT_EQ(Word(), 0x2Au);

    // A bad part: the rest opens, the box says what was skipped.
    When_Modal_Opens<QMessageBox>([&](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    Window().Open_Link_Text("#v1;w=3F800000;scheme=pink");
    EXPECT_TRUE(said.contains("scheme: ")) << said.toStdString();
    EXPECT_TRUE(said.endsWith("The rest of it was opened.")) << said.toStdString();
    EXPECT_EQ(Word(), 0x3F800000u);
}

}  // namespace
}  // namespace vantrel::ui
