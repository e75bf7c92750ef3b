/*
 * Describes the Zodiac/Arion format to the table of formats, filling in just its code and export
 * side, with EsportaListaZodiac as the writing function.
 */
#include "formats/zodiac/FormatiZodiac.h"

#include "formats/zodiac/EsportaZodiac.h"
#include "model/Record.h"

RigheFormati RigheFormatiZodiac() {
    FormatoLista f;
    f.codice = LISTA_ZODIAC;
    f.esporta = FacciaEsporta{.titolo = "Zodiac/Arion",
                              .nomeFiltro = "Zodiac/Arion",
                              .modelli = "*.txt",
                              .finale = "txt",
                              .scrivi = EsportaListaZodiac};
    return {f};
}
