/*
 * Builds the practice dialog and keeps its widgets in step with one Practice_Session. A change of
 * kind or level, or a call to Start, replaces that session, while Check and Next act on the
 * current one. Each route ends in Show_Session, which alone copies the session's texts into the
 * widgets. The constructor starts a first session as its last step, because the slots use the
 * session without testing for null.
 */
#include "ui/practice_window.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/window_texts.h"
#include "ui/windows1252_qstring.h"

namespace vantrel::ui {

namespace {

// The boxes are filled from these arrays and their indexes are cast to and from the enums, so a
// missing or extra text must stop the build. Only the counts are compared: the order has to be
// kept by hand.
static_assert(std::size(model::kPractice_Kinds) == kExercise_Kind_Count);
static_assert(std::size(model::kPractice_Levels) == kExercise_Level_Count);

// The worked steps' widest line, in characters, with room for the caret and
// the text's inner margin, and the lines they show before scrolling.
constexpr int kStep_Columns = 69 + 4;
constexpr int kStep_Lines = 14;

QLabel* Wrapping_Label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Without this a label guesses the format, and a text that looks like markup would be rendered
    // as such.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton* Button(QWidget* parent, std::string_view caption, const char* name) {
    auto* button = new QPushButton(From_Utf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Enter belongs to the answer box: it checks, or goes on once the answer is right.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Practice_Window::Practice_Window(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Practice_Window"));
    setWindowTitle(From_Utf8(model::kPractice_Caption));

    kind_box_ = new QComboBox(this);
    kind_box_->setObjectName(QStringLiteral("Kind_Box"));
    for (const std::string_view kind : model::kPractice_Kinds) kind_box_->addItem(From_Utf8(kind));
    auto* kind_prompt = new QLabel(From_Utf8(model::kPractice_Kind_Prompt), this);
    // The buddy gets the focus when the mnemonic in the prompt's text is pressed.
    kind_prompt->setBuddy(kind_box_);
    level_box_ = new QComboBox(this);
    level_box_->setObjectName(QStringLiteral("Level_Box"));
    for (const std::string_view level : model::kPractice_Levels) {
        level_box_->addItem(From_Utf8(level));
    }
    auto* level_prompt = new QLabel(From_Utf8(model::kPractice_Level_Prompt), this);
    level_prompt->setBuddy(level_box_);

    status_ = Wrapping_Label(this, "Status");
    question_ = Wrapping_Label(this, "Question");
    answer_box_ = new QLineEdit(this);
    answer_box_->setObjectName(QStringLiteral("Answer_Box"));
    auto* answer_prompt = new QLabel(From_Utf8(model::kPractice_Answer_Prompt), this);
    answer_prompt->setBuddy(answer_box_);
    check_button_ = Button(this, model::kPractice_Check, "Check");
    next_button_ = Button(this, model::kPractice_Next, "Next");
    show_button_ = Button(this, model::kPractice_Show, "Show_In_Window");
    verdict_ = Wrapping_Label(this, "Verdict");
    // Room for a two-line verdict, so the window keeps its shape as verdicts come and go.
    verdict_->setMinimumHeight(2 * verdict_->fontMetrics().lineSpacing());
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    steps_ = new QPlainTextEdit(this);
    steps_->setObjectName(QStringLiteral("Practice_Steps"));
    steps_->setReadOnly(true);
    // setReadOnly() sets interaction flags of its own, so these must come after it.
    steps_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    steps_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The minimum width below multiplies the width of "0" by a number of columns, which holds only
    // for a fixed-width font set before measuring.
    steps_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    steps_->setAccessibleName(QStringLiteral("Worked steps"));
    steps_->setPlaceholderText(From_Utf8(model::kPractice_Steps_Placeholder));
    auto* close_button = Button(this, model::kPractice_Close, "Close");

    auto* choice_row = new QHBoxLayout;
    choice_row->addWidget(kind_prompt);
    choice_row->addWidget(kind_box_, 1);
    choice_row->addSpacing(12);
    choice_row->addWidget(level_prompt);
    choice_row->addWidget(level_box_, 1);
    auto* answer_row = new QHBoxLayout;
    answer_row->addWidget(answer_prompt);
    answer_row->addWidget(answer_box_, 1);
    auto* button_row = new QHBoxLayout;
    button_row->addWidget(check_button_);
    button_row->addWidget(next_button_);
    button_row->addWidget(show_button_);
    button_row->addStretch();
    button_row->addWidget(close_button);
    auto* column = new QVBoxLayout(this);
    column->addLayout(choice_row);
    column->addWidget(status_);
    column->addWidget(question_);
    column->addLayout(answer_row);
    column->addLayout(button_row);
    column->addWidget(verdict_);
    column->addWidget(steps_, 1);

    // As wide as the worked steps' widest line, whether they show or not.
    const int steps_width =
        QFontMetrics(steps_->font()).horizontalAdvance(QLatin1Char('0')) * kStep_Columns + Frame() +
        steps_->verticalScrollBar()->sizeHint().width();
    steps_->setMinimumSize(steps_width,
                           QFontMetrics(steps_->font()).lineSpacing() * kStep_Lines + Frame());
    question_->setMinimumWidth(steps_width);

    // Connected only after the boxes are filled: the first item added changes the current index,
    // which would run Start_Chosen before the other widgets exist.
    connect(kind_box_, &QComboBox::currentIndexChanged, this, &Practice_Window::Start_Chosen);
    connect(level_box_, &QComboBox::currentIndexChanged, this, &Practice_Window::Start_Chosen);
    // Solved() is asked at each press, so the same key checks a task and then moves on. The Next
    // button calls Next() whether the task is solved or not.
    connect(answer_box_, &QLineEdit::returnPressed, this, [this] {
        if (session_->Solved()) {
            Next();
        } else {
            Check();
        }
    });
    connect(check_button_, &QPushButton::clicked, this, &Practice_Window::Check);
    connect(next_button_, &QPushButton::clicked, this, &Practice_Window::Next);
    connect(show_button_, &QPushButton::clicked, this, &Practice_Window::Show_Requested);
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);

    Start_Chosen();
}

Practice_Window::~Practice_Window() = default;

void Practice_Window::Start(const model::Practice_Choice& choice) {
    {
        // Unblocked, a changed index would run Start_Chosen and so this method again, building
        // sessions from random seeds only to throw them away.
        const QSignalBlocker kind_blocker(kind_box_);
        const QSignalBlocker level_blocker(level_box_);
        kind_box_->setCurrentIndex(static_cast<int>(choice.kind));
        level_box_->setCurrentIndex(static_cast<int>(choice.level));
    }
    // The old session is freed here, so a reference taken from Session() must not be kept across a
    // start.
    session_ = std::make_unique<model::Practice_Session>(choice);
    answer_box_->clear();
    Show_Session();
}

void Practice_Window::Start_Chosen() {
    // Box indexes count from 0 and serve directly as enum values: the second kind is index 1, cast
    // to the Exercise_Kind of value 1.
    Start({static_cast<Exercise_Kind>(kind_box_->currentIndex()),
           static_cast<Exercise_Level>(level_box_->currentIndex()),
           QRandomGenerator::system()->generate64()});
}

void Practice_Window::Check() {
    session_->Check(answer_box_->text().toStdString());
    Show_Session();
    // A click on the button may have taken the focus; the answer stays in the box, ready to be
    // corrected.
    answer_box_->setFocus();
}

void Practice_Window::Next() {
    session_->Next();
    answer_box_->clear();
    Show_Session();
    answer_box_->setFocus();
}

void Practice_Window::Show_Session() {
    status_->setText(QString::fromStdString(session_->Status_Text()));
    question_->setText(QString::fromStdString(session_->Task().question));
    const auto& verdict = session_->Last_Verdict();
    // Without a verdict the label is emptied, not hidden, so its minimum height still holds the
    // layout.
    verdict_->setText(verdict ? QString::fromStdString(verdict->text) : QString());
    // Read out with the answer box, where the focus stays.
    answer_box_->setAccessibleDescription(verdict_->text());
    QString steps;
    for (const std::string& line : session_->Shown_Steps()) {
        if (!steps.isEmpty()) steps += QLatin1Char('\n');
        steps += QString::fromStdString(line);
    }
    // setPlainText() resets the caret, selection and scroll position, so unchanged steps are left
    // alone and the reader keeps their place. No steps give an empty text, which lets the
    // placeholder show.
    if (steps != steps_->toPlainText()) steps_->setPlainText(steps);
    show_button_->setEnabled(session_->Word_To_Show().has_value());
}

QSize Practice_Window::Opening_Size() {
    // Brings the layout up to date before its hints are read.
    layout()->activate();
    const int width = layout()->totalSizeHint().width();
    // Wrapped labels may need more height at this width than the hint says: a hint of 500 and a
    // need of 540 give 540.
    return {width,
            std::max(layout()->totalSizeHint().height(), layout()->totalHeightForWidth(width))};
}

int Practice_Window::Frame() const {
    // A frame of 1 and a document margin of 4 give 2 + 8 = 10 pixels. The constructor calls this,
    // so steps_ must be made first.
    return 2 * steps_->frameWidth() + 2 * static_cast<int>(steps_->document()->documentMargin());
}

}  // namespace vantrel::ui
