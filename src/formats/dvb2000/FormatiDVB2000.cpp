/*
 * Builds the DVB2000 row of the table of formats, joining the reader and writer of .dvb files
 * under one title and extension.
 */
#include "formats/dvb2000/FormatiDVB2000.h"

#include "formats/dvb2000/ListaDVB2000.h"
#include "model/Record.h"

RigheFormati RigheFormatiDVB2000() {
    return {RigaImportaEsporta({.codice = LISTA_DVB2000,
                                .titolo = "DVB2000",
                                .estensione = "dvb",
                                .leggi = ImportaListaDVB2000,
                                .scrivi = EsportaListaDVB2000})};
}
