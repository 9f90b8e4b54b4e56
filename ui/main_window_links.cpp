// Links: the window opens the state a link carries (its word, colouring
// scheme and views), at start-up from the program's argument or later from
// Edit, Open Link...; Edit, Copy Link gives the window's own.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>

#include "core/typed_value.h"
#include "model/link_failure_text.h"
#include "model/page_address.h"
#include "model/window_link.h"
#include "model/window_texts.h"
#include "ui/details_window.h"
#include "ui/main_window.h"
#include "ui/practice_window.h"
#include "ui/steps_window.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Open_Link(const model::Link_State& state, Link_Opening opening) {
    // A typed value keeps its text, so that Steps show how it became the word.
    const std::optional<Typed_Value> typed =
        state.typed ? std::optional(Parse_Typed_Value(*state.typed)) : std::nullopt;
    if (opening == Link_Opening::At_Start) {
        // The word the program starts on, as zero is otherwise: no step to undo.
        if (typed) {
            state_->Start_At_Typed(*state.typed, *typed);
        } else {
            state_->Start_At(state.word);
        }
        Update_All();
    } else {
        if (typed) {
            state_->Set_Typed_Word(*state.typed, *typed);
        } else {
            state_->Set_Word(state.word);
        }
        Show_Changed_Word();
    }
    Show_Colour_Scheme(state.scheme);
    // Views open beside a window that is shown, once the event loop runs.
    if (state.details) {
        QMetaObject::invokeMethod(
            this, [this] { Details1Click(); }, Qt::QueuedConnection);
    }
    if (state.steps) {
        QMetaObject::invokeMethod(
            this, [this] { Steps1Click(); }, Qt::QueuedConnection);
    }
    if (state.practice) {
        QMetaObject::invokeMethod(
            this, [this, practice = *state.practice] { Open_Practice(practice); },
            Qt::QueuedConnection);
    }
    // The lab last: its box is modal, opened on the link's operation, not applied.
    if (state.lab) {
        QMetaObject::invokeMethod(
            this, [this, lab = *state.lab] { Operate_With(lab); }, Qt::QueuedConnection);
    }
}

model::Link_State TForm_Main_Vantrel::Window_Link() const {
    model::Link_State views;
    for (const auto& [item, scheme] : colour_scheme_items_) {
        if (item->isChecked()) views.scheme = scheme;
    }
    views.details = Details_ != nullptr && Details_->isVisible();
    views.steps = Steps_ != nullptr && Steps_->isVisible();
    if (Practice_ != nullptr && Practice_->isVisible()) {
        const model::Practice_Choice& choice = Practice_->Session().Choice();
        views.practice = model::Practice_Request{choice.kind, choice.level, choice.seed};
    }
    return model::Window_Link_State(views, *state_);
}

void TForm_Main_Vantrel::CopyLink1Click() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(model::Link_Address(model::Page_Address(), Window_Link())));
}

void TForm_Main_Vantrel::OpenLink1Click() {
    QInputDialog prompt(this);
    prompt.setObjectName(QStringLiteral("Open_Link_Dialog"));
    prompt.setWindowTitle(From_Utf8(model::kOpen_Link_Caption));
    prompt.setLabelText(From_Utf8(model::kOpen_Link_Prompt));
    prompt.setInputMode(QInputDialog::TextInput);
    if (prompt.exec() != QDialog::Accepted) return;
    Open_Link_Text(prompt.textValue());
}

void TForm_Main_Vantrel::Open_Link_Text(const QString& text) {
    const model::Decoded_Link opened = model::Decode_Value_Or_Link(text.trimmed().toStdString());
    if (opened.read_any) Open_Link(opened.state, Link_Opening::As_Step);
    const std::string failure = model::Link_Failure_Text(opened);
    if (!failure.empty()) Show_Link_Failure(failure);
}

void TForm_Main_Vantrel::Show_Link_Failure(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, From_Utf8(model::kApplication_Title),
                    QString::fromUtf8(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace vantrel::ui
