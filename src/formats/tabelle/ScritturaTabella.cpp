/*
 * Walks the open list's channels for the table writers and carries their finished text to disk,
 * block by block, under one error boundary.
 */
#include "formats/tabelle/ScritturaTabella.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "model/Modello.h"
#include "platform/file/FileAtomico.h"

void PerOgniCanaleEsportato(bool soloSelezionati, const std::function<void(int, const CanaleRisolto&)>& fai) {
    const auto& m = Lista();
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        fai(i, RisolviCanale(m.TabCanali[i]));
    }
}

void TestoTabella::Svuota() {
    if (!file) return;
    file->Scrivi(testo);
    testo.clear();
}

bool ScriviTabella(const std::string& path, const std::function<void(TestoTabella&)>& scrivi) {
    return EntroConfine([&] {
               FileAtomico f(path);
               TestoTabella t;
               t.file = &f;
               // Room for two blocks, so the line that crosses the 1 MiB threshold does not
               // normally make the buffer grow.
               t.testo.reserve(2 << 20);
               scrivi(t);
               t.Svuota();
               // Comes last, since the lines short of a full block must be out first.
               f.Conferma();
           }) == EsitoConfine::Riuscito;
}
