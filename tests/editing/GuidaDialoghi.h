// Driving the editors' dialogs in tests: the fields by name, a modal dialog answered from inside its own event
// loop, and focus moves as the user makes them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

template <class W> W* Campo(QWidget& dialogo, const char* nome) {
    W* w = dialogo.findChild<W*>(nome);
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// Acts on the next modal dialog of class D once it is shown; the test fails when none is shown within a few
// seconds (and the dialog found is then closed, so the test does not hang).
template <class D> void QuandoAperto(std::function<void(D&)> azione) {
    auto tempo = std::make_shared<QElapsedTimer>();
    tempo->start();
    auto prova = std::make_shared<std::function<void()>>();
    *prova = [azione, tempo, prova] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            azione(*d);
            return;
        }
        if (tempo->elapsed() > 5000) {
            ADD_FAILURE() << "no dialog of the expected class";
            if (auto* w = QApplication::activeModalWidget()) w->close();
            return;
        }
        QTimer::singleShot(10, *prova);
    };
    QTimer::singleShot(0, *prova);
}

// Shows a dialog as the active window, so that focus moves behave as on screen.
inline void Mostra(QWidget& dialogo) {
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Moves the focus from one field to another and lets the deferred checks run.
inline void Sposta(QWidget* da, QWidget* a) {
    da->setFocus();
    QApplication::processEvents();
    a->setFocus();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}
