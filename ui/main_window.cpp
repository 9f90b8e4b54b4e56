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
#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/bit_strip.h"
#include "core/decimal_separator.h"
#include "core/report.h"
#include "ui/app_icon.h"
#include "ui/bevel_panel.h"
#include "ui/bit_label.h"
#include "ui/colour_schemes.h"
#include "ui/fonts.h"
#include "ui/keyboard_filter.h"
#include "ui/menu_table.h"
#include "ui/menu_texts.h"
#include "ui/tool_button_table.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

namespace {

constexpr int kTools_Height = 64;
constexpr int kSwatch_Top = 2;
constexpr int kSwatch_Height = 60;

QString To_QString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The handlers that are window methods rather than commands of the table.
struct Window_Handler {
    std::string_view name;
    void (TForm_Main_Vantrel::*method)();
};

constexpr Window_Handler kWindow_Handlers[] = {
    {"SaveAs1Click", &TForm_Main_Vantrel::SaveAs1Click},
    {"Copy1Click", &TForm_Main_Vantrel::Copy1Click},
    {"Exit1Click", &TForm_Main_Vantrel::Exit1Click},
    {"About1Click", &TForm_Main_Vantrel::About1Click},
    {"ColorasInteger1Click", &TForm_Main_Vantrel::ColorasInteger1Click},
    {"ColorasFloatingPoint1Click", &TForm_Main_Vantrel::ColorasFloatingPoint1Click},
    {"ColorasBytes1Click", &TForm_Main_Vantrel::ColorasBytes1Click},
    {"ColorasHexadecimal1Click", &TForm_Main_Vantrel::ColorasHexadecimal1Click},
    {"ColorasIRGB1Click", &TForm_Main_Vantrel::ColorasIRGB1Click},
};

constexpr std::string_view kColor_Scheme_Names[5] = {"ColorasInteger1", "ColorasFloatingPoint1",
                                                     "ColorasBytes1", "ColorasHexadecimal1",
                                                     "ColorasIRGB1"};

// A caption declared for the Symbol font, as the Greek letter it draws.
QString Button_Caption(const Tool_Button_Row& row) {
    if (row.font == Button_Font::Symbol) {
        if (row.caption == "f") return QString(QChar(0x03C6));  // phi
        if (row.caption == "p") return QString(QChar(0x03C0));  // pi
    }
    return From_Windows1252(row.caption);
}

QFont Button_Font_Of(const Tool_Button_Row& row) {
    return Pixel_Font("Arial", kTool_Font_Pixels, true, row.font == Button_Font::Arial_Italic);
}

}  // namespace

TForm_Main_Vantrel::TForm_Main_Vantrel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form_Main_Vantrel"));
    setWindowTitle(QString::fromUtf8(kWindow_Caption));
    // Close and minimise only: the size is fixed, so no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(Vantrel_Icon_Image())));
    setFont(Window_Font());
    // The menu bar keeps the desktop's menu font, not the window's.
    menuBar()->setFont(QApplication::font(menuBar()));

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel_Top_ = new Bevel_Panel(client);
    Panel_Top_->setObjectName(QStringLiteral("Panel_Top"));
    Panel_Tools_ = new Bevel_Panel(client);
    Panel_Tools_->setObjectName(QStringLiteral("Panel_Tools"));
    Panel_Tools_->setFixedHeight(kTools_Height);
    Panel_Colors_ = new Bevel_Panel(Panel_Tools_);
    Panel_Colors_->setObjectName(QStringLiteral("Panel_Colors"));
    Panel_Colors_->setText(QStringLiteral("Color"));
    Panel_Colors_->setFont(Swatch_Font());

    Memo1_ = new QPlainTextEdit(client);
    Memo1_->setObjectName(QStringLiteral("Memo1"));
    Memo1_->setFont(Report_Font());
    Memo1_->setReadOnly(true);
    // Selectable by keyboard too, so the caret shows; the shortcuts still come first.
    Memo1_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1_->setTabChangesFocus(false);
    Memo1_->setUndoRedoEnabled(false);

    column->addWidget(Panel_Top_);
    column->addWidget(Panel_Tools_);
    column->addWidget(Memo1_, 1);
    setCentralWidget(client);

    Build_Tool_Buttons();
    Build_Menus();
    connect(Panel_Tools_, &Bevel_Panel::resized, this, &TForm_Main_Vantrel::Panel_ToolsResize);
    qApp->installEventFilter(new Keyboard_Filter(Memo1_, this));

    FormCreate();
    Memo1_->setFocus();
}

