#include "ui/details_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QLayout>
#include <QListWidget>

#include "core/word_details.h"
#include "model/window_texts.h"
#include "ui/hanging_line_delegate.h"
#include "ui/side_window_layout.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

QStringList Details_Window_Lines(std::uint32_t word, const std::string& last_line) {
    QStringList lines;
    for (const std::string& line : Details_Lines(Details_Of(word))) {
        lines << QString::fromStdString(line);
    }
    lines << QString::fromStdString(last_line);
    return lines;
}

namespace {

// Where a details line's value starts: continuation rows of a long value start there too.
constexpr int kValue_Column = 25;
constexpr int kInitial_Width = 760;

// As tall as its lines, wrapped at its width, so the window opens showing them all.
class Details_List : public QListWidget {
  public:
    using QListWidget::QListWidget;

    QSize sizeHint() const override {
        int height = 2 * frameWidth();
        for (int row = 0; row < count(); ++row) height += sizeHintForRow(row);
        return {QListWidget::sizeHint().width(), height};
    }
};

QString Lines_Text(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

Details_Window::Details_Window(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Details_Window"));
    setWindowTitle(From_Utf8(model::kDetails_Caption));

    lines_ = new Details_List(this);
    lines_->setObjectName(QStringLiteral("Details_Lines"));
    lines_->setAccessibleName(QStringLiteral("Details"));
    lines_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lines_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lines_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Long values wrap inside the list, which is never scrolled sideways.
    lines_->setItemDelegate(new Hanging_Line_Delegate(lines_, kValue_Column));
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setResizeMode(QListView::Adjust);
    lines_->setUniformItemSizes(false);

    auto* copy = new QAction(QStringLiteral("&Copy"), lines_);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &Details_Window::Copy_Selected);
    lines_->addAction(copy);
    auto* copy_all = new QAction(QStringLiteral("Copy &All"), lines_);
    connect(copy_all, &QAction::triggered, this, &Details_Window::Copy_All);
    lines_->addAction(copy_all);

    Lay_Out_Side_Window(*this, *lines_, [this] { Copy_All(); });
    resize(kInitial_Width, 300);
}

void Details_Window::Show_Word(std::uint32_t word, const std::string& last_line) {
    const QStringList lines = Details_Window_Lines(word, last_line);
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
    if (!texts.isEmpty()) QApplication::clipboard()->setText(Lines_Text(texts));
}

void Details_Window::Copy_All() const {
    QStringList texts;
    for (int i = 0; i < lines_->count(); ++i) texts << lines_->item(i)->text();
    // As the report's Copy: every line ends in CR LF, the last one too.
    QApplication::clipboard()->setText(Lines_Text(texts) + QStringLiteral("\r\n"));
}

QSize Details_Window::Opening_Size() {
    resize(kInitial_Width, height());
    layout()->activate();
    // The rows' heights at this width, not at the width the layout last saw.
    lines_->updateGeometry();
    layout()->activate();
    return {kInitial_Width, layout()->totalSizeHint().height()};
}

}  // namespace vantrel::ui
