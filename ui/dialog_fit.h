// Dialogs whose texts wrap: the width is fixed once, and the height follows
// the texts, so a longer reason or preview never hides a line or the buttons.
//
//   Fix_Width(dialog);    // in the constructor, once the layout is complete
//   label->setText(...);
//   Fit_Height(dialog);   // now exactly as tall as its wrapped texts need
#pragma once

class QWidget;

namespace vantrel::ui {

// Fixes the width of `window` (which has a layout) to the width its layout asks for.
void Fix_Width(QWidget& window);
// Makes `window` exactly as tall as its layout needs at its current width.
void Fit_Height(QWidget& window);

}  // namespace vantrel::ui
