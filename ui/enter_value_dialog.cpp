/*
 * Builds the dialog and parses the text again on each edit. Show_Preview is where the state
 * changes: it stores the parsed value and derives the preview, the accessible description and the
 * OK button's state from it, so they agree with each other. The constructor calls it once itself,
 * because textChanged reports only later edits.
 */
#include "ui/enter_value_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/decimal_separator.h"
#include "core/typed_value.h"
#include "core/value_preview.h"
#include "model/window_texts.h"
#include "ui/dialog_fit.h"
#include "ui/windows1252_qstring.h"
#include "ui/wrapped_lines.h"

namespace vantrel::ui {

// CustomizeWindowHint drops the default title bar hints, leaving the title and the close button
// that are asked for.
Enter_Value_Dialog::Enter_Value_Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Enter_Value_Dialog"));
    setWindowTitle(From_Utf8(model::kEnter_Value_Caption));
    setModal(true);

    auto* prompt = new QLabel(From_Utf8(model::kEnter_Value_Prompt), this);
    value_box_ = new QLineEdit(this);
    value_box_->setObjectName(QStringLiteral("Value_Box"));
    value_box_->setAccessibleName(QStringLiteral("Value"));
    prompt->setBuddy(value_box_);

    preview_ = new Wrapped_Lines(this);
    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setAccessibleName(QStringLiteral("Preview"));
    preview_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The five lines of a float's preview: the dialog grows only for longer ones.
    preview_->Set_Minimum_Lines(5);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_button_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(value_box_, &QLineEdit::textChanged, this, &Enter_Value_Dialog::Show_Preview);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(value_box_);
    column->addWidget(preview_);
    column->addWidget(buttons);
    // The order matters: the layout is complete here, and Show_Preview then fits the height to the
    // width fixed by this call.
    Fix_Width(*this);
    Show_Preview(QString());
    value_box_->setFocus();
}

QString Enter_Value_Dialog::Preview_Text() const {
    return preview_->Lines().join(QLatin1Char('\n'));
}

// Replaces value_ for an invalid text too, so its word counts only when ok is true.
void Enter_Value_Dialog::Show_Preview(const QString& text) {
    // The report's decimal separator is taken as a point too: "3,14159274101257" as it shows.
    value_ = Parse_Typed_Value(text.toStdString(), {.decimal_separator = Decimal_Separator()});
    const Typed_Value& value = value_;
    QStringList lines;
    for (const std::string& line : Value_Preview(value)) lines << QString::fromStdString(line);
    preview_->Set_Lines(lines);
    // Must follow Set_Lines, or the height would be that of the previous preview.
    Fit_Height(*this);
    // Read out with the box itself, where the focus stays.
    value_box_->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    // Enter in the box presses the default button, which does nothing while disabled, so the key
    // cannot accept an invalid text either.
    ok_button_->setEnabled(value.ok);
}

}  // namespace vantrel::ui
