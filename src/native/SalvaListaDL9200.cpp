/*
 * Builds the whole file image in memory and hands it to the shared file-writing frame. Numera
 * first decides which satellites, transponders and channels get a record and under what number;
 * the sections refer to one another only by these numbers, so they must be written in the order in
 * which they were numbered. Sections 0xD0 to 0xE3 each go out as a tag, a 32-bit length and a
 * body, followed by the 0xF0 block for types other than LISTA_DL9200. Lengths and checksums that
 * depend on the finished data are filled in last.
 */
#include <array>

#include "formatcore/ElementiTralasciati.h"

#include "model/Modello.h"
#include "native/CRC16.h"
#include "native/FormatiNativi.h"
#include "native/ListaDL9200.h"
#include "native/RecordDL9200.h"
#include "native/ScritturaNativa.h"
#include "native_wcxt_ndp/SommeByte.h"
#include "platform/programma/ErroreRuntime.h"
#include <utility>

namespace {

constexpr int MaxVociPerTipo = 100;

// The group count is fixed by the type: ScriviGruppi writes exactly this many, adding empty groups
// or leaving out the surplus ones.
int GruppiDi(std::int16_t tipo) {
    return tipo == LISTA_DL9200 ? 10 : 8;
}

// The record numbers the file gives the list's records; -1 for what is not written.
struct Numerazione {
    std::array<int, NumSlotSatelliti> satellite{};
    std::vector<int> transponder;
    std::vector<int> canale; // within its kind
    // The reverse of canale: table indexes in writing order, so tv[5] is the TV channel whose
    // number is 5.
    std::vector<int> tv, radio;
    int satelliti = 0;
    int transponderScritti = 0;
};

// soloSelezionati thins out only the channels; satellites and transponders are numbered regardless
// of it. Satellite numbers have no gaps: with slots 0 and 2 in use, they become 0 and 1, and slot
// 1 stays -1.
Numerazione Numera(bool soloSelezionati) {
    const auto& m = Lista();
    Numerazione n;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        n.satellite[s] = SatelliteHaTransponder(static_cast<std::int16_t>(s)) ? n.satelliti++ : -1;
    n.transponder = NumeraTransponderSatellitari(n.transponderScritti);
    n.canale.assign(m.TabCanali.size(), -1);
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto& ch = m.TabCanali[i];
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        if (TransponderDelCanale(ch).Terrestre()) continue;
        auto& tipo = (ch.Flag & FlagRadio) ? n.radio : n.tv;
        // Read before push_back, so the size is the position the channel is about to take.
        n.canale[i] = static_cast<int>(tipo.size());
        tipo.push_back(i);
    }
    return n;
}

// The entries of one group as they are written: channel numbers within their kind, at most 100 of each.
struct VociGruppo {
    std::vector<int> tv, radio;
};

VociGruppo VociDi(const DatiPreferito& p, const Numerazione& n) {
    const auto& m = Lista();
    VociGruppo v;
    for (int e = 0; e < p.NumVoci; ++e) {
        // NumVoci may claim more entries than the index list holds; the write is then given up
        // rather than reading past its end.
        if (e >= static_cast<int>(p.IndiciCanali.size())) throw ErroreRuntime::IndiceFuoriIntervallo();
        const int i = p.IndiciCanali[e];
        if (i < 0 || i >= m.NumCanali()) throw ErroreRuntime::IndiceFuoriIntervallo();
        // Channels on terrestrial transponders, or left out by the selection, have no record to name.
        if (n.canale[i] < 0) continue;
        auto& voci = (m.TabCanali[i].Flag & FlagRadio) ? v.radio : v.tv;
        // Only entries that are written count towards the cap, so skipped channels use up no
        // place. Once one kind is full its further entries are dropped, while the other kind goes
        // on filling.
        if (static_cast<int>(voci.size()) < MaxVociPerTipo) voci.push_back(n.canale[i]);
    }
    return v;
}

// An entry takes 7 bytes, the channel number and 5 of filler; an empty list is just a count of 0.
void ScriviVoci(ScrittoreByte& w, const std::vector<int>& voci) {
    w.U16BE(static_cast<std::uint16_t>(voci.size()));
    for (int v : voci) {
        w.U16BE(static_cast<std::uint16_t>(v));
        w.Riempi(5);
    }
}

void ScriviGruppi(ScrittoreByte& w, const Numerazione& n, int gruppi) {
    const auto& m = Lista();
    // Built in a writer of its own because the section length goes out before the data and is
    // known only once all groups are done.
    ScrittoreByte sezione;
    for (int g = 0; g < gruppi; ++g) {
        if (g < m.NumPreferiti()) {
            const auto& p = m.TabPreferiti[g];
            const auto voci = VociDi(p, n);
            ScriviNomeDL9200(sezione, p.Nome, LunghezzaNomeGruppoDL9200);
            ScriviVoci(sezione, voci.tv);
            ScriviVoci(sezione, voci.radio);
        } else {
            // The number shown is 1-based, so g = 8 becomes "Fav 9". Such a group takes 28 bytes:
            // the name and two zero counts.
            ScriviNomeDL9200(sezione, "Fav " + std::to_string(g + 1), LunghezzaNomeGruppoDL9200);
            ScriviVoci(sezione, {});
            ScriviVoci(sezione, {});
        }
    }
    w.U8(0xE3);
    w.U32BE(static_cast<std::uint32_t>(sezione.Dati().size()));
    w.Blocco(sezione.Dati());
}

