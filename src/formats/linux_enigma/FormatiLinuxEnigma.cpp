/*
 * Describes each Linux receiver export as one row of the format table. The rows differ in code,
 * texts, fixed file name and writer, and Cartella builds them all the same way. Two writers serve
 * the five rows: each row hands its own format code to its writer, which picks the database
 * version or the api number from it.
 */
#include "formats/linux_enigma/FormatiLinuxEnigma.h"

#include "formats/linux_enigma/EsportaEnigma.h"
#include "formats/linux_enigma/EsportaNeutrino.h"
#include "model/Record.h"

namespace {

using Scrittore = bool (*)(const std::string&, bool, std::int16_t);

// A folder export: the dialog proposes the fixed name of the file the receiver reads, and the writer fills that
// file's folder.
FormatoLista Cartella(std::int16_t codice, const char* titolo, const char* filtro, const char* nomeFisso,
                      Scrittore scrivi) {
    FormatoLista f;
    f.codice = codice;
    f.esporta = FacciaEsporta{.titolo = titolo,
                              .nomeFiltro = filtro,
                              .modelli = nomeFisso,
                              .finale = nomeFisso,
                              .nomeFisso = true,
                              .scrivi = [scrivi, codice](const std::string& percorso, bool soloSelezionati) {
                                  // The code is captured by value because the lambda is called
                                  // long after Cartella has returned. It also fits the writer's
                                  // three parameters to the two that the table's callback takes.
                                  return scrivi(percorso, soloSelezionati, codice);
                              }};
    return f;
}

} // namespace

RigheFormati RigheFormatiLinuxEnigma() {
    return {
        Cartella(LISTA_ENIGMA1, "DreamBox (Enigma 1)", "DreamBox Enigma 1", "services", EsportaListaEnigma),
        Cartella(LISTA_ENIGMA2, "DreamBox (Enigma 2)", "DreamBox Enigma 2", "lamedb", EsportaListaEnigma),
        Cartella(LISTA_ENIGMA2_V4, "DreamBox (Enigma 2 v.4)", "DreamBox Enigma 2 v.4", "lamedb", EsportaListaEnigma),
        Cartella(LISTA_NEUTRINO2, "DreamBox (Neutrino 2)", "DreamBox Neutrino 2", "services.xml", EsportaListaNeutrino),
        Cartella(LISTA_NEUTRINO3, "DreamBox (Neutrino 3)", "DreamBox Neutrino 3", "services.xml", EsportaListaNeutrino),
    };
}