TForm_Main_Vantrel::~TForm_Main_Vantrel() = default;

void TForm_Main_Vantrel::FormCreate() {
    // Gray, as the "Color as Integer" scheme checked at start gives.
    QPalette cell_colours;
    cell_colours.setColor(QPalette::WindowText, Qt::black);
    int x = 2;
    for (int n = 31; n >= 0; --n) {
        auto* cell = new Bit_Label(Panel_Top_);
        Bit_Labels_[n] = cell;
        cell->setObjectName(QStringLiteral("Bit_Label_%1").arg(n));
        cell->setFont(Bit_Cell_Font());
        cell_colours.setColor(QPalette::Window, Scheme_Colour(Colour_Scheme::Integer, n));
        cell->setPalette(cell_colours);
        cell->setAutoFillBackground(true);
        cell->setText(QStringLiteral("0"));
        cell->adjustSize();
        cell->move(x, 2);
        connect(cell, &Bit_Label::clicked, this, &TForm_Main_Vantrel::LabelBitClick);
        cell->setToolTip(QStringLiteral("Bit %1").arg(n));
        x += cell->width();
    }
    Panel_Top_->setFixedHeight(Bit_Labels_[0]->height() + 4);
    setFixedSize(x + 2, kWindow_Height);
}

void TForm_Main_Vantrel::Build_Tool_Buttons() {
    for (const Tool_Button_Row& row : Tool_Button_Rows()) {
        const Command* command = Find_Command(row.handler);
        if (command == nullptr)
            throw std::logic_error("no command for button handler " + std::string(row.handler));
        auto* button = new QToolButton(Panel_Tools_);
        button->setObjectName(To_QString(row.object_name));
        button->setGeometry(row.left, row.top, row.width, kTool_Button_Height);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(Button_Font_Of(row));
        button->setText(Button_Caption(row));
        button->setToolTip(From_Windows1252(row.hint));
        connect(button, &QToolButton::clicked, this, [this, command] { Run_Command(*command); });
    }
}

