// Loading fontconfig's configuration and font cache is the largest single
// cost of starting up (several milliseconds of XML and cache files). Started
// on a thread of its own before the application exists, it overlaps the
// connection to the display; Qt's font database then finds it loaded.
//
//   std::jthread preload = Start_Font_Config_Load();
//   QApplication application(argc, argv);
//   preload.join();   // before the first font is made
#pragma once

#include <thread>

namespace vantrel::ui {

[[nodiscard]] std::jthread Start_Font_Config_Load();

}  // namespace vantrel::ui
