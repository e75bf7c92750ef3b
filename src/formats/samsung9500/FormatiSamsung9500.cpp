/*
 * Offers the Samsung 9500 list as a single import-only row: no export side is set, and reading is
 * handed to ImportaListaSamsung9500.
 */
#include "formats/samsung9500/FormatiSamsung9500.h"

#include "formats/samsung9500/ListaSamsung9500.h"
#include "model/Record.h"

RigheFormati RigheFormatiSamsung9500() {
    FormatoLista f;
    f.codice = LISTA_SAMSUNG9500;
    f.importa = FacciaImporta{.titolo = "Samsung 9500",
                              .nomeFiltro = "Samsung 9500",
                              .modelli = "*.sdb",
                              .leggi = LettoreSemplice(ImportaListaSamsung9500)};
    return {f};
}