void TForm_Main_Vantrel::Build_Menus() {
    std::map<std::string_view, QMenu*> menus;
    for (const Menu_Row& row : Menu_Rows()) {
        QMenu* parent_menu = row.parent.empty() ? nullptr : menus.at(row.parent);
        const QString caption = Menu_Caption(row.caption, row.mnemonic);
        if (row.Is_Menu()) {
            QMenu* menu = parent_menu != nullptr ? parent_menu->addMenu(caption)
                                                 : menuBar()->addMenu(caption);
            menu->setObjectName(To_QString(row.object_name));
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
        QString text = caption;
        if (row.shortcut.key() != Qt::Key_unknown) {
            action->setShortcut(QKeySequence(row.shortcut));
            // A tab in the text makes the menu show our shortcut text instead of Qt's.
            text += QLatin1Char('\t') + Shortcut_Text(row.shortcut);
        }
        action->setText(text);
        action->setCheckable(row.checkable);
        action->setChecked(row.checked);
        action->setData(row.tag);
        parent_menu->addAction(action);
        // Shortcuts of items in a hidden menu act only when the window holds them too.
        if (!parent_menu->menuAction()->isVisible()) addAction(action);
        Connect_Handler(action, row.handler);
    }
    for (int i = 0; i < 5; ++i) Color_Scheme_Items_[i] = Menu_Item(kColor_Scheme_Names[i]);
}

void TForm_Main_Vantrel::Connect_Handler(QAction* action, std::string_view handler) {
    if (handler == "Times10PlusDigit") {
        connect(action, &QAction::triggered, this, [this, action] { Times10PlusDigit(action); });
        return;
    }
    for (const Window_Handler& window_handler : kWindow_Handlers) {
        if (window_handler.name == handler) {
            connect(action, &QAction::triggered, this,
                    [this, method = window_handler.method] { (this->*method)(); });
            return;
        }
    }
    const Command* command = Find_Command(handler);
    if (command == nullptr) throw std::logic_error("no handler named " + std::string(handler));
    connect(action, &QAction::triggered, this, [this, command] { Run_Command(*command); });
}

std::string TForm_Main_Vantrel::Caption(int n) const {
    return Bit_Labels_[n]->text().toStdString();
}

void TForm_Main_Vantrel::Set_Caption(int n, std::string_view text) {
    Bit_Labels_[n]->setText(To_QString(text));
}

void TForm_Main_Vantrel::Update_All() {
    const Bit_Strip strip(*this);
    const Report report = Build_Report(strip);

    QPalette swatch = Panel_Colors_->palette();
    swatch.setColor(QPalette::Window,
                    QColor(report.swatch.red, report.swatch.green, report.swatch.blue));
    swatch.setColor(QPalette::WindowText, report.swatch.white_text ? Qt::white : Qt::black);
    Panel_Colors_->setPalette(swatch);

    QString text;
    text.reserve(12 * 68);
    for (int i = 0; i < report.line_count; ++i) {
        Append_From_Windows1252(text, report.Line(i));
        text += QLatin1Char('\n');
    }
    Memo1_->setPlainText(text);
    QTextCursor caret = Memo1_->textCursor();
    caret.setPosition(0);
    Memo1_->setTextCursor(caret);
    Memo1_->verticalScrollBar()->setValue(0);
    Memo1_->horizontalScrollBar()->setValue(0);
}

void TForm_Main_Vantrel::Show_Error(std::string_view reason) {
    QString text = From_Windows1252(Error_Box_Text(reason));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kApplication_Title), text,
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TForm_Main_Vantrel::Run_Command(const Command& command) {
    Bit_Strip strip(*this);
    if (command.run(strip))
        Update_All();
    else
        Show_Error(command.reason);
}

void TForm_Main_Vantrel::LabelBitClick(QLabel* cell) {
    const auto found = std::find(Bit_Labels_.begin(), Bit_Labels_.end(), cell);
    if (found == Bit_Labels_.end()) return;
    Bit_Strip(*this).Toggle_Bit(static_cast<int>(found - Bit_Labels_.begin()));
    Update_All();
}

void TForm_Main_Vantrel::Panel_ToolsResize() {
    // The swatch fills the tool panel's inner area right of the last button column.
    const QToolButton* last_column = Tool_Button("SpeedButton_Float_Divide2");
    const int buttons_right = last_column->x() + last_column->width();
    const int width = Panel_Tools_->width() - buttons_right - Bevel_Panel::kBevel_Width;
    Panel_Colors_->setGeometry(buttons_right, kSwatch_Top, width, kSwatch_Height);
}

void TForm_Main_Vantrel::Times10PlusDigit(QAction* sender) {
    Run_Command(Digit_Command(sender->data().toInt()));
}

QLabel* TForm_Main_Vantrel::Panel_Colors() const {
    return Panel_Colors_;
}
QWidget* TForm_Main_Vantrel::Panel_Top() const {
    return Panel_Top_;
}
QWidget* TForm_Main_Vantrel::Panel_Tools() const {
    return Panel_Tools_;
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
    Fit_Outer_Height();
    if (!centred_) {
        centred_ = true;
        if (const QScreen* display = screen()) {
            const QRect outer = frameGeometry();
            move(display->availableGeometry().center() -
                 QPoint(outer.width() / 2, outer.height() / 2));
        }
    }
    Update_All();
}

void TForm_Main_Vantrel::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // A window manager reports its frame only once it has framed the window.
    Fit_Outer_Height();
}

void TForm_Main_Vantrel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) Read_Decimal_Separator();
}

void TForm_Main_Vantrel::Fit_Outer_Height() {
    const QWindow* handle = windowHandle();
    if (handle == nullptr) return;
    const QMargins frame = handle->frameMargins();
    const int inner = kWindow_Height - frame.top() - frame.bottom();
    if (height() != inner) setFixedSize(width(), inner);
}

}  // namespace vantrel::ui
