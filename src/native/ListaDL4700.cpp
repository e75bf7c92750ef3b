/*
 * Decodes a DL4700 list file into a ListaLetta and builds such a file from the open list. Both
 * directions follow one layout: three 16-bit counts, then satellites, transponders and channels,
 * each section between an opening and a closing marker, with references between records given as
 * 1-based numbers. The decoder checks counts and references and leaves the open list alone; the
 * builder only assembles bytes in memory, which ScriviFileCostruito gets through a lambda.
 */
#include "native/ListaDL4700.h"

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "native/FormatiNativi.h"
#include "native/LetturaNativa.h"
#include "native/RecordDL4700.h"
#include "native/ScritturaNativa.h"

namespace {

// The builder writes this as the satellite count but loops over NumSlotSatelliti, so the two must
// stay equal or the closing marker is not where a reader looks for it.
constexpr int MaxSatellitiDL4700 = 64;
// A file holds no more than the type's writer saves.
constexpr int MaxTransponderDL4700 = MassimoDi(LimitiDL4700, ElementiContati::Transponder);
constexpr int MaxCanaliDL4700 = MassimoDi(LimitiDL4700, ElementiContati::Canali);

ListaLetta DecodificaDL4700(std::span<const std::uint8_t> dati) {
    LettoreByte r(dati);
    const int s = r.I16LE();
    const int p = r.I16LE();
    const int c = r.I16LE();
    Richiedi(s >= 1 && s <= MaxSatellitiDL4700);
    Richiedi(p >= 0 && p <= MaxTransponderDL4700);
    Richiedi(c >= 0 && c <= MaxCanaliDL4700);
    LeggiMarker(r, MarkerApertura);

    ListaLetta l;
    for (int i = 0; i < s; ++i) {
        auto sat = LeggiSatelliteQV(r, FormatoPorte::Unico);
        l.satelliti.push_back({sat.sat, sat.lnb});
    }
    LeggiMarker(r, MarkerChiusura);
    LeggiMarker(r, MarkerApertura);
    for (int i = 0; i < p; ++i) {
        int satellite = 0;
        auto tp = LeggiTransponderQV(r, satellite);
        // Numbers in the file start at 1, indexes in ListaLetta at 0: satellite 3 becomes index 2.
        Richiedi(satellite >= 1 && satellite <= s);
        l.transponder.push_back({tp, satellite - 1});
    }
    LeggiMarker(r, MarkerChiusura);
    LeggiMarker(r, MarkerApertura);
    for (int i = 0; i < c; ++i) {
        auto ch = LeggiCanaleQV(r, false);
        // With p = 0 no number can pass, so a file with channels but no transponders is refused.
        Richiedi(ch.numeroTransponder >= 1 && ch.numeroTransponder <= p);
        l.canali.push_back({std::move(ch.ch), ch.numeroTransponder - 1, -1});
    }
    LeggiMarker(r, MarkerChiusura);
    return l;
}

std::optional<std::vector<Byte>> CostruisciDL4700(bool soloSelezionati) {
    const auto& m = Lista();
    if (!EntroLimitiLista(LimitiDL4700, soloSelezionati, ModelloNativo(LISTA_DL4700))) return std::nullopt;
    // The file holds no terrestrial transponder and no favourite group.
    AvvisaElementiTralasciati(ElementiNonContenuti(soloSelezionati, {.gruppi = 0, .terrestri = false}));

    int p = 0;
    const auto numero = NumeraTransponderSatellitari(p);
    std::vector<int> canali;
    for (int i = 0; i < m.NumCanali(); ++i) {
        // Terrestrial transponders get no record here, so their channels would have no number to
        // refer to.
        if (TransponderDelCanale(m.TabCanali[i]).Terrestre()) continue;
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        canali.push_back(i);
    }

    ScrittoreByte w;
    w.U16LE(MaxSatellitiDL4700);
    w.U16LE(static_cast<std::uint16_t>(p));
    w.U16LE(static_cast<std::uint16_t>(canali.size()));
    w.U32LE(MarkerApertura);
    for (int s = 0; s < NumSlotSatelliti; ++s)
        ScriviSatelliteQV(w, s, m.TabSatelliti[s], m.TabLNB[s], FormatoPorte::Unico);
    ScriviTransponderECanaliQV(w, canali, numero, false);
    return std::move(w.Dati());
}

} // namespace

EsitoLettura LetturaListaDL4700(const std::string& path) {
    AzzeraContatoriImportazione(false);
    return LetturaConDecodificatore(path, DecodificaDL4700);
}

bool SalvaListaDL4700(const std::string& path, bool soloSelezionati) {
    return ScriviFileCostruito(path, [&] { return CostruisciDL4700(soloSelezionati); });
}
