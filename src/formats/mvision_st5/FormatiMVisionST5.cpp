/*
 * Supplies the single table row that ties the sdb extension and the ST-5 list code to this
 * family's import and export functions.
 */
#include "formats/mvision_st5/FormatiMVisionST5.h"

#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Record.h"

RigheFormati RigheFormatiMVisionST5() {
    return {RigaImportaEsporta({.codice = LISTA_MVISION_ST5,
                                .titolo = "M-Vision ST-5",
                                .estensione = "sdb",
                                .leggi = ImportaListaMVisionST5,
                                .scrivi = EsportaListaMVisionST5})};
}
