/*
 * Builds the single row that ties the Lyngsat code, its title and the dat extension to this
 * family's reader and writer functions.
 */
#include "formats/lyngsat/FormatiLyngsat.h"

#include "formats/lyngsat/ListaLyngsat.h"
#include "model/Record.h"

RigheFormati RigheFormatiLyngsat() {
    return {RigaImportaEsporta({.codice = LISTA_LYNGSAT,
                                .titolo = "Lyngsat DAT",
                                .nomeFiltro = "LyngsatDAT",
                                .estensione = "dat",
                                .leggi = ImportaListaLyngsat,
                                .scrivi = EsportaListaLyngsatDAT})};
}
