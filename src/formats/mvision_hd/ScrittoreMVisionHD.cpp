/*
 * Builds the complete database image of an M-Vision HD receiver from the open list and hands it
 * over for saving. A first pass, Scegli, decides which satellites, transponders and channels get a
 * record and numbers the first two; the limits are checked on that result before an image is
 * built. The writing functions look those numbers up, so they must visit the list in the same
 * order as Scegli. The image starts out as 0xFF bytes, so gaps between tables need no writing.
 */
#include <array>

#include "formatcore/CampiTesto.h"

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/MaschereGruppi.h"
#include "formatcore/ScritturaLista.h"
#include "formats/mvision_hd/CodiciMVisionHD.h"
#include "formats/mvision_hd/ListaMVisionHD.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"
#include <utility>

namespace {

using namespace hd;

// The frequencies (in 100 kHz) of the terrestrial records written when the list has none of its own.
std::vector<int> PianoTerrestre() {
    // Gives 60 frequencies: 3 fixed ones, 8 from 1775 to 2265 and 49 from 4740 to 8580. Scegli
    // takes its count from here too, so a change carries over to the limit check.
    std::vector<int> piano = {505, 575, 645};
    for (int f = 1775; f <= 2265; f += 70)
        piano.push_back(f);
    for (int f = 4740; f <= 8580; f += 80)
        piano.push_back(f);
    return piano;
}

// What is written: the transponders of satellites in use and the terrestrial ones, in list order, and the
// channels on them.
struct Scelta {
    // Indexed by list slot: -1 for a slot not in use, otherwise the satellite's record number in
    // the file.
    std::array<int, NumSlotSatelliti> recordSatellite{};
    int numSatelliti = 0;
    std::vector<int> recordTransponder; // -1: not written
    int numTransponder = 0;             // the default terrestrial records included
    bool terrestri = false;
    std::vector<bool> canale;
    int numCanali = 0;
};

// Satellites must be numbered before transponders, and transponders before channels, because each
// step tests the result of the one before. Numbers run without gaps: slots 0, 2 and 5 in use
// become records 0, 1 and 2. The selection narrows the channels alone; transponders are written
// even if no selected channel uses them.
Scelta Scegli(bool soloSelezionati) {
    const auto& m = Lista();
    Scelta s;
    s.recordSatellite.fill(-1);
    for (int slot = 0; slot < NumSlotSatelliti; ++slot)
        if (SatelliteUsato(static_cast<std::int16_t>(slot))) s.recordSatellite[slot] = s.numSatelliti++;
    int r = 0;
    for (const auto& t : m.TabTransponder) {
        const bool scritto =
            t.Terrestre() || (t.IndiceSatellite < NumSlotSatelliti && s.recordSatellite[t.IndiceSatellite] >= 0);
        s.recordTransponder.push_back(scritto ? r++ : -1);
        if (t.Terrestre()) s.terrestri = true;
    }
    // The default plan takes up capacity as well: 100 satellite transponders and no terrestrial
    // one make 160 records.
    s.numTransponder = r + (s.terrestri ? 0 : static_cast<int>(PianoTerrestre().size()));
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto t = m.TabCanali[i].IndiceTransponder;
        const bool scritto = t >= 0 && t < m.NumTransponder() && s.recordTransponder[t] >= 0 &&
                             (!soloSelezionati || CanaleSelezionato(i));
        s.canale.push_back(scritto);
        if (scritto) ++s.numCanali;
    }
    return s;
}

// Channels are tested first, so a list that exceeds both limits gets the message about channels. A
// count equal to the capacity passes.
bool EntroLimiti(const Scelta& s, const ModelloMVisionHD& modello) {
    if (s.numCanali > modello.canali) {
        AvvisaLimite(45, modello.canali);
        return false;
    }
    if (s.numTransponder > modello.transponder) {
        AvvisaLimite(44, modello.transponder);
        return false;
    }
    return true;
}

