/*
 * Describes the TopField 3000/4000 format to the program as a single row with an import side; no
 * export side is set.
 */
#include "formats/topfield/FormatiTopField.h"

#include "formats/topfield/ListaTopField.h"
#include "model/Record.h"

RigheFormati RigheFormatiTopField() {
    FormatoLista f;
    f.codice = LISTA_TOPFIELD;
    f.importa = FacciaImporta{.titolo = "TopField 3000/4000",
                              .nomeFiltro = "TopField 3000/4000",
                              .modelli = "*.std",
                              .leggi = LettoreSemplice(ImportaListaTopField)};
    return {f};
}
