// The word's history for Edit, Undo and Redo, and Actions, Toggle Bit.
//
// Change_Word is the one door through which the word changes, so every step
// the user takes is recorded there and nowhere else.
#include <QAction>

#include "core/bit_strip.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"
#include "ui/toggle_bit_dialog.h"

namespace vantrel::ui {

bool TForm_Main_Vantrel::Change_Word(const std::function<bool(Bit_Strip&)>& change) {
    Bit_Strip strip(*bit_row_);
    if (!history_.Record_Change(strip, change)) return false;
    Update_All();
    Update_History_Items();
    return true;
}

void TForm_Main_Vantrel::Toggle_Bit(int n) {
    Change_Word([n](Bit_Strip& strip) {
        strip.Toggle_Bit(n);
        return true;
    });
}

void TForm_Main_Vantrel::Undo1Click() {
    Bit_Strip strip(*bit_row_);
    if (history_.Undo(strip)) Update_All();
    Update_History_Items();
}

void TForm_Main_Vantrel::Redo1Click() {
    Bit_Strip strip(*bit_row_);
    if (history_.Redo(strip)) Update_All();
    Update_History_Items();
}

// Flips the bit the user names, exactly as a click on its cell does.
void TForm_Main_Vantrel::ToggleBit1Click() {
    Toggle_Bit_Dialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) Toggle_Bit(dialog.Bit());
}

void TForm_Main_Vantrel::Update_History_Items() {
    Undo1_->setEnabled(history_.Can_Undo());
    Redo1_->setEnabled(history_.Can_Redo());
}

}  // namespace vantrel::ui
