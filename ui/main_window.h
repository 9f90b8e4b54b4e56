// The main window: 32 bit cells, the tool bar with the colour swatch, the
// report area and the menus.
//
// The window is the Caption_Store of the word: the word lives in the texts of
// the 32 cell labels and nowhere else. Every button, menu item and shortcut
// runs a command of the ops command table through Run_Command.
#pragma once

#include <QMainWindow>
#include <array>
#include <string>
#include <string_view>

#include "core/caption_store.h"
#include "ops/command_table.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace vantrel::ui {

class Bevel_Panel;

// The application's title: the caption of every message box it shows.
inline constexpr char kApplication_Title[] = "Dr. Orsk's Vantrel";
inline constexpr char kWindow_Caption[] = "Dr. Orsk's Program to Vantrel";
// Outer height: the desktop's title bar and frame are part of it.
inline constexpr int kWindow_Height = 450;

class TForm_Main_Vantrel : public QMainWindow, public Caption_Store {
    Q_OBJECT

  public:
    explicit TForm_Main_Vantrel(QWidget* parent = nullptr);
    ~TForm_Main_Vantrel() override;

    // Caption_Store over Bit_Labels.
    std::string Caption(int n) const override;
    void Set_Caption(int n, std::string_view text) override;

    // Swatch and report from the word; caret to the start, report scrolled to the top.
    void Update_All();
    // The plain modal error box of a failed float command.
    void Show_Error(std::string_view reason);
    // Runs one command of the table; on success refreshes, on failure explains.
    void Run_Command(const Command& command);

    // Handlers of the cells, the tool panel and the hidden digit items.
    void LabelBitClick(QLabel* cell);
    void Panel_ToolsResize();
    void Times10PlusDigit(QAction* sender);

    // File, Edit, Options and Help commands (ui/main_window_report_commands.cpp).
    void SaveAs1Click();
    void Copy1Click();
    void Exit1Click();
    void About1Click();
    void ColorasInteger1Click();
    void ColorasFloatingPoint1Click();
    void ColorasBytes1Click();
    void ColorasHexadecimal1Click();
    void ColorasIRGB1Click();

    // The controls, for the colouring schemes, save/copy, About and tests.
    const std::array<QLabel*, 32>& Bit_Labels() const { return Bit_Labels_; }
    QPlainTextEdit* Memo1() const { return Memo1_; }
    QLabel* Panel_Colors() const;
    QWidget* Panel_Top() const;
    QWidget* Panel_Tools() const;
    // The five Options items, in menu order: Integer, Floating Point, Bytes,
    // Hexadecimal, IRGB.
    const std::array<QAction*, 5>& Color_Scheme_Items() const { return Color_Scheme_Items_; }
    // Any menu item by its object name ("Add_1", "SaveAs1", ...); nullptr if none.
    QAction* Menu_Item(std::string_view object_name) const;
    // Any tool bar button by its object name; nullptr if none.
    QToolButton* Tool_Button(std::string_view object_name) const;

    // The About box, created by main() and handed over; shown by About1Click.
    QWidget* Form_About() const { return Form_About_; }
    void Set_Form_About(QWidget* about) { Form_About_ = about; }
    // The save dialog, created on first use and kept for the run.
    QFileDialog* SaveDialog1() const { return SaveDialog1_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    // A change of the regional settings takes effect at the next refresh.
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void Build_Tool_Buttons();
    void Build_Menus();
    void Connect_Handler(QAction* action, std::string_view handler);
    // The outer height, title bar and frame included, is kWindow_Height.
    void Fit_Outer_Height();

    std::array<QLabel*, 32> Bit_Labels_{};
    std::array<QAction*, 5> Color_Scheme_Items_{};
    Bevel_Panel* Panel_Top_ = nullptr;
    Bevel_Panel* Panel_Tools_ = nullptr;
    Bevel_Panel* Panel_Colors_ = nullptr;
    QPlainTextEdit* Memo1_ = nullptr;
    QWidget* Form_About_ = nullptr;
    QFileDialog* SaveDialog1_ = nullptr;
    bool centred_ = false;
};

}  // namespace vantrel::ui
