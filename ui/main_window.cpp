#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <map>
#include <string>

#include "core/bit_strip.h"
#include "core/decimal_separator.h"
#include "core/report.h"
#include "model/menu_rows.h"
#include "model/tool_button_rows.h"
#include "model/window_texts.h"
#include "ui/app_icon.h"
#include "ui/bevel_panel.h"
#include "ui/bit_cell_row.h"
#include "ui/fonts.h"
#include "ui/key_sequence.h"
#include "ui/keyboard_filter.h"
#include "ui/plain_check_style.h"
#include "ui/report_copy.h"
#include "ui/report_scroll_bar_style.h"
#include "ui/windows1252_qstring.h"
#include "ui/word_announcer.h"
#include "ui/x11_frame.h"

namespace vantrel::ui {

namespace {

constexpr int kTools_Height = 64;
constexpr int kSwatch_Top = 2;
constexpr int kSwatch_Height = 60;
// The report's single-precision line, and where every report line's value starts.
constexpr std::string_view kSingle_Line_Caption = "Single Precision ";
constexpr int kReport_Value_Column = 25;

QString To_QString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont Button_Font_Of(const model::Tool_Button_Row& row) {
    return With_Found_Family(Pixel_Font("Arial", model::kTool_Font_Pixels, true,
                                        row.font == model::Button_Font::Arial_Italic));
}

}  // namespace

TForm_Main_Vantrel::TForm_Main_Vantrel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form_Main_Vantrel"));
    setWindowTitle(To_QString(model::kWindow_Caption));
    // Close and minimise only: the size is fixed, so no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(Vantrel_Icon_Image())));
    // The menu bar keeps the desktop's menu font, not the window's. The
    // desktop's font has no property marked as set, so it would inherit the
    // window's bold font: every property is marked set here.
    QFont menu_font = QApplication::font(menuBar());
    menu_font.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menu_font);

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Integer, as the "Color as Integer" item checked at start says.
    bit_row_ = new Bit_Cell_Row(client, Colour_Scheme::Integer, [this](int n) { Toggle_Bit(n); });
    state_ = std::make_unique<model::Word_State>(*bit_row_);
    Panel_Tools_ = new Bevel_Panel(client);
    Panel_Tools_->setObjectName(QStringLiteral("Panel_Tools"));
    Panel_Tools_->setFixedHeight(kTools_Height);
    Panel_Colors_ = new Bevel_Panel(Panel_Tools_);
    Panel_Colors_->setObjectName(QStringLiteral("Panel_Colors"));
    Panel_Colors_->setText(QStringLiteral("Color"));
    Panel_Colors_->setFont(Swatch_Font());

    Memo1_ = new Report_Area(client);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setAccessibleName(QStringLiteral("Report"));
    Memo1_->setAccessibleDescription(To_QString(model::kReport_Description));
    Memo1_->setFont(Report_Font());
    Memo1_->setReadOnly(true);
    // Selectable by keyboard too, so the caret shows; the shortcuts still come first.
    Memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setTabChangesFocus(false);
    Memo1_->setUndoRedoEnabled(false);
    // Sunken, two pixels: dark above and left, light below and right.
    Memo1_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Room for the widest line, 69 characters of 11 pixels with the last one's
    // ink: a one-pixel margin, as in a native edit control, and a slim bar.
    Memo1_->document()->setDocumentMargin(1);
    Memo1_->verticalScrollBar()->setStyle(&Report_Scroll_Bar_Style::Instance());

    column->addWidget(bit_row_);
    column->addWidget(Panel_Tools_);
    column->addWidget(Memo1_, 1);
    setCentralWidget(client);
    announcer_ = new Word_Announcer(client);

    Build_Tool_Buttons();
    Build_Menus();
    connect(Panel_Tools_, &Bevel_Panel::Resized, this, &TForm_Main_Vantrel::Panel_ToolsResize);
    qApp->installEventFilter(new Keyboard_Filter(Memo1_, this));

    // Last: every text shown in the window has a font of its own, and the
    // report would otherwise be laid out once in this font, loading it for nothing.
    setFont(Window_Font());
    setFixedSize(bit_row_->width(), kWindow_Height);
    Memo1_->setFocus();
}

TForm_Main_Vantrel::~TForm_Main_Vantrel() = default;

