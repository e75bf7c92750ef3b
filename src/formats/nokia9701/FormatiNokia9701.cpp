#include "formats/nokia9701/FormatiNokia9701.h"

#include "formats/nokia9701/ListaNokia9701.h"
#include "model/Record.h"

RigheFormati RigheFormatiNokia9701() {
    FormatoLista f;
    f.codice = LISTA_NOKIA9701;
    f.importa = FacciaImporta{.titolo = "Nokia 9701s",
                              .nomeFiltro = "Nokia 9701s",
                              .modelli = "*.xch",
                              .leggi = LettoreSemplice(ImportaListaNokia9701)};
    f.esporta = FacciaEsporta{.titolo = "Nokia 9701s",
                              .nomeFiltro = "Nokia 9701s",
                              .modelli = "*.xch",
                              .finale = "xch",
                              .scrivi = EsportaListaNokia9701};
    return {f};
}
