/*
 * Reads an ST-5 database in two stages. LeggiFile checks the signature and counts, then copies the
 * tables into plain structs with their bit fields still packed. ComeListaLetta unpacks these into
 * the records the import frame takes and renumbers satellites, transponders and groups on the way.
 * It needs the whole file first, because the channels decide which satellites of a large file are
 * kept and how some FEC codes read.
 */
#include <array>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formats/mvision_st5/CodiciMVisionST5.h"
#include "formats/mvision_st5/FormatoMVisionST5.h"
#include "formats/mvision_st5/ListaMVisionST5.h"
#include "platform/file/LettoreByte.h"

namespace {

using namespace st5;

// The antenna record every satellite of the file starts from: power on, no tone, the file's one motor mode.
DatiLNB LNBDiBase(std::uint32_t antenna) {
    // Bits 0-1 of the antenna word pick the Switch bit: 0 gives 0x04, 1 gives 0x08, other values
    // neither. SwitchLettoST5 later changes bits 0-1 of Switch alone, so this choice survives.
    DatiLNB lnb;
    lnb.Alimentazione = 3;
    switch (antenna & 3u) {
    case 0:
        lnb.Switch = 0x04;
        break;
    case 1:
        lnb.Switch = 0x08;
        break;
    default:
        lnb.Switch = 0;
        break;
    }
    return lnb;
}

// Fields as they stand in the file; Satellite() does the unpacking, apart from the kind in the low
// three bits, which is needed earlier.
struct SatelliteST5 {
    std::uint32_t parametri = 0;
    std::string nome;
    std::uint16_t diseqc = 0;
    std::uint16_t lo1 = 0, lo2 = 0;
    std::vector<std::uint16_t> transponder; // the valid entries of IndiciTransponder

