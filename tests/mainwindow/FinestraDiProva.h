// The fixture of the window tests: scripted messages, Qt's file dialogs driven by AttesaDialogo, and a real main
// window with a settings file of its own in a temporary folder. The program state is reset before and after
// every test (support/AzzeramentoPerOgniTest.h).
#pragma once

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/FrmPrincipale.h"
#include "platform/qt/finestre/DialoghiFileQt.h"
#include "support/MessaggiScriptati.h"
#include "support/qt/AttesaDialogo.h"

class FinestraDiProva : public ::testing::Test {
protected:
    void SetUp() override;

    // Builds the window (the start-up sequence runs) and shows it.
    void CreaFinestra();
    FrmPrincipale& f() { return *finestra; }
    VistaLista& vista(Vista v) { return *finestra->ListaVista(v); }
    QString Etichetta(const char* nome);
    bool Spuntata(const char* casella);
    bool Abilitata(const char* controllo);

    // Fills the model with a small list of every kind of item and refills the views, as an open list.
    void ApriListaDiProva();
    // The names of the open list's channels, in table order.
    static std::vector<std::string> NomiCanali();
    // Writes the small list to a file of the given type in the temporary folder.
    std::string ScriviListaDiProva(const std::string& nome, std::int16_t tipo);
    // A DL4700 list file in the temporary folder: channels "SID n" with the SIDs given, on one transponder of one
    // satellite. The model is left empty, no list open.
    std::string FileDL4700(const std::string& nome, const std::vector<int>& sid);

    // Imports, as the user does, a Humax list of one antenna per oscillator text, each with a transponder and a
    // channel; the outside converter stands in as a copy of the text, which the list file already is.
    void ImportaHumax(const std::vector<std::string>& oscillatori);

    // The next file dialog chooses percorso with its filter entry voce (counted from 1); an empty path cancels.
    // The test fails when no file dialog appears (see AttesaDialogo).
    void RispondiDialogo(const std::string& percorso, int voce);
    // Chooses percorso in an open file dialog with its filter entry voce, the name typed into its name box as a user
    // types it; false, the test failed, when the dialog has no name box.
    static bool ScegliNelDialogo(QFileDialog& d, const std::string& percorso, int voce);
    // Sends a key press and release to the window as the keyboard would.
    void Premi(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    // The same, acted on at once: nothing the event loop would do meanwhile (a deferred refresh) runs first.
    void PremiSubito(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    static void Elabora();
    // A command of the menus or the toolbar run as the user's choice of it runs it: inside an action of the user.
    bool Comando(const std::string& nome);

    std::string cartella;
    std::string fileIni;
    MessaggiScriptati messaggi;
    DialoghiFileQt dialoghi;
    std::unique_ptr<FrmPrincipale> finestra;
    int dialoghiMostrati = 0;
    // Armed by RispondiDialogo; each fails the test if its dialog never appeared.
    std::vector<std::unique_ptr<AttesaModale>> attese;
};

std::string LeggiTesto(const std::string& percorso);