// Section 0xD0: the limits of the type, as the receiver reads them.
void ScriviLimiti(ScrittoreByte& w, LimitiLista limiti, int gruppi) {
    w.U8(0xD0);
    // Five 16-bit values and 10 bytes of filler; a field added below must be taken from the filler
    // or added to this length.
    w.U32BE(20);
    for (auto elementi : {ElementiContati::Satelliti, ElementiContati::Transponder, ElementiContati::Canali})
        w.U16BE(static_cast<std::uint16_t>(MassimoDi(limiti, elementi)));
    w.U16BE(static_cast<std::uint16_t>(gruppi));
    w.U16BE(MaxVociPerTipo);
    w.Riempi(10);
}

std::optional<std::vector<Byte>> CostruisciDL9200(bool soloSelezionati, std::int16_t tipo) {
    if (!FamigliaDL9200(tipo)) throw ErroreRuntime::ChiamataNonValida();
    const auto& m = Lista();
    const LimitiLista limiti = LimitiFamigliaDL9200(tipo);
    const int gruppi = GruppiDi(tipo);
    const auto n = Numera(soloSelezionati);
    // Checked before any byte is built; the empty result tells the caller that there is no image
    // to write.
    if (!EntroLimitiLista(limiti, soloSelezionati, ModelloNativo(tipo))) return std::nullopt;
    AvvisaElementiTralasciati(
        ElementiNonContenuti(soloSelezionati, {.gruppi = gruppi, .vociPerGenere = MaxVociPerTipo, .terrestri = false}));

    // A kept header or 0xF0 section that is not one of the family gives way to the type's default.
    const auto header = HeaderDL9200Valido(m.HeaderDL9200) ? m.HeaderDL9200 : HeaderPredefinitoDL9200(tipo);
    const auto& f0 = m.SezioneF0DL9200;
    const auto sezioneF0 = !f0.empty() && f0[0] == 0xF0 ? f0 : SezioneF0Predefinita();

    ScrittoreByte w;
    w.Blocco(header);
    w.U32BE(0x04209876);
    w.U32BE(0x10000000);
    w.U32BE(0x00001000);
    w.U32BE(0); // the length, once known

    ScriviLimiti(w, limiti, gruppi);

    w.U8(0xE0);
    // The length includes the one-byte count in front of the records: 3 satellites give 52 * 3 + 1
    // = 157.
    w.U32BE(static_cast<std::uint32_t>(LunghezzaSatelliteDL9200 * n.satelliti + 1));
    w.U8(static_cast<Byte>(n.satelliti));
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (n.satellite[s] >= 0) ScriviSatelliteDL9200(w, m.TabSatelliti[s], m.TabLNB[s]);

    w.U8(0xE1);
    w.U32BE(static_cast<std::uint32_t>(LunghezzaTransponderDL9200 * n.transponderScritti + 2));
    w.U16BE(static_cast<std::uint16_t>(n.transponderScritti));
    // Must follow the table order used by NumeraTransponderSatellitari, since channels name a
    // transponder by its position here. That function has also checked IndiceSatellite against the
    // number of slots, before it serves as an index below.
    for (const auto& tp : m.TabTransponder)
        if (!tp.Terrestre()) ScriviTransponderDL9200(w, tp, n.satellite[tp.IndiceSatellite], tipo);

    w.U8(0xE2);
    // The extra 4 bytes are the two 16-bit counts, one before the TV records and one before the
    // radio records.
    w.U32BE(static_cast<std::uint32_t>(LunghezzaCanaleDL9200 * (n.tv.size() + n.radio.size()) + 4));
    for (const auto* canali : {&n.tv, &n.radio}) {
        w.U16BE(static_cast<std::uint16_t>(canali->size()));
        for (int i : *canali) {
            const auto& ch = m.TabCanali[i];
            ScriviCanaleDL9200(w, ch, n.transponder[ch.IndiceTransponder], tipo);
        }
    }

    ScriviGruppi(w, n, gruppi);
    if (tipo != LISTA_DL9200) w.Blocco(sezioneF0);

    // dati refers to the writer's own buffer, so its size grows with the writes below. dimensione
    // is fixed now and already includes the 2 bytes of the CRC still to come.
    auto& dati = w.Dati();
    const auto dimensione = static_cast<std::uint32_t>(dati.size() + 2);
    // Offset 76 is the placeholder left above, behind the 64-byte header and three 32-bit words.
    // Its value counts what follows it, from offset 80 through the CRC, and must be in place
    // before the CRC is computed over it.
    w.Vai(76);
    w.U32BE(dimensione - 80);
    const auto crc =
        static_cast<std::uint16_t>(CRC16Memoria(dati, static_cast<std::int32_t>(DimensioneHeaderDL9200 + 1),
                                                static_cast<std::int32_t>(dati.size() - DimensioneHeaderDL9200 - 1)));
    // Back to the end, so that the CRC is appended instead of overwriting a section. The byte sum
    // has to wait for it, because its range takes in the CRC.
    w.Vai(dati.size());
    w.U16BE(crc);
    const auto somma =
        static_cast<std::uint16_t>(SommaByte16(dati, static_cast<std::int32_t>(DimensioneHeaderDL9200 + 1),
                                               static_cast<std::int32_t>(dati.size() - DimensioneHeaderDL9200)));
    // The header lies before both checked ranges, so filling in its fields now disturbs neither
    // value. For a file of 1000 bytes, offset 12 gets 936.
    w.Vai(6);
    w.U16BE(somma);
    w.Vai(12);
    w.U32BE(dimensione - 64);
    if (tipo == LISTA_RECT7) {
        w.Vai(28);
        w.U32BE(dimensione - 64);
    }
    return std::move(w.Dati());
}

} // namespace

bool SalvaListaDL9200(const std::string& path, bool soloSelezionati, std::int16_t tipo) {
    return ScriviFileCostruito(path, [&] { return CostruisciDL9200(soloSelezionati, tipo); });
}
