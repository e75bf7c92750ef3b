// The fixture of the tests that drive File > Importa and File > Esporta through the scripted dialogs and messages:
// small open lists built in code, fixture files written by the real writers, and the import command run with the
// merge question answered.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/Modello.h"
#include "platform/finestre/Messaggi.h"
#include "support/DialoghiScriptati.h"
#include "support/ModelloDiProva.h"

// Message n of the language texts, as shown (UTF-8).
std::string Msg(int n);

class ImportaDiProva : public ModelloPulito {
protected:
    void SetUp() override;
    void TearDown() override;

    // Channels named after prefisso on one transponder of a satellite at gradi, as an open list of type tipo.
    void RiempiLista(std::int16_t tipo, const std::string& prefisso, std::int16_t gradi, std::int16_t freq,
                     int canali = 3);
    // A list of canali channels written as a file of type tipo; the list is closed afterwards. The file's path.
    std::string FileDiProva(std::int16_t tipo, const std::string& nome, int canali = 3);
    // The names of the open list's channels, in table order.
    std::vector<std::string> Nomi() const;
    // File > Importa of file with codice, the merge question answered with risposta when a list is open.
    void Importa(const std::string& file, std::int16_t codice, Risposta risposta);
    // The same, each question the command asks answered in turn from risposte (its default past their end).
    void ImportaRispondendo(const std::string& file, std::int16_t codice, std::initializer_list<Risposta> risposte);
    bool Mostrato(int msg) const;

    std::string cartella;
    DialoghiScriptati dialoghi;
};

// An NDP list: slot 0 "Astra" at 19.2°E, low LNB 9750; transponder 11778 H, 27500; channel "Rai Uno", SID 100,
// video 100, audio 101; then cambia, if any. Written to nome and closed; the file's path.
std::string FileAstra(const std::string& cartella, const std::string& nome, void (*cambia)(ModelloLista&));
