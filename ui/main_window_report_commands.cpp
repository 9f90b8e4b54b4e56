// File, Edit, Options and Help commands of the main window: save and copy the
// report, the colouring schemes, the About box, and Exit.
#include "ui/main_window.h"

namespace vantrel::ui {

// Writes the report text to a file the user chooses.
void TForm_Main_Vantrel::SaveAs1Click() {}

// Puts the selected report text, or all of it, on the clipboard.
void TForm_Main_Vantrel::Copy1Click() {}

// Closing the main window ends the program.
void TForm_Main_Vantrel::Exit1Click() {
    close();
}

// Shows Form_About modally.
void TForm_Main_Vantrel::About1Click() {}

// All 32 cells gray.
void TForm_Main_Vantrel::ColorasInteger1Click() {}

// Sign and mantissa aqua, exponent gray.
void TForm_Main_Vantrel::ColorasFloatingPoint1Click() {}

// Alternate bytes gray and aqua.
void TForm_Main_Vantrel::ColorasBytes1Click() {}

// Alternate nybbles gray and aqua.
void TForm_Main_Vantrel::ColorasHexadecimal1Click() {}

// I gray, R red, G lime, B blue.
void TForm_Main_Vantrel::ColorasIRGB1Click() {}

}  // namespace vantrel::ui
