/*
 * Decodes the whole file within the error boundary before anything goes into the open list, and
 * reports the lines left out only once the insertion has succeeded.
 */
#include "formatcore/ConfineErrori.h"
#include "formatcore/LetturaConScarti.h"
#include "formatcore/ListaLetta.h"
#include "formats/hyundai/ListaHyundai.h"
#include "platform/file/FileBinario.h"

bool ImportaListaHyundai(const std::string& path) {
    AzzeraContatoriImportazione(false);
    ListaLettaConScarti letta;
    if (!RiuscitoEntroConfine([&] {
            letta = DecodificaHyundai(LeggiFileIntero(path));
            return true;
        }))
        return false;
    if (!InserisciListaLetta(letta.lista)) return false;
    AvvisaScarti(letta);
    return true;
}
