// A freshly shown, active main window per test, with its About box, and
// helpers to read and set the word, read the report and press keys the way
// the window system does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/bit_strip.h"
#include "modal_box.h"
#include "tests/support/worked_reports.h"
#include "ui/about_box.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"
#include "ui/windows1252_qstring.h"

// Readable failure messages for texts of the window.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vantrel::ui {

// Report lines of the core (Windows-1252) as the report area shows them.
inline QStringList Shown_Lines(const std::vector<std::string>& lines) {
    QStringList shown;
    for (const std::string& line : lines) shown << From_Windows1252(line);
    return shown;
}

class Main_Window : public testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TForm_Main_Vantrel>();
        window_->Set_Form_About(new TForm_About(window_.get()));
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override { window_.reset(); }

    TForm_Main_Vantrel& Window() { return *window_; }
    QPlainTextEdit& Memo() { return *window_->Memo1(); }

    std::uint32_t Word() { return Bit_Strip(window_->Bit_Row()).Get_Integer(); }
    // Sets the word as a command would: captions first, then the refresh.
    void Set_Word(std::uint32_t word) {
        Bit_Strip(window_->Bit_Row()).Set_Integer(word);
        window_->Update_All();
    }

    QString Report() { return window_->Memo1()->toPlainText(); }
    QStringList Report_Lines() { return Report().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

    // A key press and release through the window system's path: shortcuts,
    // ShortcutOverride, modal blocking and focus all take part.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window_->windowHandle(), key, modifiers);
    }

    std::unique_ptr<TForm_Main_Vantrel> window_;
};

}  // namespace vantrel::ui
