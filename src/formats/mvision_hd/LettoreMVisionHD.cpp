/*
 * Decodes an M-Vision HD image in two stages. LeggiFile copies the raw records into the structures
 * below, checking the size and the counts as it goes; ComeListaLetta then turns them into the
 * neutral ListaLetta. Records refer to one another by their position in the file, so the second
 * stage keeps tables from old to new positions, with -1 for a record left out. Satellites have to
 * be converted before transponders, transponders before channels, and channels before the
 * favourite entries.
 */
#include <array>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formats/mvision_hd/CodiciMVisionHD.h"
#include "formats/mvision_hd/ListaMVisionHD.h"
#include "platform/file/LettoreByte.h"

namespace {

using namespace hd;

constexpr std::uint32_t TipoSatellite = 0, TipoTerrestre = 1, TipoAltro = 2;
// The largest frequency that fits the list's 16-bit field.
constexpr std::uint32_t MassimaFrequenza100kHz = 65535;

// Takes 28 bytes in the file, read field by field by LeggiSatellite in this order: a field added
// or moved there shifts all that follow.
struct SatelliteHD {
    std::uint16_t indice = 0, stato = 0;
    std::string nome;
    std::uint16_t posizione = 0, lo = 0, bassa = 0;
    std::uint32_t parametri = 0;
};

// A 16-byte record. The descriptor holds the kind in bits 3-4 and the satellite's position in bits
// 5-20; the meaning of the eight data bytes depends on the kind, so they stay raw until
// Transponder reads them.
struct TransponderHD {
    std::uint32_t descrittore = 0;
    std::array<std::uint8_t, 8> dati{};
    std::uint16_t tid = 0, nid = 0;

