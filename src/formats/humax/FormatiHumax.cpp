/*
 * Builds the family's single format row, joining the import and export functions to their file
 * filters and to the converter program each direction needs.
 */
#include "formats/humax/FormatiHumax.h"

#include "formats/humax/ListaHumax.h"
#include "model/Record.h"

namespace {

// The receiver's own list is read and written by outside converters; the family reads and writes their text.
ConvertitoreEsterno ConvertitoreHumax(const char* programma) {
    // Both directions share the text's name and extension, so only the program differs between
    // them.
    return {.programma = programma, .nomeTesto = "ExportHNF", .estensioneTesto = ".fvt"};
}

} // namespace

RigheFormati RigheFormatiHumax() {
    FormatoLista f;
    f.codice = LISTA_HUMAX;
    f.importa = FacciaImporta{.titolo = "Humax",
                              .nomeFiltro = "Humax",
                              .modelli = "*.hnf",
                              .convertitore = ConvertitoreHumax("hnf2fvt.exe"),
                              .leggi = LettoreSemplice(ImportaListaHumax)};
    // The final extension is given without a dot, unlike the text extension of the converter. The
    // writer is passed as it is, while the reader goes through LettoreSemplice.
    f.esporta = FacciaEsporta{.titolo = "Humax",
                              .nomeFiltro = "Humax",
                              .modelli = "*.hnf",
                              .finale = "hnf",
                              .convertitore = ConvertitoreHumax("fvt2hnf.exe"),
                              .scrivi = EsportaListaHumaxFVT};
    return {f};
}