    std::uint32_t Tipo() const { return parametri & 7u; }
    bool Terrestre() const { return Tipo() == TipoTerrestre; }
};

struct TransponderST5 {
    std::uint32_t parametri = 0;
    std::uint16_t symbolRate = 0, nid = 0, tid = 0;
};

struct CanaleST5 {
    std::uint32_t parametri = 0;
    std::uint16_t video = 0, pcr = 0;
    std::array<std::uint16_t, 4> audio{};
    std::string nome;
    std::uint16_t televideo = 0, transponder = 0;
    Byte gruppi = 0, satellite = 0, codifiche = 0;
    std::uint16_t pmt = 0;
};

// The start is computed from the index, so the last two of the 540 bytes can stay unread.
SatelliteST5 LeggiSatellite(LettoreByte& r, std::size_t i) {
    r.Vai(PosSatelliti + DimSatellite * i);
    SatelliteST5 s;
    s.parametri = r.U32LE();
    s.nome = r.Testo(DimNomeSatellite);
    s.diseqc = r.U16LE();
    s.lo1 = r.U16LE();
    s.lo2 = r.U16LE();
    // The count in bits 22-29 can reach 255, exactly the number of places in the record. Places
    // beyond it are read but dropped.
    const std::uint32_t n = (s.parametri >> 22) & 0xFFu;
    for (std::uint32_t k = 0; k < MaxIndiciTransponder; ++k) {
        const std::uint16_t t = r.U16LE();
        if (k < n) s.transponder.push_back(t);
    }
    return s;
}

TransponderST5 LeggiTransponder(LettoreByte& r, std::size_t i) {
    r.Vai(PosTransponder + DimTransponder * i);
    TransponderST5 t;
    t.parametri = r.U32LE();
    t.symbolRate = r.U16LE();
    t.nid = r.U16LE();
    t.tid = r.U16LE();
    return t;
}

// Reads up to byte 42 of 44. The skipped byte after the satellite number keeps codifiche and pmt
// at their offsets.
CanaleST5 LeggiCanale(LettoreByte& r, std::size_t i) {
    r.Vai(PosCanali + DimCanale * i);
    CanaleST5 c;
    c.parametri = r.U32LE();
    c.video = r.U16LE();
    c.pcr = r.U16LE();
    for (auto& a : c.audio)
        a = r.U16LE();
    c.nome = r.Testo(16);
    c.televideo = r.U16LE();
    c.transponder = r.U16LE();
    c.gruppi = r.U8();
    c.satellite = r.U8();
    r.Salta(1);
    c.codifiche = r.U8();
    c.pmt = r.U16LE();
    return c;
}

struct FileST5 {
    std::uint32_t antenna = 0;
    std::vector<SatelliteST5> satelliti;
    std::vector<TransponderST5> transponder;
    std::vector<CanaleST5> canali;
    std::array<std::string, NumGruppi> gruppi;
};

// The counts are checked before the tables are read. 128 satellites end at 188 + 128 * 540 =
// 69308, just where the transponders begin, so a larger count would read one table as another.
FileST5 LeggiFile(std::span<const std::uint8_t> dati) {
    LettoreByte r(dati);
    Richiedi(r.U32LE() == Firma);
    FileST5 f;
    f.antenna = r.U32LEAt(PosAntenna);
    const std::uint32_t satelliti = r.U32LEAt(PosNumSatelliti);
    const std::uint32_t transponder = r.U32LEAt(PosNumTransponder);
    const std::uint32_t canali = r.U32LEAt(PosNumCanali);
    Richiedi(satelliti <= MaxSatelliti && transponder <= MaxTransponder && canali <= MaxCanali);
    for (std::size_t i = 0; i < satelliti; ++i)
        f.satelliti.push_back(LeggiSatellite(r, i));
    for (std::size_t i = 0; i < transponder; ++i)
        f.transponder.push_back(LeggiTransponder(r, i));
    for (std::size_t i = 0; i < canali; ++i)
        f.canali.push_back(LeggiCanale(r, i));
    r.Vai(PosNomiGruppi);
    for (auto& g : f.gruppi) {
        const auto campo = r.Blocco(DimNomeGruppo);
        // A name that begins with NUL is a group not in use.
        if (campo[0] != 0) g = LettoreByte(campo).Testo(DimNomeGruppo);
    }
    return f;
}

// The satellite records that carry channels (of kinds 0, 2 and 3), and the terrestrial ones.
std::vector<bool> SatellitiConCanali(const FileST5& f) {
    std::vector<bool> con(f.satelliti.size(), false);
    for (const auto& c : f.canali) {
        // A satellite number past the table marks nothing, and the channel itself is not dropped
        // here.
        if (c.satellite >= f.satelliti.size()) continue;
        const auto tipo = f.satelliti[c.satellite].Tipo();
        if (tipo == 0 || tipo == 2 || tipo == 3) con[c.satellite] = true;
    }
    // Terrestrial records are kept even when no channel names them.
    for (std::size_t i = 0; i < f.satelliti.size(); ++i)
        if (f.satelliti[i].Terrestre()) con[i] = true;
    return con;
}

// Transponders that a channel marks (bit 4 without bit 5): their FEC codes 0, 4 and 6 read as 9/10.
std::vector<bool> TransponderMarcati(const FileST5& f) {
    std::vector<bool> marcato(f.transponder.size(), false);
    // One such channel is enough to mark the transponder for all its users; a channel with both
    // bits set does not mark it.
    for (const auto& c : f.canali)
        if ((c.parametri & 0x30u) == 0x10u && c.transponder < marcato.size()) marcato[c.transponder] = true;
    return marcato;
}

SatelliteLetto Satellite(const SatelliteST5& s, const DatiLNB& base) {
    SatelliteLetto l;
    ImpostaNome(l.sat, s.nome);
    // Bit 4 counts the position from the other side of the circle, in tenths of a degree: 50 with
    // the bit set becomes 3550.
    const int gradi = static_cast<int>((s.parametri >> 5) & 0x7FFu);
    l.sat.Gradi = static_cast<std::int16_t>(s.parametri & 0x10u ? 3600 - gradi : gradi);
    l.sat.DiSEqCID = static_cast<Byte>(s.diseqc & 0x1Fu);
    // The base has to be copied first, since the steps below change parts of it: type and
    // frequencies, one power bit and the switch bits.
    l.lnb = base;
    LNBLettoST5({((s.parametri >> 30) & 1u) != 0, (s.parametri >> 16) & 7u, s.lo1, s.lo2}, l.lnb);
    if (s.parametri & 0x08u) l.lnb.Alimentazione |= 0x04;
    SwitchLettoST5((s.parametri >> 19) & 7u, (s.diseqc >> 5) & 0x1Fu, l.lnb);
    return l;
}

DatiTransponder Transponder(const TransponderST5& t, bool terrestre, bool marcato) {
    DatiTransponder tp;
    tp.ONID = -1;
    tp.GMTError = GMTErrorAssente;
    tp.Frequenza = static_cast<std::int16_t>((t.parametri >> 7) & 0x7FFFu);
    // Terrestrial records do not use the file's symbol rate; the field is 1 below 470 MHz (4700)
    // and 0 from there up.
    if (terrestre)
        tp.SymbolRate = tp.Frequenza < 4700 ? 1 : 0;
    else
        tp.SymbolRate = static_cast<std::int16_t>(t.symbolRate);
    // Bit 25 goes to bit 0 and the FEC to the high nibble: file code 5 with bit 25 set gives 0x41.
    tp.PolModFec = static_cast<Byte>((t.parametri >> 25 & 1u) | (FecLettoST5((t.parametri >> 22) & 7u, marcato) << 4));
    tp.TID = static_cast<std::int16_t>(t.tid);
    tp.NID = static_cast<std::int16_t>(t.nid);
    if (terrestre) tp.IndiceSatellite = SatelliteTerrestre;
    return tp;
}

DatiCanale Canale(const CanaleST5& c) {
    DatiCanale ch = DatiCanale::Nuovo();
    // An empty name is shown as a no-break space, so that the channel has something to show.
    ImpostaNomeOVuoto(ch, c.nome);
    ch.SID = static_cast<std::int16_t>(c.parametri >> 16);
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    ch.VPid = {static_cast<std::int16_t>(c.video & 0x1FFFu)};
    for (auto a : c.audio) {
        // Zero is an empty place, and values above 32767 would turn negative in the list's signed
        // field. Both vectors grow together, so a PID and its language share an index.
        if (a < 1 || a > 32767) continue;
        ch.APid.push_back(static_cast<std::int16_t>(a));
        ch.LinguaAPid.push_back(LinguaNessuna);
    }
    ch.NumAPid = static_cast<Byte>(ch.APid.size());
    ch.NumTPid = 1;
    ch.TipoTPid = {255};
    ch.TPid = {static_cast<std::int16_t>(c.televideo)};
    ch.PCR = static_cast<std::int16_t>(c.pcr);
    ch.PMT = static_cast<std::int16_t>(c.pmt);
    if (c.parametri & 0x04u) ch.Flag |= FlagRadio;
    if (c.parametri & 0x02u) ch.Flag |= FlagBloccato;
    // This bit works the other way round from its neighbours: the skip flag is set when it is
    // clear.
    if (!(c.parametri & 0x08u)) ch.Flag |= FlagSalta;
    if (c.codifiche) ch.Flag |= FlagCodificato;
    ch.CAS = CasDaCodificheST5(c.codifiche);
    return ch;
}

// The file's records as the reading frame takes them. A file of 65 satellite records or more gives only the
// satellites that carry channels; a transponder is read for each satellite that lists it, and a channel names
// the last one read. Entries that name no record of the file, and channels on a transponder not taken, are left
// out.
ListaLetta ComeListaLetta(const FileST5& f) {
    ListaLetta l;
    const auto conCanali = SatellitiConCanali(f);
    const auto marcati = TransponderMarcati(f);
    const DatiLNB base = LNBDiBase(f.antenna);
    const bool tutti = f.satelliti.size() < 65;
    // Maps a file transponder to its place in l.transponder, with -1 for one not taken. A later
    // satellite that lists the same transponder overwrites the entry.
    std::vector<int> transponder(f.transponder.size(), -1);
    for (std::size_t i = 0; i < f.satelliti.size(); ++i) {
        const auto& s = f.satelliti[i];
        if (!tutti && !conCanali[i]) continue;
        int satellite = SatelliteLettoTerrestre;
        if (!s.Terrestre()) {
            // The index is the size before the push, so satellites left out cause no gaps;
            // transponders, groups and channels are numbered the same way.
            satellite = static_cast<int>(l.satelliti.size());
            l.satelliti.push_back(Satellite(s, base));
        }
        for (auto t : s.transponder) {
            if (t >= f.transponder.size()) continue;
            transponder[t] = static_cast<int>(l.transponder.size());
            l.transponder.push_back({Transponder(f.transponder[t], s.Terrestre(), marcati[t]), satellite});
        }
    }
    // Groups in use are found or added whatever the channels; a mark for a group not in use is ignored.
    std::array<int, NumGruppi> gruppo{};
    // Closes the gaps between group names: if names 0 and 3 alone are in use, mark bit 3 of a
    // channel leads to group 1.
    for (int g = 0; g < NumGruppi; ++g) {
        gruppo[g] = f.gruppi[g].empty() ? -1 : static_cast<int>(l.gruppi.size());
        if (gruppo[g] >= 0) l.gruppi.push_back(f.gruppi[g]);
    }
    l.gruppiDelFile = true;
    l.gruppiSenzaCanali = GruppiSenzaCanaliNuovi::ConVoci;
    for (const auto& c : f.canali) {
        // This test also covers channels whose transponder belongs to a satellite that was left
        // out. Skipping before indice is taken keeps the entries in voci aligned with l.canali.
        if (c.transponder >= transponder.size() || transponder[c.transponder] < 0) continue;
        const int indice = static_cast<int>(l.canali.size());
        l.canali.push_back({Canale(c), transponder[c.transponder], -1});
        for (int g = 0; g < NumGruppi; ++g)
            if ((c.gruppi & (1u << g)) && gruppo[g] >= 0) l.voci.push_back({gruppo[g], indice});
    }
    return l;
}

} // namespace

// Works on the bytes alone and leaves the open list untouched, so it can serve as the decoder
// passed to the frame.
ListaLetta DecodificaMVisionST5(std::span<const std::uint8_t> file) {
    return ComeListaLetta(LeggiFile(file));
}

// The counters are reset before reading, so the reset cannot wipe out what this import counts.
bool ImportaListaMVisionST5(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConDecodificatore(path, DecodificaMVisionST5);
}
