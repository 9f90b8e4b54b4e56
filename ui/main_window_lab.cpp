// Edit, Operate...: the lab's result becomes the word as one Undo step, an
// infinity or a NaN too (IEEE 754's default results are results there), and
// the lab's step becomes the last float command of Details and Steps.
#include "ui/lab_dialog.h"
#include "ui/main_window.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Operate1Click() {
    Operate_With(std::nullopt);
}

void TForm_Main_Vantrel::Operate_With(const std::optional<model::Lab_Request>& lab) {
    Lab_Dialog dialog(this, state_->Word());
    if (lab) {
        dialog.Preset(lab->operation, QString::fromStdString(lab->y),
                      QString::fromStdString(lab->z));
    }
    if (dialog.exec() != QDialog::Accepted) return;
    state_->Run_Lab(dialog.Operation(), dialog.Y(), dialog.Z());
    Show_Changed_Word();
}

}  // namespace vantrel::ui
