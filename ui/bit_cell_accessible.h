// A bit cell as assistive technology sees it: a toggle button whose name is
// the cell's accessible name ("Bit 5"), whose description names its float
// field, whose value is its caption ("0" or "1", also as the number 0 or 1)
// and whose press action is a click on the cell.
#pragma once

class QLabel;

namespace vantrel::ui {

class Bit_Label;

// Lets Qt build the cells' accessible interfaces; call once the
// application exists (the window does it).
void Install_Bit_Cell_Accessibility();

// Tells assistive technology that the cell's caption has changed.
void Announce_Caption_Change(QLabel* cell);

}  // namespace vantrel::ui