// Packs the settings into bit fields above tipo. The two switch inputs are stored plus one, so
// that 0 means no switch: with Switch bits 0 and 1 set, SwitchPort 0x21 gives 2 at bit 10 and 3 at
// bit 13.
std::uint32_t ParametriSatellite(const DatiSatellite& sat, const DatiLNB& lnb, std::uint32_t tipo) {
    std::uint32_t p = tipo;
    p |= CodiceAlimentazioneHD(lnb.Alimentazione & 3u) << 5;
    if (lnb.Alimentazione & 0x08) p |= 1u << 28;
    if (lnb.Switch & 0x08)
        p |= 2u << 7;
    else if (lnb.Switch & 0x04)
        p |= 1u << 7;
    if (lnb.Switch & 0x01) p |= ((lnb.SwitchPort & 3u) + 1u) << 10;
    if (lnb.Switch & 0x02) p |= ((lnb.SwitchPort >> 4) + 1u) << 13;
    p |= (sat.DiSEqCID == 0 ? 0xFFu : static_cast<std::uint32_t>(sat.DiSEqCID)) << 20;
    return p;
}

// One Vai is enough for the used records, because their numbers rise with the slot and the fields
// add up to DimSatellite, 28 bytes. A field of another width would shift the records after it.
void ScriviSatelliti(ScrittoreByte& w, const Scelta& s) {
    const auto& m = Lista();
    w.Vai(0);
    for (int slot = 0; slot < NumSlotSatelliti; ++slot) {
        const int k = s.recordSatellite[slot];
        if (k < 0) continue;
        const auto& sat = m.TabSatelliti[slot];
        const auto& lnb = m.TabLNB[slot];
        const auto o = OscillatoriScrittiHD(lnb);
        w.U16LE(static_cast<std::uint16_t>(k));
        w.U16LE(SatelliteHaCanali(static_cast<std::int16_t>(slot)) ? 0x13 : 0x11);
        w.Testo(NomeTagliato(sat.Nome, 13), 14);
        w.U16LE(static_cast<std::uint16_t>(sat.Gradi));
        w.U16LE(o.lo);
        w.U16LE(o.bassa);
        w.U32LE(ParametriSatellite(sat, lnb, o.tipo));
    }
    // The free records are 0xFF bytes but for Stato, which is 0; the first of them ends the table.
    for (int k = s.numSatelliti; k < static_cast<int>(NumSatelliti); ++k) {
        w.Vai(DimSatellite * static_cast<std::size_t>(k) + 2);
        w.U16LE(0);
    }
}

// The frequency goes from units of 100 kHz to kHz in the low 24 bits: 4740 is written as 474000.
// Even 65535 times 100 stays below 2^24, so it cannot run into the top byte.
void ScriviTerrestre(ScrittoreByte& w, int frequenza, std::uint16_t tid, std::uint16_t nid) {
    w.U32LE(9);
    w.U32LE(static_cast<std::uint32_t>(frequenza) * 100u | (CanaleTerrestreHD(frequenza) << 24));
    w.U32LE(0);
    w.U16LE(tid);
    w.U16LE(nid);
}

// Lays the records down in the order Scegli numbered them, then fills the table up to the model's
// capacity. EntroLimiti must have passed, or the used records would run beyond the table.
void ScriviTransponder(ScrittoreByte& w, const Scelta& s, const ModelloMVisionHD& modello) {
    const auto& m = Lista();
    w.Vai(modello.posTransponder);
    int r = 0;
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i) {
        if (s.recordTransponder[i] < 0) continue;
        const auto& t = m.TabTransponder[i];
        if (t.Terrestre()) {
            ScriviTerrestre(w, ValoreSenzaSegno(t.Frequenza), static_cast<std::uint16_t>(t.TID),
                            static_cast<std::uint16_t>(t.NID));
        } else {
            // The satellite's record number starts at bit 5: record 3 gives 0x61.
            w.U32LE(1u | (static_cast<std::uint32_t>(s.recordSatellite[t.IndiceSatellite]) << 5));
            w.U16LE(static_cast<std::uint16_t>(t.Frequenza));
            w.U16LE(static_cast<std::uint16_t>(t.SymbolRate));
            w.U32LE(ModulazioneHD(t));
            w.U16LE(static_cast<std::uint16_t>(t.TID));
            w.U16LE(static_cast<std::uint16_t>(t.NID));
        }
        ++r;
    }
    // The default plan goes after the list's own transponders, so it does not shift the numbers
    // that channels refer to.
    if (!s.terrestri)
        for (int f : PianoTerrestre()) {
            ScriviTerrestre(w, f, 0, 0);
            ++r;
        }
    // Free records name a satellite past the last one in use: they end the table.
    for (; r < modello.transponder; ++r) {
        w.U32LE(static_cast<std::uint32_t>(s.numSatelliti) << 5);
        w.Riempi(DimTransponder - 4);
    }
}

