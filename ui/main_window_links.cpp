// Links: the window opens the state a link carries (its word, colouring
// scheme and views), at start-up from the program's argument.
#include <QMessageBox>
#include <QMetaObject>

#include "core/bit_strip.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"

namespace vantrel::ui {

namespace {

Colour_Scheme Window_Scheme(model::Colour_Scheme scheme) {
    switch (scheme) {
        case model::Colour_Scheme::Integer:
            return Colour_Scheme::Integer;
        case model::Colour_Scheme::Floating_Point:
            return Colour_Scheme::Floating_Point;
        case model::Colour_Scheme::Bytes:
            return Colour_Scheme::Bytes;
        case model::Colour_Scheme::Hexadecimal:
            return Colour_Scheme::Hexadecimal;
        case model::Colour_Scheme::IRGB:
            return Colour_Scheme::IRGB;
    }
    return Colour_Scheme::Integer;
}

}  // namespace

void TForm_Main_Vantrel::Open_Link(const model::Link_State& state, Link_Opening opening) {
    const std::uint32_t word = state.word;
    if (opening == Link_Opening::At_Start) {
        // The word the program starts on, as zero is otherwise: no step to undo.
        Bit_Strip(*bit_row_).Set_Integer(word);
        Update_All();
    } else {
        Change_Word([word](Bit_Strip& strip) {
            strip.Set_Integer(word);
            return true;
        });
    }
    Show_Colour_Scheme(Window_Scheme(state.scheme));
    // Views open beside a window that is shown, once the event loop runs.
    if (state.details) {
        QMetaObject::invokeMethod(
            this, [this] { Details1Click(); }, Qt::QueuedConnection);
    }
}

void TForm_Main_Vantrel::Show_Link_Failure(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplication_Title),
                    QString::fromUtf8(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vantrel::ui
