/*
 * Builds the one row that ties the Echostar 2200 list code to its reader, filling the import side
 * and leaving the export side as FormatoLista creates it.
 */
#include "formats/echostar2200/FormatiEchostar2200.h"

#include "formats/echostar2200/ListaEchostar2200.h"
#include "model/Record.h"

RigheFormati RigheFormatiEchostar2200() {
    FormatoLista f;
    f.codice = LISTA_ECHOSTAR2200;
    f.importa = FacciaImporta{.titolo = "Echostar 2200",
                              .nomeFiltro = "Echostar 2200",
                              .modelli = "*.bin",
                              .leggi = LettoreSemplice(ImportaListaEchostar2200)};
    return {f};
}