// Gives 0 when there is no PID; ScriviCanale treats 0 and negative values alike as absent.
std::int16_t Primo(Byte num, const std::vector<std::int16_t>& pid) {
    return num > 0 && !pid.empty() ? pid[0] : 0;
}

// The transponder passed in is a record number of the file, not a list index. The status word
// grows from the PIDs and flags: video with plain audio gives 0x8007, with AC3 audio 0x8027, and
// scrambling adds 0x40.
void ScriviCanale(ScrittoreByte& w, const DatiCanale& ch, int transponder) {
    std::uint16_t stato = 0x8001;
    const std::int16_t video = Primo(ch.NumVPid, ch.VPid);
    const std::int16_t audio = Primo(ch.NumAPid, ch.APid);
    const std::int16_t televideo = Primo(ch.NumTPid, ch.TPid);
    if (video > 0) stato |= 0x0002;
    if (audio > 0) stato |= (audio & PidAC3) ? 0x0024 : 0x0004;
    if (televideo > 0) stato |= (televideo & PidSub) ? 0x0018 : 0x0008;
    const bool codificato = ch.CAS > 0 || (ch.Flag & FlagCodificato);
    if (codificato) stato |= 0x0040;
    if (ch.Flag & FlagSalta) stato |= 0x0100;
    if (ch.Flag & FlagBloccato) stato |= 0x0200;
    w.Testo(NomeTagliato(ch.Nome, 15), 16);
    w.U16LE(static_cast<std::uint16_t>(ch.PMT));
    w.U16LE(static_cast<std::uint16_t>(ch.SID));
    w.U16LE(static_cast<std::uint16_t>(transponder));
    w.U16LE(0);
    std::uint16_t pidAudio = 0;
    // The low 13 bits hold the PID and the bits above them its kind: 0x101 becomes 0x2101, or
    // 0x6101 for AC3.
    if (audio > 0) pidAudio = static_cast<std::uint16_t>((audio & 0x1FFF) | ((audio & PidAC3) ? 0x6000 : 0x2000));
    w.U16LE(pidAudio);
    w.U16LE(video > 0 ? static_cast<std::uint16_t>(video & 0x1FFF) : 0);
    w.U16LE(static_cast<std::uint16_t>(ch.PCR));
    w.U16LE(0);
    w.U16LE(stato);
    w.U16LE(0);
    w.U8(ch.Volume);
    w.U16LE(codificato ? CodificheHD(ch.CAS) : 0);
    w.U8(0);
}

// The transponder field holds the capacity, one past the last valid index, so a free channel names
// no record. The pieces add up to DimCanale: 12 + 4 + 8 + 16.
void ScriviCanaleLibero(ScrittoreByte& w, const ModelloMVisionHD& modello) {
    w.Riempi(12);
    w.Testo("----", 4);
    w.U16LE(0);
    w.U16LE(0);
    w.U16LE(static_cast<std::uint16_t>(modello.transponder));
    w.U16LE(0x8000);
    w.Riempi(DimCanale - 24);
}

struct Gruppo {
    std::string nome;
    std::vector<std::uint16_t> voci;
};

// Returns eight groups whatever the list has: with three favourites, the rest are named Favorite4
// to Favorite8. Their entries are added while the channels are written.
std::vector<Gruppo> NomiGruppi() {
    const auto& m = Lista();
    std::vector<Gruppo> g(NumGruppi);
    for (int u = 0; u < NumGruppi; ++u)
        g[u].nome =
            u < m.NumPreferiti() ? NomeTagliato(m.TabPreferiti[u].Nome, 15) : "Favorite" + std::to_string(u + 1);
    return g;
}

// Takes 2N + 6 bytes however many entries there are, which PosGruppi relies on. The leading count
// is what tells entries from zero filler, since record 0 is a real channel.
void ScriviOrdine(ScrittoreByte& w, const std::vector<std::uint16_t>& voci, int capacita) {
    w.U16LE(static_cast<std::uint16_t>(voci.size()));
    w.U16LE(0);
    for (int e = 0; e < capacita; ++e)
        w.U16LE(e < static_cast<int>(voci.size()) ? voci[e] : 0);
    w.U16LE(0);
}

