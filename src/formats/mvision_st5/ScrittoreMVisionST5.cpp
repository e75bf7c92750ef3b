/*
 * Builds the whole receiver image in memory from the open list and hands it to the shared file
 * writer. A selection pass first decides which transponders and channels go out, and the limits
 * are checked on its counts before anything is written. Each satellite in use then has its
 * transponders written just ahead of its own record, and the terrestrial record follows the last
 * of them. That pass also notes which record each satellite and transponder received, and the
 * channel records need those numbers, so the channels must come after it.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "formatcore/CampiTesto.h"
#include "formatcore/CodiciFec.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/MaschereGruppi.h"
#include "formatcore/ScritturaLista.h"
#include "formats/mvision_st5/CodiciMVisionST5.h"
#include "formats/mvision_st5/FormatoMVisionST5.h"
#include "formats/mvision_st5/ListaMVisionST5.h"
#include "model/Modello.h"
#include "platform/file/LettoreByte.h"

namespace {

using namespace st5;

// The frequencies (in 100 kHz) of the terrestrial records written when the list has none of its own.
std::vector<std::int16_t> PianoTerrestre() {
    // The loops give 8 and 49 entries, 57 in all; Scegli adds the same number to the transponder
    // count, so the limit check covers them.
    std::vector<std::int16_t> piano;
    for (int f = 1775; f <= 2265; f += 70)
        piano.push_back(static_cast<std::int16_t>(f));
    for (int f = 4740; f <= 8580; f += 80)
        piano.push_back(static_cast<std::int16_t>(f));
    return piano;
}

// What is written: the transponders of satellites in use and the terrestrial ones, and the channels on them.
struct Scelta {
    // Runs parallel to TabTransponder, as canale does to TabCanali, so both are read with list
    // indices, not with record numbers.
    std::vector<bool> transponder;
    bool terrestri = false;
    int numTransponder = 0; // records, the default terrestrial ones included
    std::vector<bool> canale;
    int numCanali = 0;
};

Scelta Scegli(bool soloSelezionati) {
    const auto& m = Lista();
    Scelta s;
    for (const auto& t : m.TabTransponder) {
        // The slot number is checked before SatelliteUsato is asked, so an index past the slots
        // simply leaves the transponder out.
        const bool scritto =
            t.Terrestre() || (t.IndiceSatellite < NumSlotSatelliti && SatelliteUsato(t.IndiceSatellite));
        s.transponder.push_back(scritto);
        if (scritto) ++s.numTransponder;
        if (t.Terrestre()) s.terrestri = true;
    }
    if (!s.terrestri) s.numTransponder += static_cast<int>(PianoTerrestre().size());
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto t = m.TabCanali[i].IndiceTransponder;
        // The range checks must stay ahead of the lookup in s.transponder. A channel without a
        // valid, written transponder is left out even when it is selected.
        const bool scritto =
            t >= 0 && t < m.NumTransponder() && s.transponder[t] && (!soloSelezionati || CanaleSelezionato(i));
        s.canale.push_back(scritto);
        if (scritto) ++s.numCanali;
    }
    return s;
}

// What the file holds but no satellite record lists, so that neither the receiver's list nor our reader finds it:
// the transponders past the 254 that a satellite record counts, and those of satellites that are not written;
// counted, with the channels that go out on them, by the one rule.
ElementiTralasciati Tralasciati(const Scelta& s, bool soloSelezionati) {
    const auto& m = Lista();
    // Counts the transponders met so far for each satellite. The count is read before it is
    // raised, so the 254th sees 253 and is listed, while the 255th sees 254 and falls outside; a
    // transponder that is not written uses up no place.
    std::array<int, 256> elencati{};
    std::vector<bool> fuori(m.TabTransponder.size(), false);
    for (std::size_t k = 0; k < m.TabTransponder.size(); ++k)
        fuori[k] = !s.transponder[k] || elencati[m.TabTransponder[k].IndiceSatellite]++ >= MaxIndiciScritti;
    return CanaliSenzaTransponderScritto(soloSelezionati, [&](int tp) { return !fuori[tp]; });
}

bool EntroLimiti(const Scelta& s) {
    // A count equal to its limit passes. Channels are tested first, so when both counts are too
    // high only the channel limit is reported.
    if (s.numCanali > MaxCanali) {
        AvvisaLimite(45, MaxCanali);
        return false;
    }
    if (s.numTransponder > MaxTransponder) {
        AvvisaLimite(44, MaxTransponder);
        return false;
    }
    return true;
}

// One motor mode stands for all satellites: the more frequent kind, or none when no slot has a motor.
std::uint32_t Antenna() {
    int usals = 0, diseqc12 = 0;
    bool interruttore = false;
    for (const auto& lnb : Lista().TabLNB) {
        // A slot with both motor bits set counts as USALS only.
        if (lnb.Switch & 0x08)
            ++usals;
        else if (lnb.Switch & 0x04)
            ++diseqc12;
        if (lnb.Switch & 0x03) interruttore = true;
    }
    // Bit 15 tells that some slot has a switch; the low bits are 2 for no motor, 1 when USALS
    // slots outnumber the DiSEqC 1.2 ones, and 0 otherwise, ties included. Two USALS slots, one
    // DiSEqC 1.2 slot and a switch give 0x8001.
    std::uint32_t antenna = interruttore ? 0x8000u : 0u;
    if (usals == 0 && diseqc12 == 0) return antenna | 2u;
    return antenna | (usals > diseqc12 ? 1u : 0u);
}

// Builds the tables in the image as it goes: satellite f, its transponders from record r on.
class Immagine {
public:
    Immagine() : w_(DimFile) {}

    ScrittoreByte& Scrittore() { return w_; }
    int NumTransponder() const { return r_; }

    // Appends the next transponder record and enters its number in indici. The record number runs
    // on across satellites, while conteggio_ covers the current one only. The caller's indici must
    // have room for MaxIndiciScritti + 1 entries.
    void Transponder(std::uint32_t parametri, std::uint16_t sr, std::uint16_t nid, std::uint16_t tid,
                     std::vector<std::uint16_t>& indici) {
        w_.Vai(PosTransponder + DimTransponder * static_cast<std::size_t>(r_));
        w_.U32LE(parametri | (1u << 28));
        w_.U16LE(sr);
        w_.U16LE(nid);
        w_.U16LE(tid);
        // Past 254 transponders the last entry keeps the last one, uncounted.
        indici[std::min<std::size_t>(conteggio_, MaxIndiciScritti)] = static_cast<std::uint16_t>(r_);
        if (conteggio_ < MaxIndiciScritti) ++conteggio_;
        ++r_;
    }

    // Must follow the Transponder calls of the same satellite: it stores the count gathered since
    // the previous Satellite call at bit 22, then clears it for the next one.
    void Satellite(int record, std::uint32_t parametri, const std::string& nome, std::uint16_t diseqc,
                   std::uint16_t lo1, std::uint16_t lo2, const std::vector<std::uint16_t>& indici) {
        w_.Vai(PosSatelliti + DimSatellite * static_cast<std::size_t>(record));
        w_.U32LE(parametri | (static_cast<std::uint32_t>(conteggio_) << 22));
        w_.Testo(nome, DimNomeSatellite);
        w_.U16LE(diseqc);
        w_.U16LE(lo1);
        w_.U16LE(lo2);
        for (auto t : indici)
            w_.U16LE(t);
        conteggio_ = 0;
    }

private:
    ScrittoreByte w_;
    int r_ = 0;
    std::size_t conteggio_ = 0;
};

std::uint32_t ParametriTransponder(int satellite, const DatiTransponder& t) {
    const int pol = t.Polarizzazione();
    // Satellite record in bits 0 to 6, frequency in bits 7 to 21, FEC number from bit 22, and bit
    // 25 set for polarisations 1 and 2. Satellite 2 at 11000 gives 2 + 11000 * 128 = 1408002
    // before the last two are added.
    return static_cast<std::uint32_t>(satellite & 0x7F) | ((static_cast<std::uint32_t>(t.Frequenza) & 0x7FFFu) << 7) |
           (static_cast<std::uint32_t>(NumeroFec(t.PolModFec, NumerazioneFec::FrontendDVBS)) << 22) |
           (pol == 1 || pol == 2 ? 1u << 25 : 0u);
}

// f is the record number in the file and slot the position in the list; recordTp receives the
// record number of each transponder written here.
void ScriviSatellite(Immagine& im, int f, int slot, const Scelta& scelta, std::vector<int>& recordTp) {
    const auto& m = Lista();
    const auto& sat = m.TabSatelliti[slot];
    const auto& lnb = m.TabLNB[slot];
    std::vector<std::uint16_t> indici(MaxIndiciTransponder, 0);
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
        const auto& tp = m.TabTransponder[t];
        if (!scelta.transponder[t] || tp.IndiceSatellite != slot) continue;
        // Taken before the call, since Transponder moves on to the next number.
        recordTp[t] = im.NumTransponder();
        im.Transponder(ParametriTransponder(f, tp), static_cast<std::uint16_t>(tp.SymbolRate),
                       static_cast<std::uint16_t>(tp.NID), static_cast<std::uint16_t>(tp.TID), indici);
    }
    const auto lo = LNBScrittoST5(lnb);
    std::uint32_t parametri = (lo.tabellaAlta ? 1u << 30 : 0u) | (lo.codice << 16);
    const int tipo = lnb.LNBType >> 6;
    // Universal LNBs switch band by the tone themselves.
    if ((lnb.Alimentazione & 0x04) && (tipo == 0 || tipo == 2)) parametri |= 0x08;
    // Positions above 1800 are turned into the distance the other way round, with 0x10 as the
    // mark: 3300 becomes 300 with the bit set. The result is at most 1800 and fits the 11 bits it
    // is given.
    int gradi = sat.Gradi;
    if (gradi > 1800) {
        gradi = 3600 - gradi;
        parametri |= 0x10;
    }
    parametri |= (static_cast<std::uint32_t>(gradi) & 0x7FFu) << 5;
    auto diseqc = static_cast<std::uint16_t>(sat.DiSEqCID & 0x1F);
    // The low two bits of SwitchPort are stored plus one, so 0 is left to mean no switch. Port 3
    // gives 4, which still ends below the transponder count at bit 22. The next line does the same
    // with the upper four bits, placed above the five bits of the DiSEqC ID.
    if (lnb.Switch & 0x01) parametri |= ((lnb.SwitchPort & 3u) + 1u) << 19;
    if (lnb.Switch & 0x02) diseqc = static_cast<std::uint16_t>(diseqc | (((lnb.SwitchPort >> 4) + 1u) << 5));
    im.Satellite(f, parametri, NomeTagliato(sat.Nome, DimNomeSatellite - 1), diseqc, lo.lo1, lo.lo2, indici);
}

void ScriviTerrestre(Immagine& im, const Scelta& scelta, std::vector<int>& recordTp) {
    const auto& m = Lista();
    std::vector<std::uint16_t> indici(MaxIndiciTransponder, 0);
    auto parametri = [](std::int16_t frequenza) {
        // Same layout as ParametriTransponder, with the FEC field fixed at 7 and the polarisation
        // bit set.
        return static_cast<std::uint32_t>(RecordTerrestre) | ((static_cast<std::uint32_t>(frequenza) & 0x7FFFu) << 7) |
               (7u << 22) | (1u << 25);
    };
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
        if (!m.TabTransponder[t].Terrestre()) continue;
        recordTp[t] = im.NumTransponder();
        im.Transponder(parametri(m.TabTransponder[t].Frequenza), 0, 0, 0, indici);
    }
    // The default entries get no place in recordTp: they are written only when the list has no
    // terrestrial transponder, so no channel can refer to them.
    if (!scelta.terrestri)
        for (auto f : PianoTerrestre())
            im.Transponder(parametri(f), 0, 0, 0, indici);
    im.Satellite(RecordTerrestre, TipoTerrestre | 0x10u | (1800u << 5), "TDT-DVB-T", 0, 0, 0, indici);
}

void ScriviNomiGruppi(ScrittoreByte& w) {
    const auto& m = Lista();
    w.Vai(PosNomiGruppi);
    for (int g = 0; g < NumGruppi; ++g) {
        // The group names are all filled in; one the list does not define is named by its 1-based
        // number, so g = 2 without a favourite list gives "Fav3".
        if (g < m.NumPreferiti())
            w.Testo(NomeTagliato(m.TabPreferiti[g].Nome, DimNomeGruppo - 1), DimNomeGruppo);
        else
            w.Testo("Fav" + std::to_string(g + 1), DimNomeGruppo);
    }
}

std::int16_t Primo(Byte num, const std::vector<std::int16_t>& pid) {
    // Both the count and the vector must hold a PID; 0 is written when there is none.
    return num > 0 && !pid.empty() ? pid[0] : 0;
}

// gruppi: the channel's groups, one bit each.
void ScriviCanale(ScrittoreByte& w, int n, int i, int transponder, int satellite, std::uint32_t gruppi) {
    const auto& ch = Lista().TabCanali[i];
    w.Vai(PosCanali + DimCanale * static_cast<std::size_t>(n));
    // The SID is held signed in the list but fills the upper half as 16 plain bits, so -2 is
    // stored as 0xFFFE.
    std::uint32_t parametri = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(ch.SID)) << 16) | 1u;
    // Bit 3 shows the channel when zapping: a skipped channel goes without it, so that it stays skipped.
    if (!(ch.Flag & FlagSalta)) parametri |= 0x08;
    if (ch.Flag & FlagBloccato) parametri |= 0x02;
    if (ch.Flag & FlagRadio) parametri |= 0x04;
    w.U32LE(parametri);
    w.U16LE(static_cast<std::uint16_t>(Primo(ch.NumVPid, ch.VPid) & 0x1FFF));
    w.U16LE(static_cast<std::uint16_t>(ch.PCR));
    // Limited by the declared count, the PIDs really present and the four places of the record;
    // places left over are written as 0.
    const std::size_t audio = std::min<std::size_t>({ch.NumAPid, ch.APid.size(), 4});
    for (std::size_t j = 0; j < 4; ++j)
        w.U16LE(j < audio ? static_cast<std::uint16_t>(ch.APid[j] & 0x1FFF) : 0);
    w.Testo(NomeTagliato(ch.Nome, 15), 16);
    w.U16LE(static_cast<std::uint16_t>(Primo(ch.NumTPid, ch.TPid) & 0x1FFF));
    w.U16LE(static_cast<std::uint16_t>(transponder));
    w.U8(static_cast<Byte>(gruppi));
    w.U8(static_cast<Byte>(satellite));
    w.U8(0);
    // The scrambled flag is enough to ask for a code even when CAS is 0.
    w.U8(ch.CAS > 0 || (ch.Flag & FlagCodificato) ? CodificheST5(ch.CAS) : 0);
    w.U16LE(static_cast<std::uint16_t>(ch.PMT));
}

} // namespace

// Returns nothing when a limit is exceeded, after the user has been warned. The notice about
// left-out elements comes after that check, so a refused export does not show it.
std::optional<std::vector<std::uint8_t>> CostruisciMVisionST5(bool soloSelezionati) {
    const auto& m = Lista();
    const auto scelta = Scegli(soloSelezionati);
    if (!EntroLimiti(scelta)) return std::nullopt;
    AvvisaElementiTralasciati(Tralasciati(scelta, soloSelezionati));

    Immagine im;
    auto& w = im.Scrittore();
    w.U32LE(Firma);
    w.Vai(PosAntenna);
    w.U32LE(Antenna());
    w.Vai(PosLOUniversale);
    w.U16LE(9750);
    w.U16LE(10600);

    std::array<int, NumSlotSatelliti> recordSat{};
    std::vector<int> recordTp(m.TabTransponder.size(), 0);
    int f = 0;
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        if (!SatelliteUsato(static_cast<std::int16_t>(s))) continue;
        // Only satellites in use take a record, so slots 0, 3 and 5 become records 0, 1 and 2.
        // Entries of unused slots stay 0 but are not read, since Scegli drops their channels.
        recordSat[s] = f;
        ScriviSatellite(im, f++, s, scelta, recordTp);
    }
    ScriviTerrestre(im, scelta, recordTp);
    w.Vai(PosNumSatelliti);
    w.U32LE(SatellitiScritti);
    w.U32LE(static_cast<std::uint32_t>(im.NumTransponder()));
    ScriviNomiGruppi(w);

    int n = 0;
    // Indexed by the channel's place in the list, i, and not by its record number n, which falls
    // behind as channels are left out.
    const auto gruppi = MaschereGruppi(NumGruppi);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (!scelta.canale[i]) continue;
        const auto t = m.TabCanali[i].IndiceTransponder;
        const auto& tp = m.TabTransponder[t];
        ScriviCanale(w, n, i, recordTp[t], tp.Terrestre() ? RecordTerrestre : recordSat[tp.IndiceSatellite],
                     gruppi[static_cast<std::size_t>(i)]);
        // The order table simply names the records in the order written. It shares one writer with
        // the channel records, so the position is set anew for each entry.
        w.Vai(PosOrdineCanali + 2u * static_cast<std::size_t>(n));
        w.U16LE(static_cast<std::uint16_t>(n));
        ++n;
    }
    w.Vai(PosNumCanali);
    w.U32LE(static_cast<std::uint32_t>(n));
    // Takes the bytes out of the local image, which is not used again.
    return std::move(w.Dati());
}

bool EsportaListaMVisionST5(const std::string& path, bool soloSelezionati) {
    // Eight favourite groups; the terrestrial transponders are written.
    return ScriviFileCostruito(path, soloSelezionati, {.gruppi = st5::NumGruppi, .terrestri = true},
                               [&] { return CostruisciMVisionST5(soloSelezionati); });
}
