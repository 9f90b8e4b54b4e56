// The window actions of the menu rows: each runs its window method here, in
// one switch (the compiler warns of an action without a case); save and copy
// the report, the About box, and Exit.
#include <QMessageBox>

#include "core/bit_strip.h"
#include "core/report.h"
#include "model/window_texts.h"
#include "ui/about_box.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"
#include "ui/report_copy.h"
#include "ui/report_file.h"
#include "ui/save_report_dialog.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::Run_Window_Action(model::Window_Action action) {
    using A = model::Window_Action;
    switch (action) {
        case A::Save_As:
            return SaveAs1Click();
        case A::Exit:
            return Exit1Click();
        case A::Undo:
            return Undo1Click();
        case A::Redo:
            return Redo1Click();
        case A::Copy:
            return Copy1Click();
        case A::Copy_Link:
            return CopyLink1Click();
        case A::Open_Link:
            return OpenLink1Click();
        case A::Enter_Value:
            return EnterValue1Click();
        case A::Operate:
            return Operate1Click();
        case A::Details:
            return Details1Click();
        case A::Steps:
            return Steps1Click();
        case A::Toggle_Bit:
            return ToggleBit1Click();
        case A::About:
            return About1Click();
        case A::Practice:
            return Practice1Click();
    }
}

// Writes the report text to a file the user chooses.
void TForm_Main_Vantrel::SaveAs1Click() {
    if (SaveDialog1_ == nullptr) SaveDialog1_ = new Save_Report_Dialog(this);
    const QString path = SaveDialog1_->Choose_File();
    if (path.isEmpty()) return;

    const Bit_Strip strip(*bit_row_);
    const std::string text = Report_Text(Build_Report(strip));
    const Save_Outcome outcome = Write_Report_File(path, QByteArray::fromStdString(text));
    if (outcome == Save_Outcome::Saved) return;
    const std::string_view title = model::kApplication_Title;
    QMessageBox box(QMessageBox::Critical,
                    QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                    Save_Error_Text(outcome, path), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Puts the selected report text, or all of it, on the clipboard.
void TForm_Main_Vantrel::Copy1Click() {
    Copy_Report_Area(*Memo1_);
}

// Closing the main window ends the program.
void TForm_Main_Vantrel::Exit1Click() {
    close();
}

// Shows Form_About modally.
void TForm_Main_Vantrel::About1Click() {
    if (Form_About_ != nullptr) Form_About_->exec();
}

}  // namespace vantrel::ui
