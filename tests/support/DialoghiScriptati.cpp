/*
 * Logs each dialog request, then answers it with the oldest queued result, if any.
 */
#include "support/DialoghiScriptati.h"

EsitoDialogoFile DialoghiScriptati::Mostra(const RichiestaDialogoFile& richiesta) {
    mostrati.push_back(richiesta);
    if (risposte.empty()) return {};
    EsitoDialogoFile esito = risposte.front();
    risposte.pop_front();
    return esito;
}
