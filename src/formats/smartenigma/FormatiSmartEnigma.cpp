/*
 * Ties the Smart Enigma format code, title and extension to its import and export functions, as
 * the single row this family supplies.
 */
#include "formats/smartenigma/FormatiSmartEnigma.h"

#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Record.h"

RigheFormati RigheFormatiSmartEnigma() {
    return {RigaImportaEsporta({.codice = LISTA_SMARTENIGMA,
                                .titolo = "Smart Enigma",
                                .estensione = "sdx",
                                .leggi = ImportaListaSmartEnigma,
                                .scrivi = EsportaListaSmartEnigma})};
}
