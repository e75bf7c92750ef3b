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
#include "platform/FileBinario.h"

namespace {

// "WCXT" images: the REC-T5 versions "5351" and "6351", any other version a DLT-6 image.
std::optional<std::int16_t> ProvaHeaderWCXT(std::span<const std::uint8_t> inizio, bool) {
    if (inizio.size() < 8 || std::memcmp(inizio.data(), "WCXT", 4) != 0) return std::nullopt;
    if (std::memcmp(inizio.data() + 4, "5351", 4) == 0 || std::memcmp(inizio.data() + 4, "6351", 4) == 0)
        return LISTA_RECT5;
    return LISTA_DLT6;
}

// Save as writes packed .cndp lists, and the open dialog offers them: a packed file is unpacked in memory first,
// so that what was saved can be opened again.
EsitoLettura LeggiNDP(const std::string& percorso, std::int16_t&) {
    if (!ControllaFileCNDF(percorso)) return {LeggiListaNDF(percorso, LISTA_NDP)};
    EsitoLettura esito;
    EntroConfine([&] { esito.stato = LeggiListaNDFDati(SpacchettaCNDF(LeggiFileIntero(percorso)), LISTA_NDP); });
    return esito;
}

bool DestinazioneCompressa(const std::string& percorso) {
    const std::string est = MaiuscoloTesto(EstensioneFile(percorso));
    return est == "CNDF" || est == "CNDP";
}

// An NDP list whose target is named .cndf or .cndp is packed in memory and committed in one step.
bool SalvaNDP(const std::string& percorso, bool soloSelezionati) {
    if (!DestinazioneCompressa(percorso)) return SalvaListaNDF(percorso, soloSelezionati, LISTA_NDP);
    return ScriviFileCostruito(
        percorso, [&] { return std::optional(ImpacchettaCNDF(ImmagineListaNDF(soloSelezionati, LISTA_NDP))); });
}

} // namespace

RigheFormati RigheFormatiWCXTNDP() {
    RigheFormati righe;
    righe.push_back(RigaNativa(LISTA_DLT6, {.modello = "DLT-6",
                                            .estensioni = {"BIN"},
                                            .filtroApri = " DLT-6 (*.bin)|*.bin",
                                            .filtroSalva = " DLT-6 (*.bin)|*.bin",
                                            .provaHeader = ProvaHeaderWCXT,
                                            .leggi = LettoreSemplice(LeggiListaDLT6),
                                            .scrivi = SalvaListaDLT6}));
    righe.push_back(RigaNativa(LISTA_RECT5, {.modello = "REC-T5",
                                             .estensioni = {"BIN"},
                                             .filtroApri = " REC-T5 (*.bin)|*.bin",
                                             .filtroSalva = " REC-T5 (*.bin)|*.bin",
                                             .leggi = LettoreSemplice(LeggiListaRECT5),
                                             .scrivi = SalvaListaRECT5}));
    righe.push_back(RigaNativa(LISTA_NDP, {.modello = "NDP",
                                           .estensioni = {"NDP", "CNDP"},
                                           .estensioniSalva = {"NDP", "CNDP"},
                                           .filtroApri = " NDP (*.ndp)|*.ndp",
                                           .filtroSalva = " NDP (*.ndp;*.cndp)|*.ndp;*.cndp",
                                           .leggi = LeggiNDP,
                                           .scrivi = SalvaNDP,
                                           .ripiego = true}));
    return righe;
}
