// Fixtures of the selection tests: a small list of every kind of item in a clean model with in-memory views that
// record what was redrawn, and the helper that acts on a modal dialog once it is open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Lingua.h"
#include "support/ModelloDiProva.h"
#include "support/qt/AttesaDialogo.h"

// In-memory views that also note every row redraw and refill, in order ("Canale 3" for row index 3).
class VisteRegistrate : public VisteInMemoria {
public:
    void AggiornaInfo() override { note.push_back("Info"); }
    void AggiornaContatori() override { note.push_back("Contatori"); }
    // The notes that begin with prefisso.
    std::vector<std::string> Note(const std::string& prefisso) const;

    std::vector<std::string> note;

protected:
    void RiempiRigheGruppi() override;
    void RiempiVoci() override;
    void DisegnaRigaCanale(std::int16_t i) override;
    void DisegnaRigaTransponder(std::int16_t i) override;
    void DisegnaRigaSatellite(std::int16_t s) override;
    void DisegnaRigaPreferito(std::int16_t i) override;
    void DisegnaRigaVoce(std::int16_t i) override;
    void DisegnaVoci() override { note.push_back("CanaliPreferito"); }
};

// A clean model with the small list below, the built-in texts and recording views.
//   Slots: 0 "Astra" 19.2E, 1 "Hot & Bird" 13.0E, 2 "Vuoto" without transponders.
//   Transponders: 0 11778 V 27500 DVB-S on 0; 1 11538 H 22000 3/4 on 1; 2 10847 R 22000 S2 on 0;
//                 3 8580 terrestrial (8 MHz); 4 12000 27500 S2 on 1, no channels.
//   Channels: 0 "Rai 1" tp0 provider 0; 1 "Sky" tp0 scrambled (CAS); 2 "Radio" tp1 radio; 3 "HD" tp2 3 audio PIDs
//             (AC3); 4 "DTT" tp3 FlagCodificato; 5 "Salta" tp1 skip; 6 "Dati" tp1 no PIDs.
//   Providers: 0 "RAI" (key 10), 1 "Mediaset" (key 11); groups: 0 "Preferiti" {0, 3}, 1 "Vuoto" {}.
class ListaDiProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    ModelloLista& m() { return Lista(); }
    // Selects the given rows (1-based) of a view, and only those.
    void Seleziona(Vista v, std::initializer_list<int> righe);
    // The undo level reached; one more after each recorded change.
    static int Livello();

    VisteRegistrate viste;
    MessaggiScriptati messaggi;
};

class FrmPrincipale;

// The small list shown in a real main window, for the commands that open the dialogs.
class FinestraConLista : public ListaDiProva {
protected:
    void SetUp() override;
    void TearDown() override;

    FrmPrincipale& f() { return *finestra; }
    // Sends a key press and release to the focused widget of the window, as the keyboard would.
    void Premi(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    static void Elabora();

    std::unique_ptr<FrmPrincipale> finestra;
};

// Runs azione on the first modal dialog of class D that opens within the time limit, once it has the keyboard; a
// dialog that never opens fails the test. The caller then runs the code that opens the dialog.
template <class D> void QuandoSiApre(std::function<void(D&)> azione, int limite = 5000) {
    // A try that finds no dialog yet leaves a copy of itself to a later turn: the last try ends the search, and
    // nothing of it is left behind.
    struct Prova {
        std::function<void(D&)> azione;
        QElapsedTimer orologio;
        int limite;

        void operator()() const {
            if (auto* d = qobject_cast<D*>(ModaleConLaTastiera(D::staticMetaObject))) {
                azione(*d);
                return;
            }
            if (orologio.elapsed() > limite) {
                ADD_FAILURE() << "the dialog did not open";
                if (auto* w = QApplication::activeModalWidget()) w->close();
                return;
            }
            QTimer::singleShot(10, *this);
        }
    };
    QElapsedTimer orologio;
    orologio.start();
    QTimer::singleShot(0, Prova{std::move(azione), orologio, limite});
}
