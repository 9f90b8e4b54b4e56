// The main window: the bit cell row, the tool bar with the colour swatch, the
// report area and the menus.
//
// The word lives in the bit cell row alone (the Caption_Store); the model's
// Word_State changes it and keeps its history. Every menu item and tool button
// runs the target its model row names: a command of the ops command table
// through Run_Command, a colouring scheme, or a window action through
// Run_Window_Action.
#pragma once

#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/colour_schemes.h"
#include "model/link_codec.h"
#include "model/menu_rows.h"
#include "model/word_state.h"
#include "ops/command_table.h"
#include "ops/word_history.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vantrel::ui {

class Bevel_Panel;
class Bit_Cell_Row;
class Details_Window;
class Steps_Window;
class Practice_Window;
class Save_Report_Dialog;
class TForm_About;
class Word_Announcer;

using model::Colour_Scheme;

// Outer height: the desktop's title bar and frame are part of it.
inline constexpr int kWindow_Height = 450;

// Opening a link at start-up sets the word the program starts on; later, the
// word changes as any command's result does (one Undo step).
enum class Link_Opening { At_Start, As_Step };

class TForm_Main_Vantrel : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm_Main_Vantrel(QWidget* parent = nullptr);
    ~TForm_Main_Vantrel() override;

    // Swatch and report from the word; caret to the start, report scrolled to the top.
    void Update_All();
    // The plain modal error box of a failed float command.
    void Show_Error(std::string_view reason);
    // Runs one command of the table; on success refreshes, on failure explains.
    void Run_Command(const Command& command);
    // Ticks the scheme's Options item alone and tints the cells. The word, the
    // report, its caret and its selection stay as they are.
    void Show_Colour_Scheme(Colour_Scheme scheme);
    // A click on bit n's cell, or Toggle Bit n.
    void Toggle_Bit(int n);

    // The window method of each window action of the menu rows.
    void Run_Window_Action(model::Window_Action action);
    // Window actions of the menu rows (ui/main_window_actions.cpp).
    void SaveAs1Click();
    void Copy1Click();
    void Exit1Click();
    void About1Click();
    // Edit, Undo and Redo; Actions, Toggle Bit (ui/main_window_history.cpp).
    void Undo1Click();
    void Redo1Click();
    void ToggleBit1Click();
    // Edit, Enter Value... and Details (ui/main_window_details.cpp).
    void EnterValue1Click();
    void Details1Click();
    // Edit, Operate...: the lab (ui/main_window_lab.cpp).
    void Operate1Click();
    // The lab opened on a link's operation and operands, not applied until OK.
    void Operate_With(const std::optional<model::Lab_Request>& lab);
    // Edit, Steps (ui/main_window_steps.cpp).
    void Steps1Click();
    // Help, Practice... (ui/main_window_practice.cpp); a link's practice opens its run.
    void Practice1Click();
    void Open_Practice(const std::optional<model::Practice_Request>& request);

    // A link's state: its word, colouring scheme and views (ui/main_window_links.cpp).
    void Open_Link(const model::Link_State& state, Link_Opening opening);
    // Why a link or start value could not be opened (in full), in a message box.
    void Show_Link_Failure(const std::string& text);
    // Edit, Copy Link: the page's address (set when building) with the
    // window's link, or the bare fragment.
    void CopyLink1Click();
    // Edit, Open Link...: a prompt for a link, a bare fragment or a value.
    void OpenLink1Click();
    // What Open Link... does with the text typed: opens it as one step, or
    // says why not (in part) in the failure box.
    void Open_Link_Text(const QString& text);
    // The window's link now: word (or the typed value that gave it), scheme
    // and open views.
    model::Link_State Window_Link() const;

    // The parts of the window.
    Bit_Cell_Row& Bit_Row() const { return *bit_row_; }
    QPlainTextEdit* Memo1() const { return Memo1_; }
    QLabel* Panel_Colors() const;
    QWidget* Panel_Tools() const;
    // The Options items of the colouring schemes, in menu order.
    QList<QAction*> Colour_Scheme_Items() const;
    // Any menu item by its object name ("Add_1", "SaveAs1", ...); nullptr if none.
    QAction* Menu_Item(std::string_view object_name) const;
    // Any tool bar button by its object name; nullptr if none.
    QToolButton* Tool_Button(std::string_view object_name) const;

    // The About box, created by main() and handed over; shown by About1Click.
    TForm_About* Form_About() const { return Form_About_; }
    void Set_Form_About(TForm_About* about) { Form_About_ = about; }
    // The words of this run before and after the current one.
    const Word_History& History() const { return state_->History(); }
    // What screen readers are told after each change of the word.
    Word_Announcer* Announcer() const { return announcer_; }
    // The Details window once Details was chosen; nullptr before.
    Details_Window* Details() const { return Details_; }
    // The Steps window once Steps was chosen; nullptr before.
    Steps_Window* Steps() const { return Steps_; }
    // The Practice window once Practice was chosen; nullptr before.
    Practice_Window* Practice() const { return Practice_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // A change of the regional settings takes effect at the next refresh.
    void changeEvent(QEvent* event) override;

  private:
    void Build_Tool_Buttons();
    void Build_Menus();
    void Connect_Item(QAction* action, const model::Item_Target& target);
    // After the word changed: the report, the details, Undo and Redo.
    void Show_Changed_Word();
    // Keeps the swatch right of the last button column.
    void Panel_ToolsResize();
    // Outer height kWindow_Height and the frame centred on the screen.
    void Place_On_Screen();
    // The outer height, title bar and frame included, is kWindow_Height.
    void Fit_Outer_Height();
    // Undo and Redo are enabled exactly when there is a step to take.
    void Update_History_Items();
    // Shows the word and the last float command in the Details window, if open.
    void Refresh_Details();
    // Sizes the Details window to its lines and puts it where it hides the least.
    void Place_Details_Window();
    // Shows the word's steps in the Steps window, if open.
    void Refresh_Steps();
    // Puts a window beside this one (`client`: its size inside the frame)
    // where it hides the least, as the Details window goes.
    void Place_Beside(QWidget& window, QSize client);
    // The window's shortcuts act in `window` too, except the keys its text or
    // list uses itself.
    void Share_Shortcuts(QWidget& window);
    // The window manager's frame: as drawn, or as announced before it is drawn.
    QMargins Frame_Margins() const;

    Bit_Cell_Row* bit_row_ = nullptr;
    Bevel_Panel* Panel_Tools_ = nullptr;
    Bevel_Panel* Panel_Colors_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    std::vector<std::pair<QAction*, Colour_Scheme>> colour_scheme_items_;
    TForm_About* Form_About_ = nullptr;
    Save_Report_Dialog* SaveDialog1_ = nullptr;
    std::unique_ptr<model::Word_State> state_;
    QAction* Undo1_ = nullptr;
    QAction* Redo1_ = nullptr;
    Details_Window* Details_ = nullptr;
    Steps_Window* Steps_ = nullptr;
    Practice_Window* Practice_ = nullptr;
    Word_Announcer* announcer_ = nullptr;
    bool shown_once_ = false;
    bool placed_ = false;
    std::optional<QMargins> expected_frame_;
};

}  // namespace vantrel::ui
