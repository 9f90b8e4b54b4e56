// Edit, Steps: the Steps window follows the word, the last typed value and
// the last float command for as long as the program runs. It opens where it
// hides the least of the main window, and the window's shortcuts act from it
// too, except the keys its text uses itself.
#include <QPlainTextEdit>

#include "ui/main_window.h"
#include "ui/steps_window.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Steps1Click() {
    if (Steps_ == nullptr) {
        Steps_ = new Steps_Window(this);
        Share_Shortcuts(*Steps_);
    }
    if (!Steps_->isVisible()) {
        Steps_->Show_Lines(state_->Steps());
        Place_Beside(*Steps_, Steps_->Opening_Size());
    }
    Steps_->show();
    Steps_->raise();
    Steps_->activateWindow();
    Steps_->Text()->setFocus();
    Refresh_Steps();
}

void TForm_Main_Vantrel::Refresh_Steps() {
    if (Steps_ == nullptr || !Steps_->isVisible()) return;
    Steps_->Show_Lines(state_->Steps());
}

}  // namespace vantrel::ui
