// Edit, Enter Value... and Details: a typed value becomes the word as any
// command's result does (one Undo step), and the Details window follows the
// word and the last float command for as long as the program runs.
#include <QAction>

#include "core/bit_strip.h"
#include "ui/bit_cell_row.h"
#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "ui/main_window.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::EnterValue1Click() {
    Enter_Value_Dialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::uint32_t word = dialog.Word();
    Change_Word([word](Bit_Strip& strip) {
        strip.Set_Integer(word);
        return true;
    });
}

void TForm_Main_Vantrel::Details1Click() {
    if (Details_ == nullptr) Details_ = new Details_Window(this);
    Details_->show();
    Details_->raise();
    Details_->activateWindow();
    Refresh_Details();
}

void TForm_Main_Vantrel::Note_Command(const Command& command, std::uint32_t before, bool failed) {
    if (!Is_Float_Command(command.kind)) return;
    const std::uint32_t after = Bit_Strip(*bit_row_).Get_Integer();
    last_float_command_ =
        Command_Trace{&command, before, after, failed, Float_Flags(command, before, failed, after)};
    Refresh_Details();
}

void TForm_Main_Vantrel::Refresh_Details() {
    if (Details_ == nullptr || !Details_->isVisible()) return;
    Details_->Show_Word(Bit_Strip(*bit_row_).Get_Integer(),
                        last_float_command_ ? &*last_float_command_ : nullptr);
}

}  // namespace vantrel::ui
