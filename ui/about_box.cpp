#include "ui/about_box.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include "model/window_texts.h"
#include "ui/about_pictures.h"
#include "ui/fonts.h"
#include "ui/windows1252_qstring.h"
#include "ui/x11_frame.h"

namespace vantrel::ui {

namespace {

// A picture drawn when it is first painted: the box is made at start-up, but
// its pictures are needed only once it is opened. Until then it holds a blank
// pixmap of the picture's size, so it is a picture from the start.
class Picture_Label : public QLabel {
  public:
    Picture_Label(QWidget* parent, QImage (*draw)(), QRect geometry) : QLabel(parent), draw_(draw) {
        setGeometry(geometry);
        setPixmap(QPixmap(geometry.size()));
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (draw_ != nullptr) {
            setPixmap(QPixmap::fromImage(draw_()));
            draw_ = nullptr;
        }
        QLabel::paintEvent(event);
    }

  private:
    QImage (*draw_)();
};

bool Is_Enter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TForm_About::TForm_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form_About"));
    setWindowTitle(From_Utf8(model::kAbout_Caption));
    setFixedSize(392, 246);
    setModal(true);

    Image1 = new Picture_Label(this, &Word_Picture, QRect(QPoint(8, 8), kWord_Picture_Size));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Picture: a row of bits over the colours they make"));
    Image2 = new Picture_Label(this, &Lens_Picture, QRect(QPoint(8, 72), kLens_Picture_Size));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setAccessibleName(QStringLiteral("Picture: a lens over bits"));

    BitBtn1 = new QPushButton(Check_Mark_Icon(), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(8, 208, 89, 33);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Help text"));
    Memo1->setGeometry(88, 8, 297, 153);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    QPalette face = Memo1->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Button));
    Memo1->setPalette(face);
    Memo1->document()->setPlainText(From_Utf8(model::About_Help_Text()));
    Memo1->installEventFilter(this);

    setTabOrder(BitBtn1, Memo1);
}

void TForm_About::showEvent(QShowEvent* event) {
    // The fonts are loaded, and the help text laid out in them, when the box
    // is first shown, not when the program starts.
    if (!fonts_set_) {
        fonts_set_ = true;
        setFont(Window_Font());
        Memo1->setFont(Pixel_Font("MS Sans Serif", 11, true));
    }
    QDialog::showEvent(event);
    // Before the box is mapped: the window manager reads the hints once, when
    // it frames the box, and the frame is centred from the first showing.
    if (QWindow* handle = windowHandle()) {
        // A title bar with the caption and a border; no window menu, minimise,
        // maximise, close or resizing. (Some managers keep a close button on
        // any titled window; a close request is ignored, see reject().)
        Set_Motif_Hints(*handle, motif::kFunction_Move,
                        motif::kDecoration_Title | motif::kDecoration_Border);
        QMargins frame = handle->frameMargins();
        if (frame.isNull()) frame = Expected_Frame_Margins(*handle).value_or(QMargins());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect outer = geometry().marginsAdded(frame);
            outer.moveCenter(screen->availableGeometry().center());
            setGeometry(outer.marginsRemoved(frame));
        }
    }
    BitBtn1->setFocus();
}

void TForm_About::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // After the state change is done: restoring from inside it is undone by it.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) return;
        showNormal();
        raise();
        activateWindow();
    });
}

// Enter in the help text does nothing, as in any read-only text, instead of
// reaching the default button.
bool TForm_About::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && Is_Enter(event)) return true;
    return QDialog::eventFilter(watched, event);
}

}  // namespace vantrel::ui
