// The wait of one download: an event loop that runs until what it waits for is done, its time limit passes, or the
// user stops it, by the Annulla of the modal progress window (when the download shows one) or through the caller's
// interrotto. One window serves every step of the download, the check of the proxy after a failure included, so
// that whatever the program waits for the user sees it and can stop it. The window keeps its size and Annulla its
// place whatever it says. Time limits run on the program's monotonic clock.
#pragma once

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

class QWidget;

class AttesaScaricamento {
public:
    enum class Esito { Fatta, Scaduta, Annullata };

    AttesaScaricamento(QWidget* finestra, bool conProgresso, const std::string& testo,
                       std::function<bool()> interrotto);
    ~AttesaScaricamento();
    AttesaScaricamento(const AttesaScaricamento&) = delete;
    AttesaScaricamento& operator=(const AttesaScaricamento&) = delete;

    // What the window says the program is waiting for.
    void Testo(const std::string& testo);
    // Wakes the wait under way, so that it asks again whether its step is done.
    void Sveglia();
    // Waits until fatta answers true (asked at once, then at every Sveglia), limiteMs pass or the user stops
    // (interrotto is asked every 50 ms).
    // Once stopped, every later wait is stopped at once.
    Esito Attendi(int limiteMs, const std::function<bool()>& fatta);

private:
    void Annulla();

    QEventLoop ciclo_;
    QTimer controllo_;
    std::unique_ptr<QProgressDialog> progresso_;
    std::function<bool()> interrotto_;
    bool annullata_ = false;
};
