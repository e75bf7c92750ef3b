/*
 * Places the channels that an importer's callback returns and sets the import counters around that
 * step. The public function puts the work inside the whole-list change, and that inside the error
 * boundary, whose result becomes the returned bool.
 */
#include "formatcore/ImportazioneCollegata.h"

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"

namespace {

void Importa(bool conPreferiti, const std::function<std::vector<DatiCanale>()>& collega,
             const std::function<void(int)>& dopoBlocco) {
    ImportazioneInCorso importazione;
    auto& m = Lista();
    AzzeraContatoriImportazione(conPreferiti);
    // Both counts must be taken before collega runs, since it adds satellites and transponders
    // itself: 40 transponders here and 45 at the end give a counter of 5.
    const std::int16_t satellitiPrima = ContaSatelliti();
    const std::int16_t transponderPrima = m.NumTransponder();
    auto nuovi = collega();
    // A block that would pass the channel table's limit is refused by the insertion, with the limit.
    const int quanti = static_cast<int>(nuovi.size());
    int inizio = -1;
    if (quanti > 0) {
        inizio = InserisciBloccoCanali(nuovi, InserimentoDelComando::Punto());
        // The callback needs the block's position, and it runs before the relinking so that
        // entries it adds are already there.
        if (dopoBlocco) dopoBlocco(inizio);
        RicollegaPreferiti();
    }
    AggiornaVisteDopoImportazione(inizio);
    ListaModificata();
    m.NumCanaliImportati = static_cast<std::int16_t>(quanti);
    m.NumTransponderImportati = static_cast<std::int16_t>(m.NumTransponder() - transponderPrima);
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
}

} // namespace

bool ImportaCollegando(bool conPreferiti, const std::function<std::vector<DatiCanale>()>& collega,
                       const std::function<void(int)>& dopoBlocco) {
    return EntroConfine([&] { ModificaIntera([&] { Importa(conPreferiti, collega, dopoBlocco); }); }) ==
           EsitoConfine::Riuscito;
}
