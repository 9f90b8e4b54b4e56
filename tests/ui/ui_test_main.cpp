// GoogleTest on real widgets: one QApplication for the whole run, on the
// offscreen platform unless a platform was chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/decimal_separator.h"
#include "core/float_settings.h"
#include "modal_box.h"
#include "ui/fonts.h"

namespace {

// A poller still waiting when its test ends would answer a box of a later test.
class Stop_Modal_Pollers : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        qDeleteAll(vantrel::ui::Modal_Pollers().children());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::Establish_Float_Settings();
    vantrel::Set_Decimal_Separator('.');
    QApplication application(argc, argv);
    vantrel::ui::Install_Font_Substitutes();
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Stop_Modal_Pollers);
    return RUN_ALL_TESTS();
}
