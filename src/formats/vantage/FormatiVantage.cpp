/*
 * Builds the rows that offer Vantage and MediaBox lists for import and export. The import rows
 * share one reader, since the file itself tells its variant, while an export row fixes the variant
 * number that chooses the template and goes to the writer.
 */
#include "formats/vantage/FormatiVantage.h"

#include "formats/vantage/ListaVantage.h"
#include "model/Record.h"

namespace {

constexpr const char* Modelli = "*.si;*.bin";

FacciaImporta Importa(const std::string& nome) {
    return FacciaImporta{
        .titolo = nome, .nomeFiltro = nome, .modelli = Modelli, .leggi = LettoreSemplice(ImportaListaVantage)};
}

// The settings template that the export of the variant copies in; the program does not ship it.
std::vector<std::string> Modello(int variante) {
    return {variante == 39 ? "SettingST_V4.bin" : "SettingDLT7.bin"};
}

FacciaEsporta Esporta(const std::string& nome, int variante) {
    // The lambdas copy variante, because they may be called after this function has returned.
    return FacciaEsporta{
        .titolo = nome,
        .nomeFiltro = nome,
        .modelli = Modelli,
        .finale = "si",
        .fileNecessari = [variante] { return Modello(variante); },
        .scrivi = [variante](const std::string& path,
                             bool soloSelezionati) { return EsportaListaVantage(path, soloSelezionati, variante); }};
}

// An empty optional leaves that side of the format out, as with the plain MediaBox row, which has
// no export.
FormatoLista Riga(std::int16_t codice, std::optional<FacciaImporta> importa, std::optional<FacciaEsporta> esporta) {
    FormatoLista f;
    f.codice = codice;
    f.importa = std::move(importa);
    f.esporta = std::move(esporta);
    return f;
}

} // namespace

RigheFormati RigheFormatiVantage() {
    return {
        Riga(LISTA_VANTAGE, Importa("Vantage"), Esporta("Vantage", 22)),
        Riga(LISTA_MEDIABOX, Importa("MediaBox"), std::nullopt),
        Riga(LISTA_MEDIABOX_STHD, std::nullopt, Esporta("MediaBox ST HD", 39)),
        Riga(LISTA_MEDIABOX_DLT7, std::nullopt, Esporta("MediaBox DLT-7", 22)),
    };
}
