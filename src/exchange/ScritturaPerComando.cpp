/*
 * Runs a writer for a command and turns what happened into one outcome, then into at most one
 * message of the command's own. ScriviPerIlComando only classifies and shows no failure message
 * itself; RiferisciScrittura takes that outcome with the warnings gathered on the way and picks
 * the text and the icon.
 */
#include "exchange/ScritturaPerComando.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "model/ErroriFile.h"
#include "platform/finestre/Messaggi.h"

EsitoScrittura ScriviPerIlComando(const std::function<bool()>& scrivi) {
    // Both objects must exist before scrivi runs and outlive it, since they are asked afterwards
    // what happened meanwhile. A refusal is tested before the file error, so when both occurred
    // the refusal wins.
    const FileSegnalatoDalComando nominato;
    const RifiutoDetto rifiuto;
    if (RiuscitoEntroConfine(scrivi)) return EsitoScrittura::Scritta;
    if (rifiuto.Detto()) return EsitoScrittura::RifiutoDetto;
    return nominato.ErroreTaciuto() ? EsitoScrittura::FileNonScritto : EsitoScrittura::Fallita;
}

bool RiferisciScrittura(EsitoScrittura esito, const AvvisiDelComando& avvisi, const TestiScrittura& testi) {
    switch (esito) {
    case EsitoScrittura::Scritta: {
        const std::string testo = avvisi.Prima(testi.scritta);
        // With no warnings and an empty testi.scritta there is nothing to say and no box appears.
        // Any warning turns the icon from information to exclamation.
        if (!testo.empty())
            AvvisaMessaggio(testo, avvisi.Nessuno() ? TipoMessaggio::Informazione : TipoMessaggio::Esclamazione);
        return true;
    }
    case EsitoScrittura::RifiutoDetto:
        avvisi.Dici();
        return false;
    case EsitoScrittura::FileNonScritto:
        AvvisaMessaggio(avvisi.Dopo(testi.fileNonScritto), TipoMessaggio::Critico);
        return false;
    // Leaves the switch for the general failure message below, which also serves a value outside
    // the enumeration.
    case EsitoScrittura::Fallita:
        break;
    }
    AvvisaMessaggio(avvisi.Dopo(testi.fallita), TipoMessaggio::Critico);
    return false;
}
