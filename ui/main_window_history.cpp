// The word's history for Edit, Undo and Redo, and Actions, Toggle Bit. The
// model's Word_State records every step; the window shows the outcome.
#include <QAction>

#include "ui/main_window.h"
#include "ui/toggle_bit_dialog.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Show_Changed_Word() {
    Update_All();
    Update_History_Items();
}

void TForm_Main_Vantrel::Toggle_Bit(int n) {
    state_->Toggle_Bit(n);
    Show_Changed_Word();
}

void TForm_Main_Vantrel::Undo1Click() {
    if (state_->Undo()) Update_All();
    Update_History_Items();
}

void TForm_Main_Vantrel::Redo1Click() {
    if (state_->Redo()) Update_All();
    Update_History_Items();
}

// Flips the bit the user names, exactly as a click on its cell does.
void TForm_Main_Vantrel::ToggleBit1Click() {
    Toggle_Bit_Dialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) Toggle_Bit(dialog.Bit());
}

void TForm_Main_Vantrel::Update_History_Items() {
    Undo1_->setEnabled(state_->Can_Undo());
    Redo1_->setEnabled(state_->Can_Redo());
}

}  // namespace vantrel::ui
