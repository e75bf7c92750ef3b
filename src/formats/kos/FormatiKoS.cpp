/*
 * Builds the rows for the three kinds of King Of Sat page, which differ in code, titles and
 * reading function.
 */
#include "formats/kos/FormatiKoS.h"

#include "formats/kos/PaginaKoS.h"
#include "model/Record.h"

namespace {

FormatoLista Pagina(std::int16_t codice, const char* titolo, const char* filtro, bool (*leggi)(const std::string&)) {
    FormatoLista f;
    f.codice = codice;
    // Only the import side is filled in: these pages are read, not written. Both endings of a
    // saved page are accepted.
    f.importa = FacciaImporta{
        .titolo = titolo, .nomeFiltro = filtro, .modelli = "*.htm;*.html", .leggi = LettoreSemplice(leggi)};
    return f;
}

} // namespace

RigheFormati RigheFormatiKoS() {
    return {
        Pagina(LISTA_KOS_TV, "King Of Sat (Tv)", "King Of Sat Tv", ImportaListaKoSTv),
        Pagina(LISTA_KOS_RADIO, "King Of Sat (Radio)", "King Of Sat Radio", ImportaListaKoSRadio),
        Pagina(LISTA_KOS_BOUQUET, "King Of Sat (Bouquet)", "King Of Sat Bouquet", ImportaListaKoSBouquet),
    };
}
