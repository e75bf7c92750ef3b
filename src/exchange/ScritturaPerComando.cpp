#include "exchange/ScritturaPerComando.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "model/ErroriFile.h"

EsitoScrittura ScriviPerIlComando(const std::function<bool()>& scrivi) {
    const FileSegnalatoDalComando nominato;
    const RifiutoDetto rifiuto;
    if (RiuscitoEntroConfine(scrivi)) return EsitoScrittura::Scritta;
    if (rifiuto.Detto()) return EsitoScrittura::RifiutoDetto;
    return nominato.ErroreTaciuto() ? EsitoScrittura::FileNonScritto : EsitoScrittura::Fallita;
}
