/*
 * Builds the Coship 2500 row of the table of formats, tying the reader and the writer to their
 * dialog titles, file patterns and export filter.
 */
#include "formats/coship2500/FormatiCoship2500.h"

#include "formats/coship2500/EsportaCoship.h"
#include "formats/coship2500/ImportaCoship.h"
#include "model/Record.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

const char* const Nome = "Coship 2500";
const char* const Modelli = "*.ftc;*.txt";

// The Coship entry of the export dialog's filter opens with "Lista" where the others say "Lista Canali".
std::string FiltroEsportazione() {
    // The label is held in code page 1252 and converted to UTF-8 before the rest is joined on. The
    // patterns appear twice: in the visible description, then after the bar as the filter itself.
    return Cp1252AUtf8(TestiLabel[7]) + " " + Nome + " (" + Modelli + ")|" + Modelli + "|";
}

} // namespace

RigheFormati RigheFormatiCoship2500() {
    FormatoLista f;
    f.codice = LISTA_COSHIP2500;
    f.importa = FacciaImporta{
        .titolo = Nome, .nomeFiltro = Nome, .modelli = Modelli, .leggi = LettoreSemplice(ImportaListaCoship2500)};
    f.esporta = FacciaEsporta{.titolo = Nome,
                              .nomeFiltro = Nome,
                              .modelli = Modelli,
                              .finale = "ftc",
                              .filtro = FiltroEsportazione,
                              .scrivi = EsportaListaCoship2500};
    return {f};
}
