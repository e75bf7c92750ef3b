#include "formats/humax/FormatiHumax.h"

#include "formats/humax/ListaHumax.h"
#include "model/Record.h"

RigheFormati RigheFormatiHumax() {
    FormatoLista f;
    f.codice = LISTA_HUMAX;
    f.importa = FacciaImporta{.titolo = "Humax",
                              .nomeFiltro = "Humax",
                              .modelli = "*.hnf",
                              .convertitore = "hnf2fvt.exe",
                              .leggi = LettoreSemplice(ImportaListaHumax)};
    f.esporta = FacciaEsporta{.titolo = "Humax",
                              .nomeFiltro = "Humax",
                              .modelli = "*.hnf",
                              .finale = "hnf",
                              .convertitore = "fvt2hnf.exe",
                              .scrivi = EsportaListaHumaxFVT};
    return {f};
}
