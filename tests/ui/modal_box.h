// Acting on a modal box from inside its own event loop.
//
//   When_Modal_Opens<QMessageBox>([&](QMessageBox* box) { text = box->text(); box->accept(); });
//   window.Menu_Item("Invert_Float")->trigger();   // returns once the box has been answered
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace vantrel::ui {

inline constexpr int kModal_Poll_Ms = 10;
inline constexpr int kModal_Give_Up_Ms = 5000;

// Parent of every waiting poller. ui_test_main deletes its children when a
// test ends, so a poller never outlives its test to answer a later test's box.
inline QObject& Modal_Pollers() {
    static auto* const pollers = new QObject;
    return *pollers;
}

// Polls until a modal window of type T is the active modal one, shown and
// holding the keyboard focus, then runs `act` on it once. Gives up, failing the test, after five
// seconds, so a box that never opens cannot hang the run.
template <typename T>
void When_Modal_Opens(std::function<void(T*)> act) {
    auto* timer = new QTimer(&Modal_Pollers());
    auto waited_ms = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited_ms, act = std::move(act)] {
        *waited_ms += kModal_Poll_Ms;
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        const bool open = modal != nullptr && modal->isVisible() && modal->isActiveWindow();
        if (!open && *waited_ms < kModal_Give_Up_Ms) return;
        timer->stop();
        timer->deleteLater();
        if (open) {
            act(modal);
        } else {
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " opened";
        }
    });
    timer->start(kModal_Poll_Ms);
}

}  // namespace vantrel::ui
