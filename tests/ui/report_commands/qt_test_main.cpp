// GoogleTest inside a QApplication on the offscreen platform, unless the
// environment names another one.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vantrel::ui::Install_Font_Substitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
