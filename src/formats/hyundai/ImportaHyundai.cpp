#include "formatcore/ConfineErrori.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formatcore/ListaLetta.h"
#include "formats/hyundai/ListaHyundai.h"
#include "platform/FileBinario.h"

bool ImportaListaHyundai(const std::string& path) {
    AzzeraContatoriImportazione(false);
    ListaLetta letta;
    int saltati = 0;
    if (!RiuscitoEntroConfine([&] {
            letta = DecodificaHyundai(LeggiFileIntero(path), saltati);
            return true;
        }))
        return false;
    if (!InserisciListaLetta(letta)) return false;
    AvvisaRecordSaltati(saltati);
    return true;
}
