// A scripted stand-in for the open and save dialogs: records every dialog asked for and answers from a queue
// (cancelling when the queue is empty). Installed for the life of the object. Tests of the real windows drive
// Qt's dialogs instead, through support/qt/AttesaDialogo.h.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/finestre/DialoghiFile.h"

class DialoghiScriptati : public IDialoghiFile {
public:
    DialoghiScriptati() { ImpostaDialoghiFile(this); }
    ~DialoghiScriptati() override { ImpostaDialoghiFile(nullptr); }

    EsitoDialogoFile Mostra(const RichiestaDialogoFile& richiesta) override;

    // The next dialog chooses percorso with the filter entry filtro (counted from 1).
    void Scegli(const std::string& percorso, int filtro) { risposte.push_back({false, percorso, filtro}); }
    // The next dialog is cancelled.
    void Annulla() { risposte.push_back({}); }

    std::vector<RichiestaDialogoFile> mostrati;
    std::deque<EsitoDialogoFile> risposte;
};
