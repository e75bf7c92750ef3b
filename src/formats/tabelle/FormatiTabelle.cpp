/*
 * Describes the HTML, text and CSV channel tables, in that order, as rows for the table of
 * formats, filling in the export side of each row with its code, file patterns, ending and writer.
 */
#include "formats/tabelle/FormatiTabelle.h"

#include "formats/tabelle/TabelleCanali.h"
#include "model/Record.h"

namespace {

FormatoLista Tabella(std::int16_t codice, const char* nome, const char* modelli, const char* finale,
                     bool (*scrivi)(const std::string&, bool)) {
    FormatoLista f;
    f.codice = codice;
    f.esporta =
        FacciaEsporta{.titolo = nome, .nomeFiltro = nome, .modelli = modelli, .finale = finale, .scrivi = scrivi};
    return f;
}

} // namespace

RigheFormati RigheFormatiTabelle() {
    return {
        Tabella(LISTA_HTML, "HTML", "*.htm;*.html", "htm", EsportaListaHTML),
        Tabella(LISTA_TESTO, "Text", "*.txt", "txt", EsportaListaTesto),
        Tabella(LISTA_CSV, "Csv", "*.csv", "csv", EsportaListaCsv),
    };
}
