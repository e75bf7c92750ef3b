/*
 * Builds the rows that tell the program how to open, save, import and export these lists. The
 * DLT-6, REC-T5 and NDP rows are native formats with their own reader, writer and limits; the
 * Clarke-Tech rows only export, except the first, which also imports. NDP and Clarke-Tech share
 * the NDF reader and writer and differ by the type code handed to them. A packed file is
 * recognised by its content on reading, but chosen by the target's extension on writing.
 */
#include "native_wcxt_ndp/FormatiWCXTNDP.h"

#include <cstring>

#include "formatcore/ConfineErrori.h"
#include "formatcore/ScritturaLista.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Record.h"
#include "native_wcxt_ndp/CNDFContenitore.h"
#include "native_wcxt_ndp/DLT6Lista.h"
#include "native_wcxt_ndp/NDFLettore.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "native_wcxt_ndp/RECT5Lista.h"
#include "native_wcxt_ndp/WCXTFormato.h"
#include "platform/file/FileBinario.h"

namespace {

// "WCXT" images: the REC-T5 versions "5351" and "6351", any other version a DLT-6 image.
std::optional<std::int16_t> ProvaHeaderWCXT(std::span<const std::uint8_t> inizio, bool) {
    // Eight bytes are needed, four for the tag and four for the version; with fewer, the probe
    // gives no answer instead of guessing.
    if (inizio.size() < 8 || std::memcmp(inizio.data(), "WCXT", 4) != 0) return std::nullopt;
    if (std::memcmp(inizio.data() + 4, "5351", 4) == 0 || std::memcmp(inizio.data() + 4, "6351", 4) == 0)
        return LISTA_RECT5;
    return LISTA_DLT6;
}

// Save as writes packed .cndp lists, and the open dialog offers them: a packed file is unpacked in memory first,
// so that what was saved can be opened again. A damaged container is refused with what is wrong with it.
EsitoLettura LeggiNDP(const std::string& percorso, std::int16_t&) {
    // The content decides, not the name, so a packed file with a plain extension still opens.
    if (!ControllaFileCNDF(percorso)) return {LeggiListaNDF(percorso, LISTA_NDP)};
    try {
        return {LeggiListaNDFDati(SpacchettaCNDF(LeggiFileIntero(percorso)), LISTA_NDP)};
    } catch (const FileNonValido& rifiuto) {
        // Only a refused container becomes a status here; any other exception goes on to the
        // caller.
        return {rifiuto.stato};
    }
}

bool DestinazioneCompressa(const std::string& percorso) {
    const std::string est = MaiuscoloTesto(EstensioneFile(percorso));
    return est == "CNDF" || est == "CNDP";
}

// A Clarke-Tech list, plain or packed (unpacked in memory), merged or opened as the import prepared the list.
EsitoLettura ImportaClarkeTech(const std::string& percorso, std::int16_t&) {
    // Zero counts as failure, and it stays zero when unpacking throws before the assignment below.
    std::int16_t risultato = 0;
    if (!ControllaFileCNDF(percorso))
        risultato = LeggiListaNDF(percorso, LISTA_CLARKETECH);
    else
        EntroConfine([&] {
            risultato = LeggiListaNDFDati(SpacchettaCNDFConErrore(LeggiFileIntero(percorso)), LISTA_CLARKETECH);
        });
    return EsitoLettura::Da(risultato != 0);
}

// The four Clarke-Tech variants; a target named .cndf or .cndp is packed.
ScrittoreLista ScrittoreNDF(std::int16_t tipo) {
    // The type is captured by value because the returned writer outlives this call.
    return [tipo](const std::string& percorso, bool soloSelezionati) {
        if (!DestinazioneCompressa(percorso)) return SalvaListaNDF(percorso, soloSelezionati, tipo);
        // The plain image is built in memory and then packed, so no plain file is written on the
        // way.
        return ScriviFileCostruito(
            percorso, [&] { return std::optional(ImpacchettaCNDF(ImmagineListaNDF(soloSelezionati, tipo))); });
    };
}

FormatoLista ClarkeTech(std::int16_t codice, const char* nome, const char* modelli) {
    FormatoLista f;
    f.codice = codice;
    // Only the export side is filled in; a row that can also be imported gets its importa from the
    // caller.
    f.esporta = FacciaEsporta{
        .titolo = nome, .nomeFiltro = nome, .modelli = modelli, .finale = "ndf", .scrivi = ScrittoreNDF(codice)};
    return f;
}

} // namespace

