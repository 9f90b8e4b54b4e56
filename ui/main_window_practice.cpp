// Help, Practice...: the practice window stays for the program's run, with
// its kind, level and run. "Show in Window" sets the word as one Undo step.
#include <QLineEdit>
#include <QRandomGenerator>

#include "ui/main_window.h"
#include "ui/practice_window.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Practice1Click() {
    Open_Practice(std::nullopt);
}

void TForm_Main_Vantrel::Open_Practice(const std::optional<model::Practice_Request>& request) {
    if (Practice_ == nullptr) {
        Practice_ = new Practice_Window(this);
        connect(Practice_, &Practice_Window::Show_Requested, this, [this] {
            if (model::Show_In_Window(Practice_->Session(), *state_)) Show_Changed_Word();
        });
    }
    if (request) {
        Practice_->Start({request->kind, request->level,
                          request->seed.value_or(QRandomGenerator::system()->generate64())});
    }
    if (!Practice_->isVisible()) Place_Beside(*Practice_, Practice_->Opening_Size());
    Practice_->show();
    Practice_->raise();
    Practice_->activateWindow();
    Practice_->Answer_Box()->setFocus();
}

}  // namespace vantrel::ui
