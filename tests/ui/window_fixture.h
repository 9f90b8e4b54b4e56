// A freshly shown, active main window per test, with helpers to read and set
// the word, read the report and press keys the way the window system does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>

#include "core/bit_strip.h"
#include "ui/bit_cell_row.h"
#include "ui/main_window.h"

// Readable failure messages for texts of the window.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vantrel::ui {

class Window_Test : public testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TForm_Main_Vantrel>();
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }
    void TearDown() override { window_.reset(); }

    TForm_Main_Vantrel& Window() { return *window_; }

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

// Runs `inspect` on the next modal message box as soon as it is open, then
// presses its OK button.
inline void Close_Next_Message_Box(std::function<void(QMessageBox&)> inspect) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        inspect(*box);
        box->accept();
    });
    poll->start();
}

}  // namespace vantrel::ui