void TForm_Main_Vantrel::Build_Tool_Buttons() {
    for (const model::Tool_Button_Row& row : model::Tool_Button_Rows()) {
        const Command& command = Command_Of(row.command);
        auto* button = new QToolButton(Panel_Tools_);
        button->setObjectName(To_QString(row.object_name));
        button->setGeometry(row.left, row.top, row.width, model::kTool_Button_Height);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(Button_Font_Of(row));
        button->setText(To_QString(model::Shown_Button_Caption(row)));
        button->setToolTip(From_Windows1252(row.hint));
        connect(button, &QToolButton::clicked, this, [this, &command] { Run_Command(command); });
    }
}

void TForm_Main_Vantrel::Build_Menus() {
    std::map<std::string_view, QMenu*> menus;
    for (const model::Menu_Row& row : model::Menu_Rows()) {
        QMenu* parent_menu = row.parent.empty() ? nullptr : menus.at(row.parent);
        const std::string caption = model::Shown_Caption(row);
        if (row.Is_Menu()) {
            QMenu* menu = parent_menu != nullptr ? parent_menu->addMenu(To_QString(caption))
                                                 : menuBar()->addMenu(To_QString(caption));
            menu->setObjectName(To_QString(row.object_name));
            menu->setStyle(&Plain_Check_Style::Instance());
            menu->menuAction()->setObjectName(To_QString(row.object_name));
            menu->menuAction()->setVisible(row.visible);
            menus[row.object_name] = menu;
            continue;
        }
        if (row.Is_Separator()) {
            parent_menu->addSeparator()->setObjectName(To_QString(row.object_name));
            continue;
        }
        auto* action = new QAction(this);
        action->setObjectName(To_QString(row.object_name));
        QString text = To_QString(caption);
        if (!row.shortcut.Is_None()) {
            QList<QKeySequence> keys{Key_Sequence(row.shortcut)};
            if (!row.second_shortcut.Is_None()) keys.append(Key_Sequence(row.second_shortcut));
            action->setShortcuts(keys);
            // A tab in the text makes the menu show our shortcut text instead of Qt's.
            text += QLatin1Char('\t') + To_QString(model::Key_Text(row.shortcut));
        }
        action->setText(text);
        action->setCheckable(row.Is_Checkable());
        action->setChecked(row.checked);
        action->setData(row.tag);
        parent_menu->addAction(action);
        // Shortcuts of items in a hidden menu act only when the window holds them too.
        if (!parent_menu->menuAction()->isVisible()) addAction(action);
        Connect_Item(action, row.target);
    }
    Undo1_ = Menu_Item("Undo1");
    Redo1_ = Menu_Item("Redo1");
    Update_History_Items();
}

// Commands are held by reference: the command table lives for the whole run.
void TForm_Main_Vantrel::Connect_Item(QAction* action, const model::Item_Target& target) {
    if (const auto* id = std::get_if<Command_Id>(&target)) {
        const Command& command = Command_Of(*id);
        connect(action, &QAction::triggered, this, [this, &command] { Run_Command(command); });
    } else if (const auto* scheme = std::get_if<Colour_Scheme>(&target)) {
        colour_scheme_items_.emplace_back(action, *scheme);
        connect(action, &QAction::triggered, this,
                [this, scheme = *scheme] { Show_Colour_Scheme(scheme); });
    } else if (const auto* window_action = std::get_if<model::Window_Action>(&target)) {
        connect(action, &QAction::triggered, this,
                [this, window_action = *window_action] { Run_Window_Action(window_action); });
    }
}

void TForm_Main_Vantrel::Update_All() {
    const Bit_Strip strip(*bit_row_);
    const Report report = Build_Report(strip);

    QPalette swatch = Panel_Colors_->palette();
    swatch.setColor(QPalette::Window,
                    QColor(report.swatch.red, report.swatch.green, report.swatch.blue));
    swatch.setColor(QPalette::WindowText, report.swatch.white_text ? Qt::white : Qt::black);
    Panel_Colors_->setPalette(swatch);
    Panel_Colors_->setAccessibleDescription(swatch.color(QPalette::Window).name().toUpper());

    QString text;
    text.reserve(12 * 68);
    QString single_value;
    for (int i = 0; i < report.line_count; ++i) {
        const qsizetype start = text.size();
        Append_From_Windows1252(text, report.Line(i));
        if (report.Line(i).starts_with(kSingle_Line_Caption)) {
            single_value = text.mid(start + kReport_Value_Column);
        }
        text += QLatin1Char('\n');
    }
    Memo1_->setPlainText(text);
    QTextCursor caret = Memo1_->textCursor();
    caret.setPosition(0);
    Memo1_->setTextCursor(caret);
    Memo1_->verticalScrollBar()->setValue(0);
    Memo1_->horizontalScrollBar()->setValue(0);
    Refresh_Details();
    Refresh_Steps();
    // The word at start-up is no change to tell.
    if (shown_once_) announcer_->Announce(Word_Announcement(strip.Get_Integer(), single_value));
    shown_once_ = true;
}

