// The desktop program: run-time settings, then the application, the main
// window and the message loop.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app/command_line.h"
#include "core/decimal_separator.h"
#include "core/float_settings.h"
#include "model/link_codec.h"
#include "model/link_failure_text.h"
#include "model/window_texts.h"
#include "ui/about_box.h"
#include "ui/app_icon.h"
#include "ui/font_config_preload.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/windows1252_qstring.h"

namespace {

bool Is_Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Without a display Qt would abort with a long platform-plugin message; a
// chosen platform (QT_QPA_PLATFORM) is left for Qt to judge.
bool Display_Available() {
    return Is_Set("QT_QPA_PLATFORM") || Is_Set("DISPLAY") || Is_Set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto status = vantrel::app::Answer_Info_Option(argc, argv)) return *status;
    if (!Display_Available()) {
        std::fputs(
            "vantrel: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
            "start it from a desktop session, or without one as: xvfb-run vantrel\n",
            stderr);
        return 1;
    }
    vantrel::Establish_Float_Settings();
    std::jthread font_config = vantrel::ui::Start_Font_Config_Load();
    vantrel::Read_Decimal_Separator();

    // The program keeps nothing between runs: what Qt's own file dialog would
    // remember goes to a folder that is removed at exit.
    const QTemporaryDir settings_home;
    if (settings_home.isValid()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_home.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_home.path());
    }

    QApplication application(argc, argv);
    font_config.join();
    QApplication::setApplicationName(vantrel::ui::From_Utf8(vantrel::model::kApplication_Title));
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(vantrel::ui::Vantrel_Icon_Image())));
    vantrel::ui::Install_Font_Substitutes();

    vantrel::ui::TForm_Main_Vantrel window;
    window.Set_Form_About(new vantrel::ui::TForm_About(&window));  // hidden until F1

    // With a value or a link the window starts on it; a bad one starts on zero
    // (or on what of the link could be read) and says why once shown.
    const vantrel::app::Start_Argument start = vantrel::app::Find_Start_Argument(argc, argv);
    vantrel::model::Decoded_Link opened;
    if (!start.error.empty()) {
        opened.messages.push_back(start.error);
        opened.read_any = false;
    } else if (start.text) {
        opened = vantrel::model::Decode_Value_Or_Link(*start.text);
        if (opened.read_any) window.Open_Link(opened.state, vantrel::ui::Link_Opening::At_Start);
    }
    window.show();
    const std::string failure = vantrel::model::Link_Failure_Text(opened);
    if (!failure.empty()) {
        QMetaObject::invokeMethod(
            &window, [&window, failure] { window.Show_Link_Failure(failure); },
            Qt::QueuedConnection);
    }
    return application.exec();
}
