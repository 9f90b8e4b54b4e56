// Acting on modal boxes from inside their own event loop.
//
//   When_Modal_Opens<QMessageBox>([&](QMessageBox* box) { text = box->text(); box->accept(); });
//   window.SaveAs1Click();   // returns once the box has been answered
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <memory>

namespace vantrel::ui::testing {

// Polls until a modal window of type T is the active modal one, then runs
// `act` on it once. Gives up after five seconds, so a box that never opens
// fails the test's own checks instead of hanging it.
template <typename T>
void When_Modal_Opens(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    auto waited_ms = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited_ms, act = std::move(act)] {
        *waited_ms += 10;
        T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal == nullptr && *waited_ms < 5000) return;
        timer->stop();
        timer->deleteLater();
        if (modal != nullptr) act(modal);
    });
    timer->start(10);
}

}  // namespace vantrel::ui::testing
