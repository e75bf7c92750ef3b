// The fixture of the window tests: a clean model, scripted messages, Qt's file dialogs driven from a timer, and a
// real main window with a settings file of its own in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/FrmPrincipale.h"
#include "platform/qt/DialoghiFileQt.h"
#include "support/MessaggiScriptati.h"

class QFileDialog;

class FinestraDiProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window (the start-up sequence runs) and shows it.
    void CreaFinestra();
    FrmPrincipale& f() { return *finestra; }
    VistaLista& vista(Vista v) { return *finestra->ListaVista(v); }
    QString Etichetta(const char* nome);
    bool Spuntata(const char* casella);
    bool Abilitata(const char* controllo);

    // Fills the model with a small list of every kind of item and refills the views, as an open list.
    void ApriListaDiProva();
    // Writes the small list to a file of the given type in the temporary folder.
    std::string ScriviListaDiProva(const std::string& nome, std::int16_t tipo);

    // The next file dialog chooses percorso with its filter entry voce (counted from 1); an empty path cancels.
    void RispondiDialogo(const std::string& percorso, int voce);
    // Sends a key press and release to the window as the keyboard would.
    void Premi(int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier);
    static void Elabora();

    std::string cartella;
    std::string fileIni;
    MessaggiScriptati messaggi;
    DialoghiFileQt dialoghi;
    std::unique_ptr<FrmPrincipale> finestra;
    int dialoghiMostrati = 0;
};

std::string LeggiTesto(const std::string& percorso);
