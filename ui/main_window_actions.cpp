// The window actions of the File, Edit and Help menus: save and copy the
// report, the About box, and Exit.
#include <QMessageBox>

#include "core/bit_strip.h"
#include "core/report.h"
#include "ui/about_box.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"
#include "ui/report_copy.h"
#include "ui/report_file.h"
#include "ui/save_report_dialog.h"

namespace vantrel::ui {

// Writes the report text to a file the user chooses.
void TForm_Main_Vantrel::SaveAs1Click() {
    if (SaveDialog1_ == nullptr) SaveDialog1_ = new Save_Report_Dialog(this);
    const QString path = SaveDialog1_->Choose_File();
    if (path.isEmpty()) return;

    const Bit_Strip strip(*bit_row_);
    const std::string text = Report_Text(Build_Report(strip));
    const Save_Outcome outcome = Write_Report_File(path, QByteArray::fromStdString(text));
    if (outcome == Save_Outcome::Saved) return;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kApplication_Title),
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
