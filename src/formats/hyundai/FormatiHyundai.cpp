/*
 * Builds three rows for the table of formats: one that only reads, and two that only write and
 * differ in code, title and number of satellite places.
 */
#include "formats/hyundai/FormatiHyundai.h"

#include "formats/hyundai/ListaHyundai.h"
#include "model/Record.h"

namespace {

// posti is copied into the function object, which lives on in the row after this call; a reference
// would dangle.
FormatoLista Esportazione(std::int16_t codice, const char* nome, int posti) {
    FormatoLista f;
    f.codice = codice;
    f.esporta = FacciaEsporta{
        .titolo = nome,
        .nomeFiltro = nome,
        .modelli = "*.txt",
        .finale = "txt",
        .scrivi = [posti](const std::string& path, bool solo) { return EsportaListaHyundai(path, solo, posti); }};
    return f;
}

} // namespace

RigheFormati RigheFormatiHyundai() {
    FormatoLista importa;
    importa.codice = LISTA_HYUNDAI;
    importa.importa = FacciaImporta{.titolo = "Hyundai",
                                    .nomeFiltro = "Hyundai",
                                    .modelli = "*.txt",
                                    .leggi = LettoreSemplice(ImportaListaHyundai)};
    return {importa, Esportazione(LISTA_HYUNDAI32, "Hyundai 32", 32), Esportazione(LISTA_HYUNDAI40, "Hyundai 40", 40)};
}
