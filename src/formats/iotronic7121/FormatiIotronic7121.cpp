#include "formats/iotronic7121/FormatiIotronic7121.h"

#include "formats/iotronic7121/EsportaIotronic.h"
#include "formats/iotronic7121/ImportaIotronic.h"
#include "model/Record.h"

RigheFormati RigheFormatiIotronic7121() {
    const char* const nome = "Iotronic 7121";
    FormatoLista f;
    f.codice = LISTA_IOTRONIC7121;
    f.importa = FacciaImporta{
        .titolo = nome, .nomeFiltro = nome, .modelli = "*.txt", .leggi = LettoreSemplice(ImportaListaIotronic7121)};
    f.esporta = FacciaEsporta{
        .titolo = nome, .nomeFiltro = nome, .modelli = "*.txt", .finale = "txt", .scrivi = EsportaListaIotronic7121};
    return {f};
}
