#include "ui/details_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/word_details.h"

namespace vantrel::ui {

QStringList Details_Window_Lines(std::uint32_t word, const Command_Trace* last) {
    QStringList lines;
    for (const std::string& line : Details_Lines(Details_Of(word))) {
        lines << QString::fromStdString(line);
    }
    lines << QString::fromStdString(Last_Command_Line(last));
    return lines;
}

Details_Window::Details_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Details_Window"));
    setWindowTitle(QStringLiteral("Details"));

    lines_ = new QListWidget(this);
    lines_->setObjectName(QStringLiteral("Details_Lines"));
    lines_->setAccessibleName(QStringLiteral("Details"));
    lines_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lines_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* copy = new QAction(QStringLiteral("&Copy"), lines_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &Details_Window::Copy_Selected);
    lines_->addAction(copy);
    auto* copy_all = new QAction(QStringLiteral("Copy &All"), lines_);
    connect(copy_all, &QAction::triggered, this, &Details_Window::Copy_All);
    lines_->addAction(copy_all);

    auto* copy_all_button = new QPushButton(QStringLiteral("Copy &All"), this);
    copy_all_button->setObjectName(QStringLiteral("Copy_All"));
    connect(copy_all_button, &QPushButton::clicked, this, &Details_Window::Copy_All);
    auto* close_button = new QPushButton(QStringLiteral("Close"), this);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_all_button);
    buttons->addWidget(close_button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lines_);
    column->addLayout(buttons);
    resize(760, 300);
}

void Details_Window::Show_Word(std::uint32_t word, const Command_Trace* last) {
    const QStringList lines = Details_Window_Lines(word, last);
    // Keep the selection where it was: only the texts change.
    while (lines_->count() > lines.size()) delete lines_->takeItem(lines_->count() - 1);
    for (int i = 0; i < lines.size(); ++i) {
        if (i < lines_->count()) {
            lines_->item(i)->setText(lines[i]);
        } else {
            lines_->addItem(lines[i]);
        }
    }
}

void Details_Window::Copy_Selected() const {
    QStringList texts;
    for (int i = 0; i < lines_->count(); ++i) {
        if (lines_->item(i)->isSelected()) texts << lines_->item(i)->text();
    }
    if (texts.isEmpty() && lines_->currentItem() != nullptr) texts << lines_->currentItem()->text();
    if (!texts.isEmpty()) QApplication::clipboard()->setText(texts.join(QLatin1Char('\n')));
}

void Details_Window::Copy_All() const {
    QStringList texts;
    for (int i = 0; i < lines_->count(); ++i) texts << lines_->item(i)->text();
    QApplication::clipboard()->setText(texts.join(QLatin1Char('\n')));
}

}  // namespace vantrel::ui
