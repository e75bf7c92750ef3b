#include "formats/smartenigma/FormatiSmartEnigma.h"

#include "formats/smartenigma/ListaSmartEnigma.h"
#include "model/Record.h"

RigheFormati RigheFormatiSmartEnigma() {
    FormatoLista f;
    f.codice = LISTA_SMARTENIGMA;
    f.importa = FacciaImporta{.titolo = "Smart Enigma",
                              .nomeFiltro = "Smart Enigma",
                              .modelli = "*.sdx",
                              .leggi = LettoreSemplice(ImportaListaSmartEnigma)};
    f.esporta = FacciaEsporta{.titolo = "Smart Enigma",
                              .nomeFiltro = "Smart Enigma",
                              .modelli = "*.sdx",
                              .finale = "sdx",
                              .scrivi = EsportaListaSmartEnigma};
    return {f};
}
