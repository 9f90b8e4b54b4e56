// Links: the window opens the state a link carries (its word, colouring
// scheme and views), at start-up from the program's argument.
#include <QMessageBox>
#include <QMetaObject>

#include "model/window_texts.h"
#include "ui/main_window.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Open_Link(const model::Link_State& state, Link_Opening opening) {
    const std::uint32_t word = state.word;
    if (opening == Link_Opening::At_Start) {
        // The word the program starts on, as zero is otherwise: no step to undo.
        state_->Start_At(word);
        Update_All();
    } else {
        state_->Set_Word(word);
        Show_Changed_Word();
    }
    Show_Colour_Scheme(state.scheme);
    // Views open beside a window that is shown, once the event loop runs.
    if (state.details) {
        QMetaObject::invokeMethod(
            this, [this] { Details1Click(); }, Qt::QueuedConnection);
    }
}

void TForm_Main_Vantrel::Show_Link_Failure(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, From_Utf8(model::kApplication_Title),
                    QString::fromUtf8(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vantrel::ui
