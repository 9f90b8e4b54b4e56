// File, Edit, Options and Help commands of the main window: save and copy the
// report, the colouring schemes, the About box, and Exit.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include "core/bit_strip.h"
#include "core/report.h"
#include "ui/colour_schemes.h"
#include "ui/main_window.h"
#include "ui/report_copy.h"
#include "ui/report_file.h"
#include "ui/save_report_dialog.h"

namespace vantrel::ui {

namespace {

// Ticks the scheme's Options item alone, then tints the cells from bit 0 up.
// The word, the report, its caret and its selection stay as they are.
void Show_Colour_Scheme(const TForm_Main_Vantrel& window, Colour_Scheme scheme) {
    for (int i = 0; i < Colour_Scheme_Count; ++i) {
        window.Color_Scheme_Items()[i]->setChecked(All_Colour_Schemes[i] == scheme);
    }
    for (int n = 0; n < 32; ++n) {
        QLabel* cell = window.Bit_Labels()[n];
        QPalette colours = cell->palette();
        colours.setColor(QPalette::Window, Scheme_Colour(scheme, n));
        cell->setPalette(colours);
    }
}

}  // namespace

// Writes the report text to a file the user chooses.
void TForm_Main_Vantrel::SaveAs1Click() {
    if (SaveDialog1_ == nullptr) SaveDialog1_ = new Save_Report_Dialog(this);
    const QString path = static_cast<Save_Report_Dialog*>(SaveDialog1_)->Choose_File();
    if (path.isEmpty()) return;

    const Bit_Strip strip(*this);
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
    if (auto* about = qobject_cast<QDialog*>(Form_About_)) about->exec();
}

void TForm_Main_Vantrel::ColorasInteger1Click() {
    Show_Colour_Scheme(*this, Colour_Scheme::Integer);
}

void TForm_Main_Vantrel::ColorasFloatingPoint1Click() {
    Show_Colour_Scheme(*this, Colour_Scheme::Floating_Point);
}

void TForm_Main_Vantrel::ColorasBytes1Click() {
    Show_Colour_Scheme(*this, Colour_Scheme::Bytes);
}

void TForm_Main_Vantrel::ColorasHexadecimal1Click() {
    Show_Colour_Scheme(*this, Colour_Scheme::Hexadecimal);
}

void TForm_Main_Vantrel::ColorasIRGB1Click() {
    Show_Colour_Scheme(*this, Colour_Scheme::IRGB);
}

}  // namespace vantrel::ui