void ScriviGruppo(ScrittoreByte& w, const Gruppo& g) {
    w.U16LE(static_cast<std::uint16_t>(g.voci.size()));
    w.U16LE(0);
    w.Testo(g.nome, 16);
    for (int e = 0; e < VociGruppo; ++e)
        w.U16LE(e < static_cast<int>(g.voci.size()) ? g.voci[e] : 0);
    w.U16LE(0);
}

// Repeats both orders more tightly than ScriviOrdine: a count and the entries, 2N + 2 bytes for
// each order, without the extra zero words.
void ScriviCopia(ScrittoreByte& w, const std::vector<std::uint16_t>& tv, const std::vector<std::uint16_t>& radio,
                 int capacita) {
    for (const auto* ordine : {&tv, &radio}) {
        w.U16LE(static_cast<std::uint16_t>(ordine->size()));
        for (int e = 0; e < capacita; ++e)
            w.U16LE(e < static_cast<int>(ordine->size()) ? (*ordine)[e] : 0);
    }
    w.U32LE(4794);
}

} // namespace

std::optional<std::vector<std::uint8_t>> CostruisciMVisionHD(bool soloSelezionati, const ModelloMVisionHD& modello) {
    const auto& m = Lista();
    const auto s = Scegli(soloSelezionati);
    if (!EntroLimiti(s, modello)) return std::nullopt;
    // Channels on a slot not in use have no written transponder.
    AvvisaElementiTralasciati(
        CanaliSenzaTransponderScritto(soloSelezionati, [&](int tp) { return s.recordTransponder[tp] >= 0; }));

    ScrittoreByte w(modello.dimFile, 0xFF);
    ScriviSatelliti(w, s);
    ScriviTransponder(w, s, modello);

    auto gruppi = NomiGruppi();
    const int gruppiLista = std::min<int>(m.NumPreferiti(), NumGruppi);
    std::vector<std::uint16_t> tv, radio;
    // The counter must advance together with ScriviCanale, since orders and groups store record
    // numbers: if channels 0 and 2 of the list are written, channel 2 is record 1.
    w.Vai(PosCanali);
    std::uint16_t record = 0;
    const auto dentro = MaschereGruppi(gruppiLista);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (!s.canale[i]) continue;
        const auto& ch = m.TabCanali[i];
        ScriviCanale(w, ch, s.recordTransponder[ch.IndiceTransponder]);
        (ch.Flag & FlagRadio ? radio : tv).push_back(record);
        // A channel that finds a group full stays out of that group but keeps its record and its
        // place in the order.
        for (int u = 0; u < gruppiLista; ++u)
            if (gruppi[u].voci.size() < VociGruppo && (dentro[static_cast<std::size_t>(i)] >> u & 1u))
                gruppi[u].voci.push_back(record);
        ++record;
    }
    for (int k = record; k < modello.canali; ++k)
        ScriviCanaleLibero(w, modello);

    // The orders, groups and copy follow one another without another Vai, so their sequence and
    // sizes must match the offsets in ModelloMVisionHD.
    w.Vai(modello.posOrdini);
    ScriviOrdine(w, tv, modello.canali);
    ScriviOrdine(w, radio, modello.canali);
    for (const auto& g : gruppi)
        ScriviGruppo(w, g);
    ScriviCopia(w, tv, radio, modello.canali);
    w.Vai(modello.posZeriCoda);
    w.Riempi(modello.dimZeriCoda, 0);
    return std::move(w.Dati());
}

// A tipo without a model returns false before the path is used.
bool EsportaListaMVisionHD(const std::string& path, bool soloSelezionati, std::int16_t tipo) {
    const auto modello = ModelloMVisionHDDi(tipo);
    if (!modello) return false;
    // Eight groups of 200 entries each.
    return ScriviFileCostruito(path, soloSelezionati,
                               {.gruppi = NumGruppi, .vociPerGruppo = VociGruppo, .terrestri = true},
                               [&] { return CostruisciMVisionHD(soloSelezionati, *modello); });
}