    std::uint32_t Tipo() const { return (descrittore >> 3) & 3u; }
    std::uint32_t Satellite() const { return (descrittore >> 5) & 0xFFFFu; }
    std::uint32_t U32(std::size_t p) const { return LettoreByte(dati).U32LEAt(p); }
    std::uint16_t U16(std::size_t p) const { return LettoreByte(dati).U16LEAt(p); }
};

// Takes 40 bytes in the file, of which LeggiCanale skips 7 that are not used here.
struct CanaleHD {
    std::string nome;
    std::uint16_t pmt = 0, sid = 0, transponder = 0, audio = 0, video = 0, pcr = 0, stato = 0;
    std::uint8_t volume = 0;
    std::uint16_t codifiche = 0;
};

struct GruppoHD {
    std::string nome;
    std::vector<std::uint16_t> voci;
};

struct FileHD {
    std::vector<SatelliteHD> satelliti; // those in use, before the end mark
    // Runs parallel to satelliti: first the receiver's own mark, then also true for satellites
    // found to carry channels.
    std::vector<bool> satelliteUsato;
    std::vector<TransponderHD> transponder; // those in use
    std::vector<CanaleHD> canali;           // every record
    // Positions in canali, in the order of the television and radio lists.
    std::vector<std::uint16_t> tv, radio;
    std::array<GruppoHD, NumGruppi> gruppi;
};

SatelliteHD LeggiSatellite(LettoreByte& r) {
    SatelliteHD s;
    s.indice = r.U16LE();
    s.stato = r.U16LE();
    s.nome = r.Testo(14);
    s.posizione = r.U16LE();
    s.lo = r.U16LE();
    s.bassa = r.U16LE();
    s.parametri = r.U32LE();
    return s;
}

TransponderHD LeggiTransponder(LettoreByte& r) {
    TransponderHD t;
    t.descrittore = r.U32LE();
    const auto b = r.Blocco(8);
    std::copy(b.begin(), b.end(), t.dati.begin());
    t.tid = r.U16LE();
    t.nid = r.U16LE();
    return t;
}

CanaleHD LeggiCanale(LettoreByte& r) {
    CanaleHD c;
    c.nome = r.Testo(16);
    c.pmt = r.U16LE();
    c.sid = r.U16LE();
    c.transponder = r.U16LE();
    r.Salta(2);
    c.audio = r.U16LE();
    c.video = r.U16LE();
    c.pcr = r.U16LE();
    r.Salta(2);
    c.stato = r.U16LE();
    r.Salta(2);
    c.volume = r.U8();
    c.codifiche = r.U16LE();
    r.Salta(1);
    return c;
}

// Reads the full capacity even when fewer entries count, because the next block follows the whole
// table: with 4700 places it takes 2 + 2 + 9400 + 2 = 9406 bytes. A count above the capacity is
// refused.
std::vector<std::uint16_t> LeggiOrdine(LettoreByte& r, int capacita) {
    const std::uint16_t numero = r.U16LE();
    Richiedi(numero <= capacita);
    r.Salta(2);
    std::vector<std::uint16_t> voci;
    for (int e = 0; e < capacita; ++e) {
        const std::uint16_t v = r.U16LE();
        if (e < numero) voci.push_back(v);
    }
    r.Salta(2);
    return voci;
}

// Has the same layout as an order table, with a 16-byte name before the entries. The name is made
// from the position when its first byte is zero: g = 2 gives "NoName 03".
GruppoHD LeggiGruppo(LettoreByte& r, int g) {
    GruppoHD gr;
    const std::uint16_t numero = r.U16LE();
    Richiedi(numero <= VociGruppo);
    r.Salta(2);
    const auto nome = r.Blocco(16);
    // An unnamed group takes a name of its own, so that the receiver's groups keep apart.
    gr.nome = nome[0] != 0 ? LettoreByte(nome).Testo(16) : "NoName 0" + std::to_string(g + 1);
    for (int e = 0; e < VociGruppo; ++e) {
        const std::uint16_t v = r.U16LE();
        if (e < numero) gr.voci.push_back(v);
    }
    r.Salta(2);
    return gr;
}

// The blocks are reached by absolute offsets, since the satellite and transponder loops may stop
// early and leave the cursor short of the next block.
FileHD LeggiFile(std::span<const std::uint8_t> dati, const ModelloMVisionHD& modello) {
    Richiedi(dati.size() >= modello.DimLetta());
    LettoreByte r(dati);
    FileHD f;
    for (std::size_t i = 0; i < NumSatelliti; ++i) {
        auto s = LeggiSatellite(r);
        if (s.indice == FineSatelliti) break;
        f.satelliteUsato.push_back((s.stato & 3u) == 3u);
        f.satelliti.push_back(std::move(s));
    }
    r.Vai(modello.posTransponder);
    for (int i = 0; i < modello.transponder; ++i) {
        auto t = LeggiTransponder(r);
        // The first record naming a satellite beyond those read ends the table, whatever its kind.
        // This is also what lets later code index the satellite vectors with Satellite()
        // unchecked.
        if (t.Satellite() >= f.satelliti.size()) break;
        f.transponder.push_back(t);
    }
    r.Vai(PosCanali);
    // Unused records are kept too, because the orders and groups name channels by record position.
    for (int i = 0; i < modello.canali; ++i)
        f.canali.push_back(LeggiCanale(r));
    r.Vai(modello.posOrdini);
    f.tv = LeggiOrdine(r, modello.canali);
    f.radio = LeggiOrdine(r, modello.canali);
    // SegnaSatellitiConCanali walks as many channel records as the two orders count together, so
    // this sum must not exceed the records read.
    Richiedi(f.tv.size() + f.radio.size() <= static_cast<std::size_t>(modello.canali));
    for (int g = 0; g < NumGruppi; ++g)
        f.gruppi[g] = LeggiGruppo(r, g);
    return f;
}

// With more than 64 satellites in use only those that the receiver marks or that carry a channel are taken: the
// channel records counted by the two orders mark the satellites of their satellite transponders.
void SegnaSatellitiConCanali(FileHD& f) {
    const std::size_t quanti = f.tv.size() + f.radio.size();
    // Walks the first records of the table, not those the orders name.
    for (std::size_t i = 0; i < quanti; ++i) {
        const auto t = f.canali[i].transponder;
        if (t >= f.transponder.size() || f.transponder[t].Tipo() != TipoSatellite) continue;
        f.satelliteUsato[f.transponder[t].Satellite()] = true;
    }
}

SatelliteLetto Satellite(const SatelliteHD& s) {
    SatelliteLetto l;
    ImpostaNome(l.sat, s.nome);
    l.sat.Gradi = static_cast<std::int16_t>(s.posizione);
    const std::uint32_t p = s.parametri;
    const std::uint32_t motore = (p >> 20) & 0xFFu;
    // 0xFF stands for no motor position and becomes 0.
    l.sat.DiSEqCID = static_cast<Byte>(motore == 0xFF ? 0 : motore);
    auto& lnb = l.lnb;
    LNBLettoHD(s.bassa, s.lo, lnb);
    lnb.Alimentazione = static_cast<Byte>(CodiceAlimentazioneHD((p >> 5) & 3u));
    if (((p >> 3) & 3u) == 2) lnb.Alimentazione |= 0x04;
    if (p & (1u << 28)) lnb.Alimentazione |= 0x08;
    // Positioner and switches share the Switch byte: the positioner sets 0x04 or 0x08, and the
    // inputs below add the low bits with |=, so this assignment has to come first.
    const std::uint32_t posizionatore = (p >> 7) & 7u;
    lnb.Switch = posizionatore == 1 ? 0x04 : posizionatore == 2 ? 0x08 : 0;
    lnb.SwitchPort = 0;
    // Both inputs count from 1 with 0 for none, while SwitchPort counts from 0 with x in the low
    // nibble and y in the high one. With x = 3 and y = 2, Switch gains 0x03 and SwitchPort is 2 |
    // 1 << 4 = 0x12.
    const std::uint32_t x = (p >> 10) & 7u;
    const std::uint32_t y = (p >> 13) & 0x7Fu;
    if (x > 0) {
        lnb.Switch |= 0x01;
        lnb.SwitchPort = static_cast<Byte>(x - 1);
    }
    // The list keeps a 1.1 input in a nibble: inputs above 16 cannot be held and are left out.
    if (y >= 1 && y <= 16) {
        lnb.Switch |= 0x03;
        lnb.SwitchPort = static_cast<Byte>(lnb.SwitchPort | ((y - 1) << 4));
    }
    return l;
}

// The transponder of a record, or nothing for a record the list cannot hold.
std::optional<DatiTransponder> Transponder(const TransponderHD& t) {
    auto tp = TransponderImportato();
    tp.TID = static_cast<std::int16_t>(t.tid);
    tp.NID = static_cast<std::int16_t>(t.nid);
    if (t.Tipo() == TipoSatellite) {
        // The casts to signed 16 bits keep the bit pattern, so values above 32767 are not lost,
        // only stored as negative.
        tp.Frequenza = static_cast<std::int16_t>(t.U16(0));
        tp.SymbolRate = static_cast<std::int16_t>(t.U16(2));
        const std::uint32_t modulazione = t.U32(4);
        tp.PolModFec = PolModFecLettoHD(modulazione);
        tp.Pilot = (modulazione >> 24) & 1u;
        return tp;
    }
    if (t.Tipo() != TipoTerrestre && t.Tipo() != TipoAltro) return std::nullopt;
    // The low 24 bits count kHz, and the list wants units of 100 kHz: 474000 becomes 4740.
    // Twenty-four bits can reach 167772 after the division, hence the limit check before the cast.
    const std::uint32_t frequenza = (t.U32(0) & 0xFFFFFFu) / 100;
    if (frequenza > MassimaFrequenza100kHz) return std::nullopt;
    tp.Frequenza = static_cast<std::int16_t>(frequenza);
    if (t.Tipo() == TipoTerrestre) {
        // The limit is the one where CanaleTerrestreHD passes from channels 7 MHz wide to 8 MHz.
        tp.SymbolRate = frequenza < 4740 ? 1 : 0;
        tp.IndiceSatellite = SatelliteTerrestre;
    } else {
        tp.SymbolRate = static_cast<std::int16_t>(t.U16(4));
    }
    return tp;
}

DatiCanale Canale(const CanaleHD& c, bool radio) {
    DatiCanale ch = DatiCanale::Nuovo();
    // An empty name is shown as a no-break space, so that the channel has something to show.
    ImpostaNomeOVuoto(ch, c.nome);
    ch.SID = static_cast<std::int16_t>(c.sid);
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    ch.VPid = {static_cast<std::int16_t>(c.video & 0x1FFFu)};
    // The PID takes the low 13 bits and the bits above it carry marks: AC3 needs bits 13 and 14
    // both set, or 14 and 15. 0x6101 is PID 0x101 with AC3, while 0x4101 is the same PID without
    // it.
    const bool ac3 = (c.audio & 0x6000u) == 0x6000u || (c.audio & 0xC000u) == 0xC000u;
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {static_cast<std::int16_t>((c.audio & 0x1FFFu) | (ac3 ? PidAC3 : 0))};
    // The state only tells that there is a teletext entry, so it is given PID 0x1FFF, with the
    // subtitle mark added when bit 4 is set.
    if (c.stato & 0x0008u) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {static_cast<std::int16_t>(0x1FFF | (c.stato & 0x0010u ? PidSub : 0))};
    }
    ch.PCR = static_cast<std::int16_t>(c.pcr);
    ch.PMT = static_cast<std::int16_t>(c.pmt);
    if (radio) ch.Flag |= FlagRadio;
    if (c.stato & 0x0200u) ch.Flag |= FlagBloccato;
    if (c.stato & 0x0100u) ch.Flag |= FlagSalta;
    if (c.stato & 0x0040u) ch.Flag |= FlagCodificato;
    // Only the low ten bits have an entry in the table; with none of them set, CAS keeps its
    // starting value.
    if (c.codifiche & 0x3FFu) ch.CAS = CasDaCodificheHD(c.codifiche);
    ch.Volume = c.volume;
    return ch;
}

