// Edit, Enter Value... and Details: a typed value becomes the word as any
// command's result does (one Undo step), and the Details window follows the
// word and the last float command for as long as the program runs. It opens
// where it hides the least of the main window, and the window's shortcuts
// act from it too, except the keys its list uses itself.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "core/bit_strip.h"
#include "ui/bit_cell_row.h"
#include "ui/details_placement.h"
#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "ui/main_window.h"
#include "ui/x11_frame.h"

namespace vantrel::ui {

void TForm_Main_Vantrel::EnterValue1Click() {
    Enter_Value_Dialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) return;
    state_->Set_Typed_Word(dialog.Value_Box()->text().toStdString(), dialog.Value());
    Show_Changed_Word();
}

namespace {

// Keys the Details list and the Steps text use themselves (moving, selecting,
// copying), and Alt+F4, which closes such a window alone.
bool Is_List_Key(const QKeySequence& key) {
    static const QKeySequence list_keys[] = {QKeySequence(Qt::Key_Up),
                                             QKeySequence(Qt::Key_Down),
                                             QKeySequence(Qt::Key_Left),
                                             QKeySequence(Qt::Key_Right),
                                             QKeySequence(Qt::Key_PageUp),
                                             QKeySequence(Qt::Key_PageDown),
                                             QKeySequence(Qt::Key_Home),
                                             QKeySequence(Qt::Key_End),
                                             QKeySequence(Qt::Key_Space),
                                             QKeySequence(QKeySequence::Copy),
                                             QKeySequence(QKeySequence::SelectAll),
                                             QKeySequence(Qt::ALT | Qt::Key_F4)};
    return std::find(std::begin(list_keys), std::end(list_keys), key) != std::end(list_keys);
}

}  // namespace

void TForm_Main_Vantrel::Details1Click() {
    if (Details_ == nullptr) {
        Details_ = new Details_Window(this);
        Share_Shortcuts(*Details_);
    }
    if (!Details_->isVisible()) {
        Details_->Show_Word(state_->Word(), state_->Last_Float_Line());
        Place_Details_Window();
    }
    Details_->show();
    Details_->raise();
    Details_->activateWindow();
    Refresh_Details();
}

void TForm_Main_Vantrel::Share_Shortcuts(QWidget& window) {
    // An action acts in every window it was added to.
    for (QAction* action : findChildren<QAction*>()) {
        const QList<QKeySequence> keys = action->shortcuts();
        if (!keys.isEmpty() && std::none_of(keys.begin(), keys.end(), Is_List_Key)) {
            window.addAction(action);
        }
    }
}

void TForm_Main_Vantrel::Place_Details_Window() {
    Place_Beside(*Details_, Details_->Opening_Size());
}

void TForm_Main_Vantrel::Place_Beside(QWidget& window, QSize client) {
    window.winId();  // a native window, to ask the window manager about its frame
    QMargins frame;
    if (QWindow* handle = window.windowHandle()) {
        frame = Expected_Frame_Margins(*handle).value_or(Frame_Margins());
    }
    const QScreen* display = screen();
    if (display == nullptr) {
        window.resize(client);
        return;
    }
    const QRect outer = Place_Details(frameGeometry(), Memo1_->mapToGlobal(QPoint(0, 0)).y(),
                                      display->availableGeometry(), client.grownBy(frame));
    window.setGeometry(outer.marginsRemoved(frame));
}

void TForm_Main_Vantrel::Refresh_Details() {
    if (Details_ == nullptr || !Details_->isVisible()) return;
    Details_->Show_Word(state_->Word(), state_->Last_Float_Line());
}

}  // namespace vantrel::ui