RigheFormati RigheFormatiWCXTNDP() {
    RigheFormati righe;
    // This is the only row with a header probe. Since REC-T5 shares the BIN extension,
    // ProvaHeaderWCXT answers for both types.
    righe.push_back(RigaNativa(LISTA_DLT6, {.modello = LayoutDLT6.modello,
                                            .estensioni = {"BIN"},
                                            .filtroApri = " DLT-6 (*.bin)|*.bin",
                                            .filtroSalva = " DLT-6 (*.bin)|*.bin",
                                            .provaHeader = ProvaHeaderWCXT,
                                            .leggi = LettoreSemplice(LeggiListaDLT6),
                                            .scrivi = SalvaListaDLT6,
                                            .limiti = LimitiDLT6}));
    righe.push_back(RigaNativa(LISTA_RECT5, {.modello = LayoutRECT5.modello,
                                             .estensioni = {"BIN"},
                                             .filtroApri = " REC-T5 (*.bin)|*.bin",
                                             .filtroSalva = " REC-T5 (*.bin)|*.bin",
                                             .leggi = LettoreSemplice(LeggiListaRECT5),
                                             .scrivi = SalvaListaRECT5,
                                             .limiti = LimitiRECT5}));
    // A .cndf file can be opened through this row, but the extensions for saving are NDP and CNDP
    // only.
    righe.push_back(RigaNativa(LISTA_NDP, {.modello = "NDP",
                                           .estensioni = {"NDP", "CNDP", "CNDF"},
                                           .estensioniSalva = {"NDP", "CNDP"},
                                           .filtroApri = " NDP (*.ndp;*.cndp)|*.ndp;*.cndp",
                                           .filtroSalva = " NDP (*.ndp;*.cndp)|*.ndp;*.cndp",
                                           .leggi = LeggiNDP,
                                           .scrivi = ScrittoreNDF(LISTA_NDP),
                                           .limiti = LimitiNDP,
                                           .ripiego = true}));
    // Index 0 is the DLT-6 row, so it must remain the first one pushed. Its import reuses the
    // native reader, so opening and importing decode the file alike.
    righe[0].importa = FacciaImporta{
        .titolo = "Tolvaro DLT-6", .nomeFiltro = "Tolvaro DLT-6", .modelli = "*.bin", .leggi = righe[0].nativa->leggi};
    auto clarke = ClarkeTech(LISTA_CLARKETECH, "Clarke-Tech", "*.ndf");
    clarke.importa = FacciaImporta{
        .titolo = "Clarke-Tech", .nomeFiltro = "Clarke Tech", .modelli = "*.ndf;*.cndf", .leggi = ImportaClarkeTech};
    righe.push_back(std::move(clarke));
    // The remaining variants have no importa: they differ from the first in the type code passed
    // to the writer and in their names, and their file pattern includes packed targets.
    righe.push_back(ClarkeTech(LISTA_CLARKETECH_PLUS, "Clarke-Tech Plus", "*.ndf;*.cndf"));
    righe.push_back(ClarkeTech(LISTA_CT5000HDS, "Clarke-Tech 5000HD-S", "*.ndf;*.cndf"));
    righe.push_back(ClarkeTech(LISTA_CT5000HDC, "Clarke-Tech 5000HD-C", "*.ndf;*.cndf"));
    return righe;
}
