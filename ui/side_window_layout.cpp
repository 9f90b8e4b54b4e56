/*
 * Makes the buttons and the Esc action as children of the window, which owns them, then stacks the
 * content over a right-aligned button row.
 */
#include "ui/side_window_layout.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel::ui {

void Lay_Out_Side_Window(QWidget& window, QWidget& content, std::function<void()> copy_all) {
    auto* copy_all_button = new QPushButton(QStringLiteral("Copy &All"), &window);
    copy_all_button->setObjectName(QStringLiteral("Copy_All"));
    QObject::connect(copy_all_button, &QPushButton::clicked, &window, std::move(copy_all));
    auto* close_button = new QPushButton(QStringLiteral("Close"), &window);
    QObject::connect(close_button, &QPushButton::clicked, &window, &QWidget::close);
    // A shortcut of window context closes the window wherever the focus is inside it, the content
    // included.
    auto* escape = new QAction(&window);
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(escape, &QAction::triggered, &window, &QWidget::close);
    window.addAction(escape);

    // Has no parent until addLayout below hands it to the column.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_all_button);
    buttons->addWidget(close_button);
    auto* column = new QVBoxLayout(&window);
    column->addWidget(&content);
    column->addLayout(buttons);
}

}  // namespace vantrel::ui
