// The wait of one download: an event loop that runs until what it waits for is done, its time limit passes, or the user
// stops it, by the Annulla of the modal progress window (when the download shows one) or through the caller's
// interrotto. One window serves every step of the download, the lookups of the system's proxy and the check of the
// proxy after a failure included, so that whatever the program waits for the user sees it and can stop it. The window
// takes its size once, before it shows, from every text it will show, so that each reads whole and none moves Annulla.
// Time limits run on the program's monotonic clock. While it lasts, the user's input reaches no command, but in the
// windows shown since it began: its own, once shown, and any message box (AttesaSenzaComandi.h). Its own window takes
// the keys typed to it once it shows, and none typed before (TastiDiPrima.h): an Escape typed for the list stops
// nothing.
#pragma once

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/tasti/AttesaSenzaComandi.h"

class EtichettaACapo;
class QWidget;

class AttesaScaricamento {
public:
    enum class Esito { Fatta, Scaduta, Annullata };

    // testi are what the window will say: the first at once, any other when a step of the download comes to it.
    AttesaScaricamento(QWidget* finestra, bool conProgresso, const std::vector<std::string>& testi,
                       std::function<bool()> interrotto);
    ~AttesaScaricamento();
    AttesaScaricamento(const AttesaScaricamento&) = delete;
    AttesaScaricamento& operator=(const AttesaScaricamento&) = delete;

    // What the window says the program is waiting for: one of the texts it was made with.
    void Testo(const std::string& testo);
    // Wakes the wait under way, so that it asks again whether its step is done.
    void Sveglia();
    // Waits until fatta answers true (asked at once, then at every Sveglia), limiteMs pass or the user stops
    // (interrotto is asked every 50 ms).
    // Once stopped, every later wait is stopped at once.
    Esito Attendi(int limiteMs, const std::function<bool()>& fatta);

private:
    void Annulla();
    void Dimensiona(const std::vector<std::string>& testi);

    QEventLoop ciclo_;
    QTimer controllo_;
    std::unique_ptr<QProgressDialog> progresso_;
    EtichettaACapo* etichetta_ = nullptr; // the window's text, owned by the window
    int riga_ = 0;                        // the width of its lines
    std::function<bool()> interrotto_;
    bool annullata_ = false;
    AttesaSenzaComandi senzaComandi_;
};
