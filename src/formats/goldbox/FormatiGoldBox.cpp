/*
 * Builds one import row and six export rows for the format table. A single import row is enough
 * because the reader recognises the variant from the file's bytes, while the export rows share one
 * writer and differ in the list code they pass to it.
 */
#include "formats/goldbox/FormatiGoldBox.h"

#include "formats/goldbox/ListaGoldBox.h"
#include "model/Record.h"

namespace {

// The pioneer flag affects only the file patterns and the default extension; the layout follows
// from codice.
FormatoLista Esporta(std::int16_t codice, const char* titolo, bool pioneer) {
    FormatoLista f;
    f.codice = codice;
    // The lambda captures codice by value because it lives on in the returned row after this call
    // ends.
    f.esporta = FacciaEsporta{.titolo = titolo,
                              .nomeFiltro = "GoldBox",
                              .modelli = pioneer ? "*.rcu;*.bin" : "*.bin",
                              .finale = pioneer ? "rcu" : "bin",
                              .scrivi = [codice](const std::string& percorso, bool soloSelezionati) {
                                  return EsportaListaGoldBox(percorso, soloSelezionati, codice);
                              }};
    return f;
}

} // namespace

RigheFormati RigheFormatiGoldBox() {
    FormatoLista importa;
    importa.codice = LISTA_GOLDBOX;
    importa.importa = FacciaImporta{.titolo = "GoldBox",
                                    .nomeFiltro = "GoldBox",
                                    .modelli = "*.bin;*.rcu;*.dat",
                                    .leggi = LettoreSemplice(ImportaListaGoldBox)};
    return {
        importa,
        Esporta(LISTA_GB_PIOPHILIPS_1999, "GoldBox Pioneer-Philips 1999 Ch", true),
        Esporta(LISTA_GB_STRONG8000_1999, "GoldBox Strong 8000 1999 Ch", false),
        Esporta(LISTA_GB_STRONG8100_1999, "GoldBox Strong 8100 1999 Ch", false),
        Esporta(LISTA_GB_PIOPHILIPS_4091, "GoldBox Pioneer-Philips 4091 Ch", true),
        Esporta(LISTA_GB_STRONG8000_4091, "GoldBox Strong 8000 4091 Ch", false),
        Esporta(LISTA_GB_STRONG8100_4091, "GoldBox Strong 8100 4091 Ch", false),
    };
}
