/*
 * Decodes a list file into a local ContenutoNDF and only then hands it to the open list. A native
 * list has its tables moved straight into the model, while any other type is converted to a
 * ListaLetta and merged. Both entry points end in LeggiListaNDFDati, and the type also decides
 * which set of return values the caller gets.
 */
#include "native_wcxt_ndp/NDFLettore.h"

#include <algorithm>
#include <array>
#include <vector>

#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/NDFContenuto.h"
#include "platform/file/FileBinario.h"

namespace {

void FinisciContatori(std::int16_t satellitiPrima, std::int16_t canaliNuovi) {
    auto& m = Lista();
    m.NumCanaliImportati = canaliNuovi;
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
}

// Takes over the tables of c, which must not be used for its lists afterwards.
void ApriNDF(ContenutoNDF& c) {
    auto& m = Lista();
    m.HeaderLista = c.header;
    m.CodaLista = c.coda;
    m.TabCanali = std::move(c.canali);
    m.TabTransponder = std::move(c.transponder);
    // Records after the 64th (the NDF pseudo-satellite) have no slot.
    for (int k = 0; k < NumSlotSatelliti; ++k) {
        // Indexing needs no check here, because decoding refuses a file with fewer than 64
        // satellite or LNB records.
        m.TabSatelliti[k] = c.satelliti[static_cast<std::size_t>(k)];
        m.TabLNB[k] = c.lnb[static_cast<std::size_t>(k)];
    }
    m.TabPreferiti = std::move(c.preferiti);
    m.TabProvider = std::move(c.provider);
    // The decoder numbers records by position from 0, so with n records the next free key is n.
    // This has to follow the moves above.
    m.ProssimoIdCanale = m.NumCanali();
    m.ProssimoIdTransponder = m.NumTransponder();
    m.ProssimoIdProvider = m.NumProvider();
    RiempiTutteLeViste();
    ListaModificata();
}

// The file's records as the reading frame places them: every satellite slot, the transponders on their slots or
// on the terrestrial pseudo-satellite, and the groups with their entries.
ListaLetta ComeListaLetta(const ContenutoNDF& c) {
    ListaLetta l;
    for (int k = 0; k < NumSlotSatelliti; ++k)
        l.satelliti.push_back({c.satelliti[static_cast<std::size_t>(k)], c.lnb[static_cast<std::size_t>(k)]});
    // Records are added in file order, so the indexes stored in channels and groups still fit the
    // new lists.
    for (const auto& tp : c.transponder)
        l.transponder.push_back({tp, tp.Terrestre() ? SatelliteLettoTerrestre : int{tp.IndiceSatellite}});
    for (const auto& p : c.provider)
        l.provider.push_back(p.Nome.substr(0, p.LenNome));
    for (const auto& ch : c.canali)
        l.canali.push_back({ch, ch.IndiceTransponder, ch.IndiceProvider});
    l.gruppiDelFile = true;
    for (std::size_t g = 0; g < c.preferiti.size(); ++g) {
        const auto& gruppo = c.preferiti[g];
        l.gruppi.push_back(gruppo.Nome.substr(0, gruppo.LenNome));
        // Entries of all groups go into one flat list, each paired with its group: channel 7 in
        // the second group becomes {1, 7}.
        for (auto voce : gruppo.IndiciCanali)
            l.voci.push_back({static_cast<int>(g), voce});
    }
    return l;
}

} // namespace

std::int16_t LeggiListaNDFDati(std::span<const std::uint8_t> file, std::int16_t tipo) {
    bool nativa = tipo == LISTA_NDP;
    AzzeraContatoriImportazione(true);
    // Read after the reset and before the model changes; FinisciContatori subtracts it from the
    // final satellite count.
    std::int16_t satellitiPrima = Lista().NumSatellitiImportati;

    ContenutoNDF c;
    auto stato = DecodificaNDF(file, c);
    // The import has a single value for refusal, so the detailed status reaches only a native
    // open.
    if (stato != NDF_OK) return nativa ? stato : 0;

    if (nativa) {
        ApriNDF(c);
        FinisciContatori(satellitiPrima, 0);
        return NDF_OK;
    }
    // The frame puts the list back whole when the merge fails half-way and reports why.
    if (!InserisciListaLetta(ComeListaLetta(c))) return 0;
    return -1;
}

std::int16_t LeggiListaNDF(const std::string& path, std::int16_t tipo) {
    std::vector<std::uint8_t> file;
    try {
        file = LeggiFileIntero(path);
    } catch (const ErroreRuntime& e) {
        // LeggiListaNDFDati is not reached on this path, so the counters are reset here too.
        AzzeraContatoriImportazione(true);
        MostraErroreRuntime(e);
        return tipo == LISTA_NDP ? std::int16_t{NDF_NON_VALIDO} : std::int16_t{0};
    }
    return LeggiListaNDFDati(file, tipo);
}
