#include "formats/telesystem/FormatiTeleSystem.h"

#include "formats/telesystem/ListaTeleSystem.h"
#include "model/Record.h"

RigheFormati RigheFormatiTeleSystem() {
    FormatoLista f;
    f.codice = LISTA_TELESYSTEM;
    f.importa = FacciaImporta{.titolo = "TeleSystem 4.0F",
                              .nomeFiltro = "TeleSystem 4.0F",
                              .modelli = "*.bin",
                              .leggi = LettoreSemplice(ImportaListaTeleSystem)};
    f.esporta = FacciaEsporta{.titolo = "TeleSystem TS4.0F",
                              .nomeFiltro = "TeleSystem 4.0F",
                              .modelli = "*.bin",
                              .finale = "bin",
                              .scrivi = EsportaListaTeleSystem};
    return {f};
}
