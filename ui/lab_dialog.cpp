/*
 * Builds a modal dialog that takes an operation and its operands for a fixed word x and recomputes
 * the result as the input changes. The constructor, Preset and the change signals of the three
 * input boxes all lead to Show_Preview, which evaluates the input, stores the parsed operands and
 * switches OK. Since OK is enabled only after a good evaluation, accepting the dialog leaves the
 * operands last previewed in y_ and z_.
 */
#include "ui/lab_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "model/lab_preview.h"
#include "model/window_texts.h"
#include "ui/dialog_fit.h"
#include "ui/windows1252_qstring.h"
#include "ui/wrapped_lines.h"

namespace vantrel::ui {

// One caption per operation, in the order of Lab_Operation.
static_assert(std::size(model::kOperate_Operations) ==
              static_cast<std::size_t>(Lab_Operation::Fused_Multiply_Add) + 1);

Lab_Dialog::Lab_Dialog(QWidget* parent, std::uint32_t x)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      x_(x) {
    setObjectName(QStringLiteral("Lab_Dialog"));
    setWindowTitle(From_Utf8(model::kOperate_Caption));
    setModal(true);

    auto* operation_prompt = new QLabel(From_Utf8(model::kOperate_Operation_Prompt), this);
    operation_box_ = new QComboBox(this);
    operation_box_->setObjectName(QStringLiteral("Operation_Box"));
    // Items go in by enum order, so an item's index is its Lab_Operation value; Operation and
    // Preset cast between the two.
    for (const std::string_view name : model::kOperate_Operations) {
        operation_box_->addItem(From_Utf8(name));
    }
    operation_prompt->setBuddy(operation_box_);
    auto* y_prompt = new QLabel(From_Utf8(model::kOperate_Y_Prompt), this);
    y_box_ = new QLineEdit(this);
    y_box_->setObjectName(QStringLiteral("Y_Box"));
    y_box_->setAccessibleName(QStringLiteral("y"));
    y_prompt->setBuddy(y_box_);
    z_prompt_ = new QLabel(From_Utf8(model::kOperate_Z_Prompt), this);
    z_box_ = new QLineEdit(this);
    z_box_->setObjectName(QStringLiteral("Z_Box"));
    z_box_->setAccessibleName(QStringLiteral("z"));
    z_prompt_->setBuddy(z_box_);

    preview_ = new Wrapped_Lines(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setAccessibleName(QStringLiteral("Preview"));
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The eight lines of a typed operand's preview: the dialog grows only for longer ones.
    preview_->Set_Minimum_Lines(8);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only after the items are in: the first addItem moves the current index from -1 to
    // 0, and Show_Preview would then read boxes not yet created.
    connect(operation_box_, &QComboBox::currentIndexChanged, this, &Lab_Dialog::Show_Preview);
    connect(y_box_, &QLineEdit::textChanged, this, &Lab_Dialog::Show_Preview);
    connect(z_box_, &QLineEdit::textChanged, this, &Lab_Dialog::Show_Preview);

    auto* column = new QVBoxLayout(this);
    column->addWidget(operation_prompt);
    column->addWidget(operation_box_);
    column->addWidget(y_prompt);
    column->addWidget(y_box_);
    column->addWidget(z_prompt_);
    column->addWidget(z_box_);
    column->addWidget(preview_);
    column->addWidget(buttons);
    Fix_Width(*this);
    // No signal has fired since the connections were made, so this call sets the first preview and
    // the state of z and OK.
    Show_Preview();
    y_box_->setFocus();
}

// A setter that changes its box already runs Show_Preview, at times on a mix of old and new input;
// the closing call settles the preview on all three values.
void Lab_Dialog::Preset(Lab_Operation operation, const QString& y, const QString& z) {
    operation_box_->setCurrentIndex(static_cast<int>(operation));
    y_box_->setText(y);
    z_box_->setText(z);
    Show_Preview();
}

Lab_Operation Lab_Dialog::Operation() const {
    return static_cast<Lab_Operation>(operation_box_->currentIndex());
}

QString Lab_Dialog::Preview_Text() const {
    return preview_->Lines().join(QLatin1Char('\n'));
}

void Lab_Dialog::Show_Preview() {
    // The count leaves out x: 2 means y and z are both needed, otherwise z is greyed out but keeps
    // its text.
    const bool fused = Lab_Operand_Count(Operation()) == 2;
    z_prompt_->setEnabled(fused);
    z_box_->setEnabled(fused);
    // The report's decimal separator is taken as a point too, as Enter Value takes it.
    const model::Lab_Preview preview =
        model::Preview_Lab(Operation(), x_, y_box_->text().toStdString(),
                           z_box_->text().toStdString(), Decimal_Separator());
    QStringList lines;
    // On failure y_ and z_ keep the values of the last good preview, which cannot be accepted
    // while OK is disabled below.
    if (preview.ok) {
        for (const std::string& line : preview.lines) lines << QString::fromStdString(line);
        y_ = preview.y;
        z_ = preview.z;
    } else {
        lines << QString::fromStdString(preview.error);
    }
    preview_->Set_Lines(lines);
    // Comes after Set_Lines, so that the height is fitted to the new text.
    Fit_Height(*this);
    // Read out with the box itself, where the focus stays.
    y_box_->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    ok_button_->setEnabled(preview.ok);
}

}  // namespace vantrel::ui
