/*
 * Sets up avvisi before running scrivi, so that warnings raised during the write join the failure
 * message or, after success, are told by themselves.
 */
#include "seriallink/ScritturaPerInvio.h"

#include "model/AvvisiDelComando.h"
#include "platform/finestre/Messaggi.h"
#include "seriallink/TestiCollegamento.h"

bool ScriviPerInvio(const std::string& percorso, const std::function<bool()>& scrivi) {
    const AvvisiDelComando avvisi;
    if (!scrivi()) {
        AvvisaMessaggio(avvisi.Dopo(TestoSalvataggioFallito(percorso)), TipoMessaggio::Critico);
        return false;
    }
    avvisi.Dici();
    return true;
}
