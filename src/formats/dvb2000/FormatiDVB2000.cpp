#include "formats/dvb2000/FormatiDVB2000.h"

#include "formats/dvb2000/ListaDVB2000.h"
#include "model/Record.h"

RigheFormati RigheFormatiDVB2000() {
    FormatoLista f;
    f.codice = LISTA_DVB2000;
    f.importa = FacciaImporta{.titolo = "DVB2000",
                              .nomeFiltro = "DVB2000",
                              .modelli = "*.dvb",
                              .leggi = LettoreSemplice(ImportaListaDVB2000)};
    f.esporta = FacciaEsporta{.titolo = "DVB2000",
                              .nomeFiltro = "DVB2000",
                              .modelli = "*.dvb",
                              .finale = "dvb",
                              .scrivi = EsportaListaDVB2000};
    return {f};
}
