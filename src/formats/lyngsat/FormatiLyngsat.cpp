#include "formats/lyngsat/FormatiLyngsat.h"

#include "formats/lyngsat/ListaLyngsat.h"
#include "model/Record.h"

RigheFormati RigheFormatiLyngsat() {
    FormatoLista f;
    f.codice = LISTA_LYNGSAT;
    f.importa = FacciaImporta{.titolo = "Lyngsat DAT",
                              .nomeFiltro = "LyngsatDAT",
                              .modelli = "*.dat",
                              .leggi = LettoreSemplice(ImportaListaLyngsat)};
    f.esporta = FacciaEsporta{.titolo = "Lyngsat DAT",
                              .nomeFiltro = "LyngsatDAT",
                              .modelli = "*.dat",
                              .finale = "dat",
                              .scrivi = EsportaListaLyngsatDAT};
    return {f};
}