// The image's records as the reading frame takes them. Records left out (a satellite not taken, a transponder of
// a kind the list does not know, a channel not in use or on a transponder not taken) take nothing with them: the
// channels and favourite entries that name them are left out too.
ListaLetta ComeListaLetta(FileHD& f) {
    // Has to run before satellites are chosen, as it completes the marks tested below when there
    // are more than 64.
    SegnaSatellitiConCanali(f);
    ListaLetta l;
    const bool tutti = f.satelliti.size() <= 64;
    std::vector<int> satellite(f.satelliti.size(), -1);
    for (std::size_t i = 0; i < f.satelliti.size(); ++i) {
        if (!tutti && !f.satelliteUsato[i]) continue;
        satellite[i] = static_cast<int>(l.satelliti.size());
        l.satelliti.push_back(Satellite(f.satelliti[i]));
    }
    // Old position to new: if record 0 is left out and record 1 is taken, the table starts -1, 0.
    std::vector<int> transponder(f.transponder.size(), -1);
    for (std::size_t i = 0; i < f.transponder.size(); ++i) {
        const auto& t = f.transponder[i];
        const auto tp = Transponder(t);
        if (!tp) continue;
        int sat = SatelliteLettoTerrestre;
        // Terrestrial transponders go to the fixed terrestrial satellite and do not depend on
        // whether the one named in their descriptor was taken.
        if (t.Tipo() != TipoTerrestre) {
            sat = satellite[t.Satellite()];
            if (sat < 0) continue;
        }
        transponder[i] = static_cast<int>(l.transponder.size());
        l.transponder.push_back({*tp, sat});
    }
    // Groups without entries are added as well, so that a group's number in the file stays its
    // position in the list, as the favourite entries below assume.
    for (const auto& g : f.gruppi)
        l.gruppi.push_back(g.nome);
    l.gruppiDelFile = true;
    l.gruppiSenzaCanali = GruppiSenzaCanaliNuovi::ConVoci;
    std::vector<int> canale(f.canali.size(), -1);
    auto converti = [&](const std::vector<std::uint16_t>& ordine, bool radio) {
        for (auto r : ordine) {
            // Order entries are not checked while reading, so the range test must come before the
            // record is touched; bit 0 of the state marks a record in use.
            if (r >= f.canali.size() || !(f.canali[r].stato & 1u)) continue;
            const auto t = f.canali[r].transponder;
            if (t >= transponder.size() || transponder[t] < 0) continue;
            // The new position is noted before the channel is appended, when the size is still its
            // future index. A record named twice gives two channels, and favourites follow the
            // later one.
            canale[r] = static_cast<int>(l.canali.size());
            l.canali.push_back({Canale(f.canali[r], radio), transponder[t], -1});
        }
    };
    converti(f.tv, false);
    converti(f.radio, true);
    // Comes last because canale is complete only after both orders are converted; entries for
    // channels left out are dropped.
    for (int g = 0; g < NumGruppi; ++g)
        for (auto r : f.gruppi[g].voci)
            if (r < canale.size() && canale[r] >= 0) l.voci.push_back({g, canale[r]});
    return l;
}

} // namespace

// The records are held in a non-const variable because the conversion updates the satellite marks
// in place.
ListaLetta DecodificaMVisionHD(std::span<const std::uint8_t> file, const ModelloMVisionHD& modello) {
    auto f = LeggiFile(file, modello);
    return ComeListaLetta(f);
}

bool ImportaListaMVisionHD(const std::string& path, std::int16_t tipo) {
    // The import counters are reset even when the code then proves unknown and no file is read.
    AzzeraContatoriImportazione(true);
    const auto modello = ModelloMVisionHDDi(tipo);
    if (!modello) return false;
    return LeggiConDecodificatore(
        path, [&](std::span<const std::uint8_t> dati) { return DecodificaMVisionHD(dati, *modello); });
}
