#include "formats/mvision_st5/FormatiMVisionST5.h"

#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Record.h"

RigheFormati RigheFormatiMVisionST5() {
    FormatoLista f;
    f.codice = LISTA_MVISION_ST5;
    f.importa = FacciaImporta{.titolo = "M-Vision ST-5",
                              .nomeFiltro = "M-Vision ST-5",
                              .modelli = "*.sdb",
                              .leggi = LettoreSemplice(ImportaListaMVisionST5)};
    f.esporta = FacciaEsporta{.titolo = "M-Vision ST-5",
                              .nomeFiltro = "M-Vision ST-5",
                              .modelli = "*.sdb",
                              .finale = "sdb",
                              .scrivi = EsportaListaMVisionST5};
    return {f};
}
