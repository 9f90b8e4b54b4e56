// One command through the real window, against the widget work it cannot
// avoid, on the offscreen platform, in pairs:
//
//   BM_Window_Up_Key       Up pressed on the window (QTest delivers it like the
//                          window system and then processes events, so the
//                          frame is repainted): shortcut dispatch, read 32
//                          captions, add 1, write 32 captions, rebuild the report
//   BM_Widget_Work_Painted the same 32 QLabel::setText and report replacement
//                          with texts prepared beforehand, then the repaint
//
//   BM_Run_Command         the handler alone, called directly, nothing painted
//   BM_Widget_Work_Alone   the widget work alone, nothing painted
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <array>
#include <cstdlib>
#include <vector>

#include "core/bit_strip.h"
#include "core/float_settings.h"
#include "core/report.h"
#include "ui/bit_cell_row.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/windows1252_qstring.h"

namespace {

using vantrel::ui::TForm_Main_Vantrel;

constexpr std::uint32_t kFirst_Word = 0x00ABCDEF;
constexpr int kPrepared_Words = 1024;

struct Shown_Window {
    TForm_Main_Vantrel window;
    Shown_Window() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) std::abort();
        vantrel::Bit_Strip(window.Bit_Row()).Set_Integer(kFirst_Word);
        window.Update_All();
    }
};

void BM_Window_Up_Key(benchmark::State& state) {
    Shown_Window shown;
    QWindow* handle = shown.window.windowHandle();
    for (auto _ : state) QTest::keyClick(handle, Qt::Key_Up);
    state.counters["word_advanced"] =
        static_cast<double>(vantrel::Bit_Strip(shown.window.Bit_Row()).Get_Integer() - kFirst_Word);
}
BENCHMARK(BM_Window_Up_Key)->UseRealTime();

// The texts the window would show for words kFirst_Word + 1, + 2, ...
struct Prepared_Texts {
    std::vector<std::array<QString, 32>> captions;
    std::vector<QString> reports;
    Prepared_Texts() {
        vantrel::Array_Caption_Store cells;
        vantrel::Bit_Strip strip(cells);
        for (int i = 1; i <= kPrepared_Words; ++i) {
            strip.Set_Integer(kFirst_Word + static_cast<std::uint32_t>(i));
            std::array<QString, 32> texts;
            for (int n = 0; n < 32; ++n) texts[n] = QString::fromStdString(cells.Caption(n));
            captions.push_back(texts);
            const vantrel::Report report = vantrel::Build_Report(strip);
            QString text;
            for (int line = 0; line < report.line_count; ++line) {
                vantrel::ui::Append_From_Windows1252(text, report.Line(line));
                text += QLatin1Char('\n');
            }
            reports.push_back(text);
        }
    }
};

void Widget_Work(benchmark::State& state, bool painted) {
    Shown_Window shown;
    const Prepared_Texts prepared;
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < 32; ++n)
            shown.window.Bit_Row().Cells()[n]->setText(prepared.captions[i][n]);
        shown.window.Memo1()->setPlainText(prepared.reports[i]);
        if (painted) QCoreApplication::processEvents();
        i = (i + 1) % kPrepared_Words;
    }
}

void BM_Widget_Work_Painted(benchmark::State& state) {
    Widget_Work(state, true);
}
BENCHMARK(BM_Widget_Work_Painted)->UseRealTime();

void BM_Run_Command(benchmark::State& state) {
    Shown_Window shown;
    const vantrel::Command& add_1 = *vantrel::Find_Command("SpeedButton_Integer_Plus1Click");
    for (auto _ : state) shown.window.Run_Command(add_1);
}
BENCHMARK(BM_Run_Command)->UseRealTime();

void BM_Widget_Work_Alone(benchmark::State& state) {
    Widget_Work(state, false);
}
BENCHMARK(BM_Widget_Work_Alone)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vantrel::Establish_Float_Settings();
    QApplication application(argc, argv);
    vantrel::ui::Install_Font_Substitutes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
