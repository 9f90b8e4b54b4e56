// Start-up to the first painted frame, for hyperfine: either the program's
// own start-up (settings, fontconfig loaded beside the application as the
// program does, application, main window with its About box) or a
// minimal window of the same kind (a menu bar over a text area, filled once).
// Either way the process quits as soon as the window has painted, and prints
// its peak resident memory.
//
//   vantrel-startup-bench vantrel|minimal
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/decimal_separator.h"
#include "core/float_settings.h"
#include "model/window_texts.h"
#include "ui/about_box.h"
#include "ui/font_config_preload.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/windows1252_qstring.h"

namespace {

// Quits the application once the watched window has painted its first frame.
class First_Paint_Quit : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: the rest of this frame (the child widgets) is painted first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

long Peak_Resident_KiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

std::unique_ptr<QMainWindow> Minimal_Window() {
    auto window = std::make_unique<QMainWindow>();
    for (const char* title : {"&File", "&Edit", "&Actions", "&Options", "&Help"})
        window->menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    auto* text = new QPlainTextEdit(window.get());
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral("Binary Value ----------- 0\n"));
    window->setCentralWidget(text);
    window->resize(772, 450);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 ||
        (std::strcmp(argv[1], "vantrel") != 0 && std::strcmp(argv[1], "minimal") != 0)) {
        std::fputs("usage: vantrel-startup-bench vantrel|minimal\n", stderr);
        return 2;
    }
    const bool program = std::strcmp(argv[1], "vantrel") == 0;
    std::jthread font_config;
    if (program) {
        vantrel::Establish_Float_Settings();
        font_config = vantrel::ui::Start_Font_Config_Load();
        vantrel::Read_Decimal_Separator();
    }
    QApplication application(argc, argv);
    if (font_config.joinable()) font_config.join();
    std::unique_ptr<QMainWindow> window;
    if (program) {
        QApplication::setApplicationName(
            vantrel::ui::From_Utf8(vantrel::model::kApplication_Title));
        vantrel::ui::Install_Font_Substitutes();
        auto main_window = std::make_unique<vantrel::ui::TForm_Main_Vantrel>();
        main_window->Set_Form_About(new vantrel::ui::TForm_About(main_window.get()));
        window = std::move(main_window);
    } else {
        window = Minimal_Window();
    }
    First_Paint_Quit quit_after_paint;
    window->installEventFilter(&quit_after_paint);
    window->show();
    const int status = application.exec();
    std::printf("peak_rss_kib %ld\n", Peak_Resident_KiB());
    return status;
}
