/*
 * Builds two rows for SatcoDX: one imports and exports version 03, the other only exports version
 * 10, since the single reader takes the version from each record.
 */
#include "formats/satcodx/FormatiSatcoDX.h"

#include "formats/satcodx/ListaSatcoDX.h"
#include "model/Record.h"

namespace {

FacciaEsporta Esportazione(const char* nome, std::int16_t tipo) {
    return FacciaEsporta{
        .titolo = nome,
        .nomeFiltro = nome,
        .modelli = "*.sdx",
        .finale = "sdx",
        .scrivi = [tipo](const std::string& path, bool solo) { return EsportaListaSatcoDX(path, solo, tipo); }};
}

} // namespace

RigheFormati RigheFormatiSatcoDX() {
    FormatoLista v03;
    v03.codice = LISTA_SATCODX;
    v03.importa = FacciaImporta{.titolo = "SatcoDX",
                                .nomeFiltro = "SatcoDX",
                                .modelli = "*.sdx",
                                .leggi = LettoreSemplice(ImportaListaSatcoDX)};
    v03.esporta = Esportazione("SatcoDX (V.03)", LISTA_SATCODX);
    FormatoLista v10;
    v10.codice = LISTA_SATCODX_V10;
    v10.esporta = Esportazione("SatcoDX (V.10)", LISTA_SATCODX_V10);
    return {v03, v10};
}
