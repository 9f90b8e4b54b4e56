#include "ui/enter_value_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/typed_value.h"
#include "core/value_preview.h"

namespace vantrel::ui {

Enter_Value_Dialog::Enter_Value_Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Enter_Value_Dialog"));
    setWindowTitle(QStringLiteral("Enter Value"));
    setModal(true);

    auto* prompt = new QLabel(
        QStringLiteral(
            "&Value: 0.1, -2.5e-3, inf, 42, -1, 0x3DCCCCCD, 0b101, 0x1.99999ap-4 or 'AB'"),
        this);
    value_box_ = new QLineEdit(this);
    value_box_->setObjectName(QStringLiteral("Value_Box"));
    value_box_->setAccessibleName(QStringLiteral("Value"));
    prompt->setBuddy(value_box_);

    preview_label_ = new QLabel(this);
    preview_label_->setObjectName(QStringLiteral("Preview"));
    preview_label_->setAccessibleName(QStringLiteral("Preview"));
    preview_label_->setWordWrap(true);
    preview_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    preview_label_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    preview_label_->setMinimumWidth(520);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(value_box_, &QLineEdit::textChanged, this, &Enter_Value_Dialog::Preview);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(value_box_);
    column->addWidget(preview_label_);
    column->addWidget(buttons);
    Preview(QString());
    value_box_->setFocus();
}

void Enter_Value_Dialog::Preview(const QString& text) {
    const Typed_Value value = Parse_Typed_Value(text.toStdString());
    QStringList lines;
    for (const std::string& line : Value_Preview(value)) lines << QString::fromStdString(line);
    preview_label_->setText(lines.join(QLatin1Char('\n')));
    // Read out with the box itself, where the focus stays.
    value_box_->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    ok_button_->setEnabled(value.ok);
    if (value.ok) word_ = value.word;
}

}  // namespace vantrel::ui
