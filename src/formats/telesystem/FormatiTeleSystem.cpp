/*
 * Supplies the single row that ties the TeleSystem list code, its titles and the bin extension to
 * the functions that read and write such lists.
 */
#include "formats/telesystem/FormatiTeleSystem.h"

#include "formats/telesystem/ListaTeleSystem.h"
#include "model/Record.h"

RigheFormati RigheFormatiTeleSystem() {
    return {RigaImportaEsporta({.codice = LISTA_TELESYSTEM,
                                .titolo = "TeleSystem 4.0F",
                                .estensione = "bin",
                                .titoloEsporta = "TeleSystem TS4.0F",
                                .leggi = ImportaListaTeleSystem,
                                .scrivi = EsportaListaTeleSystem})};
}
