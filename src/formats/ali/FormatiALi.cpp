/*
 * Turns the table of ALi models into format rows, one for each list type from PrimoTipoALi to
 * UltimoTipoALi. A row carries the model's names and the callbacks that pass reading and writing
 * on to the family's import and export functions.
 */
#include "formats/ali/FormatiALi.h"

#include "formats/ali/EsportaALi.h"
#include "formats/ali/ImportaALi.h"
#include "formats/ali/ImpostazioniALi.h"
#include "formats/ali/ModelliALi.h"

namespace {

FormatoLista Riga(const ModelloALi& m) {
    // A copy, so that the callbacks capture a plain number and hold no reference to m after the
    // return.
    const std::int16_t tipo = m.tipo;
    FormatoLista f;
    f.codice = tipo;
    // Unlike the export, reading takes its type from the caller's codice and not from the row.
    f.importa = FacciaImporta{
        .titolo = m.nome,
        .nomeFiltro = m.nome,
        .filtro = [tipo] { return FiltroALi(tipo); },
        .leggi = [](const std::string& percorso,
                    std::int16_t& codice) { return EsitoLettura::Da(ImportaListaALi(percorso, codice)); },
    };
    f.esporta = FacciaEsporta{
        .titolo = m.nome,
        .nomeFiltro = m.nome,
        .finale = m.dump,
        .filtro = [tipo] { return FiltroALi(tipo); },
        .fileNecessari =
            [tipo] {
                // The export makes the same test before writing the system area, so models without
                // named groups ask for no settings file.
                return GruppiSenzaNomeALi(tipo) ? std::vector<std::string>{}
                                                : std::vector<std::string>{LeggiImpostazioniALi(tipo).fileSetting};
            },
        .scrivi = [tipo](const std::string& percorso, bool solo) { return EsportaListaALi(percorso, solo, tipo); },
    };
    return f;
}

} // namespace

RigheFormati RigheFormatiALi() {
    RigheFormati righe;
    for (std::int16_t tipo = PrimoTipoALi; tipo <= UltimoTipoALi; ++tipo)
        righe.push_back(Riga(ModelloDi(tipo)));
    return righe;
}
