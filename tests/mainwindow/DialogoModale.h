// Driving a modal window from a test: the window runs its own event loop, so the test acts from inside it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "support/qt/AttesaDialogo.h"

// Waits for a modal window of class T to become the active modal widget and take the keyboard, then runs azione on it
// once (azione is expected to close it). Fails the test when none appears within limiteMs; call it before the code
// that shows the window.
template <class T> void QuandoAppare(std::function<void(T&)> azione, int limiteMs = 10000) {
    auto orologio = std::make_shared<QElapsedTimer>();
    orologio->start();
    auto prova = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> debole = prova;
    *prova = [azione, orologio, limiteMs, debole] {
        if (auto* w = qobject_cast<T*>(ModaleConLaTastiera(T::staticMetaObject))) {
            azione(*w);
            return;
        }
        if (orologio->elapsed() > limiteMs) {
            ADD_FAILURE() << "no modal " << T::staticMetaObject.className() << " appeared";
            return;
        }
        // Each pending timer keeps the search alive; it ends with the last one.
        if (auto p = debole.lock()) QTimer::singleShot(10, [p] { (*p)(); });
    };
    QTimer::singleShot(0, [prova] { (*prova)(); });
}