void TForm_Main_Vantrel::Show_Error(std::string_view reason) {
    QString text = From_Windows1252(Error_Box_Text(reason));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, To_QString(model::kApplication_Title), text,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm_Main_Vantrel::Run_Command(const Command& command) {
    if (!state_->Run(command).failed) {
        Show_Changed_Word();
        return;
    }
    // The word stays, but the details show the failed command.
    Refresh_Details();
    Refresh_Steps();
    Show_Error(command.reason);
}

void TForm_Main_Vantrel::Show_Colour_Scheme(Colour_Scheme scheme) {
    for (const auto& [item, item_scheme] : colour_scheme_items_)
        item->setChecked(item_scheme == scheme);
    bit_row_->Show_Colour_Scheme(scheme);
}

void TForm_Main_Vantrel::Panel_ToolsResize() {
    // The swatch fills the tool panel's inner area right of the last button column.
    const QToolButton* last_column = Tool_Button("SpeedButton_Float_Divide2");
    const int buttons_right = last_column->x() + last_column->width();
    const int width = Panel_Tools_->width() - buttons_right - Bevel_Panel::kBevel_Width;
    Panel_Colors_->setGeometry(buttons_right, kSwatch_Top, width, kSwatch_Height);
}

QLabel* TForm_Main_Vantrel::Panel_Colors() const {
    return Panel_Colors_;
}
QWidget* TForm_Main_Vantrel::Panel_Tools() const {
    return Panel_Tools_;
}

QList<QAction*> TForm_Main_Vantrel::Colour_Scheme_Items() const {
    QList<QAction*> items;
    for (const auto& [item, scheme] : colour_scheme_items_) items.append(item);
    return items;
}

QAction* TForm_Main_Vantrel::Menu_Item(std::string_view object_name) const {
    return findChild<QAction*>(To_QString(object_name));
}

QToolButton* TForm_Main_Vantrel::Tool_Button(std::string_view object_name) const {
    return Panel_Tools_->findChild<QToolButton*>(To_QString(object_name));
}

void TForm_Main_Vantrel::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (event->spontaneous()) return;  // a restore from minimised is no new show
    if (!placed_) {
        placed_ = true;
        Place_On_Screen();
    }
    Update_All();
}

void TForm_Main_Vantrel::Place_On_Screen() {
    // Called before the window is mapped: the window manager is asked for the
    // frame it will draw, so the first frame shown has the final size and place.
    QWindow* handle = windowHandle();
    if (handle == nullptr) return;
    expected_frame_ = Expected_Frame_Margins(*handle);
    const QMargins frame = Frame_Margins();
    setFixedSize(width(), kWindow_Height - frame.top() - frame.bottom());
    const QScreen* display = screen();
    if (display == nullptr) return;
    QRect outer(0, 0, width() + frame.left() + frame.right(), kWindow_Height);
    outer.moveCenter(display->availableGeometry().center());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

QMargins TForm_Main_Vantrel::Frame_Margins() const {
    const QWindow* handle = windowHandle();
    const QMargins reported = handle != nullptr ? handle->frameMargins() : QMargins();
    // Until the window manager has framed the window, Qt reports no frame.
    return reported.isNull() && expected_frame_ ? *expected_frame_ : reported;
}

void TForm_Main_Vantrel::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager that did not say its frame in advance shows it now.
    Fit_Outer_Height();
}

void TForm_Main_Vantrel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) Read_Decimal_Separator();
}

void TForm_Main_Vantrel::Fit_Outer_Height() {
    if (windowHandle() == nullptr) return;
    const QMargins frame = Frame_Margins();
    const int inner = kWindow_Height - frame.top() - frame.bottom();
    if (height() != inner) setFixedSize(width(), inner);
}

}  // namespace vantrel::ui
