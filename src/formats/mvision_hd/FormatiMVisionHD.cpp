/*
 * Builds the two M-Vision rows from one template, since both models use the same file pattern,
 * reader and writer and differ only in code and name.
 */
#include "formats/mvision_hd/FormatiMVisionHD.h"

#include "formats/mvision_hd/ListaMVisionHD.h"
#include "model/Record.h"

namespace {

FormatoLista Modello(std::int16_t codice, const std::string& nome) {
    FormatoLista f;
    f.codice = codice;
    f.importa = FacciaImporta{.titolo = nome,
                              .nomeFiltro = nome,
                              .modelli = "*.udb",
                              .leggi = [](const std::string& path, std::int16_t& tipo) {
                                  return EsitoLettura::Da(ImportaListaMVisionHD(path, tipo));
                              }};
    f.esporta = FacciaEsporta{.titolo = nome,
                              .nomeFiltro = nome,
                              .modelli = "*.udb",
                              .finale = "udb",
                              .scrivi = [codice](const std::string& path, bool soloSelezionati) {
                                  return EsportaListaMVisionHD(path, soloSelezionati, codice);
                              }};
    return f;
}

} // namespace

RigheFormati RigheFormatiMVisionHD() {
    return {Modello(LISTA_MVISION200HD, "M-Vision 200HD"), Modello(LISTA_MVISION300HD, "M-Vision 300HD")};
}
