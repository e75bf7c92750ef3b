/*
 * Builds the one row that ties the Iotronic 7121 code and the "txt" extension to the function that
 * reads a list and the one that writes it.
 */
#include "formats/iotronic7121/FormatiIotronic7121.h"

#include "formats/iotronic7121/EsportaIotronic.h"
#include "formats/iotronic7121/ImportaIotronic.h"
#include "model/Record.h"

RigheFormati RigheFormatiIotronic7121() {
    return {RigaImportaEsporta({.codice = LISTA_IOTRONIC7121,
                                .titolo = "Iotronic 7121",
                                .estensione = "txt",
                                .leggi = ImportaListaIotronic7121,
                                .scrivi = EsportaListaIotronic7121})};
}
