// Helpers of the window tests: acting on a modal window from inside its own event loop, a small channel list in
// the model, and a short summary of a list to compare lists by.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A timer that checks from the event loop, deleted by the reset after the test at the latest: what it looks at
// belongs to the test.
QTimer* TimerDiProva(int intervalloMs);

// Once a visible window of class T appears, runs azione on it (from inside its modal loop); fails the test when
// none appears within limite, unless the window is not required.
template <class T>
void QuandoAppare(std::function<void(T&)> azione, std::chrono::milliseconds limite = std::chrono::seconds(20),
                  bool richiesta = true) {
    auto timer = TimerDiProva(5);
    auto inizio = std::chrono::steady_clock::now();
    QObject::connect(timer, &QTimer::timeout, [timer, azione, inizio, limite, richiesta] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                azione(*t);
                return;
            }
        }
        if (std::chrono::steady_clock::now() - inizio > limite) {
            timer->stop();
            timer->deleteLater();
            if (richiesta) ADD_FAILURE() << "no window of the expected class appeared";
        }
    });
    timer->start();
}

// Runs azione once condizione holds, checking from the event loop (the transfer windows let events through while
// they wait).
void Quando(std::function<bool()> condizione, std::function<void()> azione);

// A small list: two satellites, three transponders, four channels, a favourite group; the views refilled.
void CreaListaDiProva(std::int16_t tipo);
// One line per channel: name, SID, its transponder's frequency and polarisation, its satellite's name.
std::vector<std::string> RiassuntoLista();

// The name of a decoder model of the serial link (ModelliDecoderTol) as a test name: "REC-Z47" gives "RECZ47".
std::string NomeModelloDiProva(int modello);
// The model of the serial link that sends lists of type tipo; -1 for none.
int ModelloDelTipo(std::int16_t tipo);
