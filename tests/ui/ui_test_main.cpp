// GoogleTest on real widgets: one QApplication for the whole run, on the
// offscreen platform unless a platform was chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/decimal_separator.h"
#include "ops/float_model.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::Establish_Float_Settings();
    vantrel::Set_Decimal_Separator('.');
    QApplication application(argc, argv);
    vantrel::ui::Install_Font_Substitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
