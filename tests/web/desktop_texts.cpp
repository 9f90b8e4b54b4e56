// Prints, as one JSON object, the texts the desktop's real widgets show: the
// window title, the menus in menu order (object name, menu, caption with its
// "&" mnemonic, shortcut text), the tool buttons' captions and hints, the
// report area's accessible description, the
// About box, the Enter Value prompt and the Details window. The page's texts
// are compared with these (desktop_texts.test.mjs). Run it offscreen.
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>

#include "ui/about_box.h"
#include "ui/bevel_panel.h"
#include "ui/details_window.h"
#include "ui/enter_value_dialog.h"
#include "ui/main_window.h"

namespace {

using namespace vantrel::ui;

// Each visible entry of `menu` and of its submenus, depth first: [name, menu, caption, shortcut];
// a separator's caption is "-".
void Add_Menu_Rows(const QString& parent, const QList<QAction*>& actions, QJsonArray& rows) {
    for (const QAction* action : actions) {
        if (!action->isVisible()) continue;
        if (action->isSeparator()) {
            rows.append(QJsonArray{action->objectName(), parent, QStringLiteral("-"), QString()});
            continue;
        }
        const QStringList text = action->text().split(QLatin1Char('\t'));
        rows.append(QJsonArray{action->objectName(), parent, text[0], text.value(1)});
        if (action->menu() != nullptr) {
            Add_Menu_Rows(action->objectName(), action->menu()->actions(), rows);
        }
    }
}

QJsonArray Button_Texts(const QWidget& parent) {
    QJsonArray texts;
    for (const QPushButton* button : parent.findChildren<QPushButton*>())
        texts.append(button->text());
    return texts;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QJsonObject texts;

    TForm_Main_Vantrel window;
    texts[QStringLiteral("window_title")] = window.windowTitle();
    QJsonArray menus;
    Add_Menu_Rows(QString(), window.menuBar()->actions(), menus);
    texts[QStringLiteral("menus")] = menus;
    QJsonArray buttons;
    for (const QToolButton* button : window.findChildren<QToolButton*>()) {
        if (!button->objectName().startsWith(QLatin1String("SpeedButton_"))) continue;
        buttons.append(QJsonArray{button->objectName(), button->text(), button->toolTip()});
    }
    texts[QStringLiteral("tool_buttons")] = buttons;
    texts[QStringLiteral("swatch")] =
        window.findChild<Bevel_Panel*>(QStringLiteral("Panel_Colors"))->text();
    texts[QStringLiteral("report_description")] = window.Memo1()->accessibleDescription();

    TForm_About about(&window);
    texts[QStringLiteral("about")] = QJsonObject{
        {QStringLiteral("title"), about.windowTitle()},
        {QStringLiteral("help"), about.Memo1->toPlainText()},
        {QStringLiteral("ok"), about.BitBtn1->text()},
    };

    Enter_Value_Dialog enter_value(&window);
    QString prompt;
    for (const QLabel* label : enter_value.findChildren<QLabel*>()) {
        if (label->buddy() == enter_value.Value_Box()) prompt = label->text();
    }
    texts[QStringLiteral("enter_value")] = QJsonObject{
        {QStringLiteral("title"), enter_value.windowTitle()},
        {QStringLiteral("prompt"), prompt},
        {QStringLiteral("value_name"), enter_value.Value_Box()->accessibleName()},
    };

    Details_Window details(&window);
    texts[QStringLiteral("details")] = QJsonObject{
        {QStringLiteral("title"), details.windowTitle()},
        {QStringLiteral("lines_name"), details.Lines()->accessibleName()},
        {QStringLiteral("buttons"), Button_Texts(details)},
    };

    const QByteArray json = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}
