/*
 * Builds the prompt, the number box, an empty reason line and the buttons, then checks the number
 * each time OK is pressed. The text goes through Read_Bit_Number, which gives a bit or a reason;
 * accept() either stores the bit and closes, or shows the reason and returns to the box.
 */
#include "ui/toggle_bit_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/window_texts.h"
#include "ops/bit_number.h"
#include "ui/dialog_fit.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

Toggle_Bit_Dialog::Toggle_Bit_Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Toggle_Bit_Dialog"));
    setWindowTitle(From_Utf8(model::kToggle_Bit_Caption));
    setModal(true);

    auto* prompt = new QLabel(From_Utf8(model::kToggle_Bit_Prompt), this);
    number_box_ = new QLineEdit(this);
    number_box_->setObjectName(QStringLiteral("Bit_Number"));
    number_box_->setMaxLength(16);
    prompt->setBuddy(number_box_);
    number_box_->setAccessibleName(QStringLiteral("Bit number"));

    reason_label_ = new QLabel(this);
    reason_label_->setObjectName(QStringLiteral("Reason"));
    reason_label_->setAccessibleName(QStringLiteral("Reason"));
    // A long reason wraps, so the height must be fitted again whenever the text changes.
    reason_label_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &Toggle_Bit_Dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(number_box_);
    column->addWidget(reason_label_);
    column->addWidget(buttons);
    // Width first, since the height a wrapping label needs depends on it.
    Fix_Width(*this);
    Fit_Height(*this);
    number_box_->setFocus();
}

void Toggle_Bit_Dialog::accept() {
    const Bit_Number_Reading reading = Read_Bit_Number(number_box_->text().toStdString());
    if (!reading.bit) {
        const QString reason = QString::fromStdString(reading.reason);
        reason_label_->setText(reason);
        Fit_Height(*this);
        // Read out with the box itself, where the focus stays.
        number_box_->setAccessibleDescription(reason);
        // With the refused text selected, the next key typed replaces it.
        number_box_->selectAll();
        number_box_->setFocus();
        return;
    }
    // Stored before the base class ends exec(), so the caller can read it at once. A cancelled
    // first run leaves it at -1.
    bit_ = *reading.bit;
    QDialog::accept();
}

}  // namespace vantrel::ui
