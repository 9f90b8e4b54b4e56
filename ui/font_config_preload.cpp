#include "ui/font_config_preload.h"

#include <fontconfig/fontconfig.h>

namespace vantrel::ui {

std::jthread Start_Font_Config_Load() {
    // FcInit loads the process's one default configuration; a second caller
    // (Qt) finds it set and returns at once. It is safe from any thread.
    return std::jthread([] { FcInit(); });
}

}  // namespace vantrel::ui
