/*
 * Supplies the single row that ties the "xch" extension and the title shown to this format's
 * import and export functions.
 */
#include "formats/nokia9701/FormatiNokia9701.h"

#include "formats/nokia9701/ListaNokia9701.h"
#include "model/Record.h"

RigheFormati RigheFormatiNokia9701() {
    return {RigaImportaEsporta({.codice = LISTA_NOKIA9701,
                                .titolo = "Nokia 9701s",
                                .estensione = "xch",
                                .leggi = ImportaListaNokia9701,
                                .scrivi = EsportaListaNokia9701})};
}
