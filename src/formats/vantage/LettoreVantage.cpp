/*
 * Reads a Vantage or MediaBox file in two stages. LeggiFile checks the file and copies its tables
 * into a FileVantage, with indexes still in file numbering; ComeListaLetta then picks the records
 * to keep and renumbers their links. DecodificaVantage joins the two and adds whether the result
 * should merge with the open list, which ImportaListaVantage turns into the list's merge rule
 * before LeggiConDecodificatore receives it.
 */
#include <algorithm>
#include <array>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formats/vantage/CodiciVantage.h"
#include "formats/vantage/ListaVantage.h"
#include "formats/vantage/RecordVantage.h"
#include "model/Modello.h"

namespace {

using namespace vantage;

// A file that declares more satellites than this merges with the open list; a smaller one is added as it is.
constexpr int SatellitiPerUnione = 65;
constexpr std::uint32_t MassimaFrequenza100kHz = 65535;
const char* const Firma = "INTEKDGT";

struct FileVantage {
    VarianteVantage variante;
    // Channels below this index are television, the others radio.
    int numCanaliTV = 0;
    std::vector<SatelliteVantage> satelliti;
    std::vector<CanaleVantage> canali;
    std::array<GruppoVantage, NumGruppi> gruppi;
    std::vector<TransponderVantage> transponder;
    std::vector<std::string> provider;
};

FileVantage LeggiFile(std::span<const std::uint8_t> dati) {
    LettoreByte r(dati);
    const auto firma = r.Blocco(8);
    Richiedi(std::equal(firma.begin(), firma.end(), Firma));
    FileVantage f;
    // The model code is needed before the tables: the variant it selects supplies the file size,
    // the table positions and the capacities used below.
    f.variante = VarianteDaCodiceModello(r.U8At(PosImpostazioni));
    const auto& v = f.variante;
    Richiedi(dati.size() >= v.DimFile());
    r.Vai(v.PosContatori());
    // The five counters are consecutive, and these reads advance the cursor, so their order is the
    // file's.
    const int satelliti = r.U16LE();
    const int canali = r.U16LE();
    f.numCanaliTV = r.U16LE();
    const int transponder = r.U16LE();
    const int provider = r.U16LE();
    // The counts are held to the capacities before they drive the loops. The TV count is not among
    // them, being just a threshold compared with channel positions.
    Richiedi(satelliti >= 1 && satelliti <= v.satelliti && transponder <= v.transponder && canali <= v.canali &&
             provider <= NumProvider);
    r.Vai(v.PosSatelliti());
    for (int i = 0; i < satelliti; ++i)
        f.satelliti.push_back(LeggiSatelliteVantage(r, v.SatelliteLungo()));
    r.Vai(v.PosCanali());
    for (int i = 0; i < canali; ++i)
        f.canali.push_back(LeggiCanaleVantage(r, v.FormaCanale22()));
    r.Vai(v.PosGruppi());
    for (auto& g : f.gruppi) {
        g = LeggiGruppoVantage(r);
        // ComeListaLetta indexes voci up to this count, so a larger one is refused here.
        Richiedi(g.numVoci <= VociGruppo);
    }
    r.Vai(v.PosTransponder());
    for (int i = 0; i < transponder; ++i)
        f.transponder.push_back(LeggiTransponderVantage(r));
    r.Vai(v.PosProvider());
    for (int i = 0; i < provider; ++i) {
        std::array<std::uint8_t, DimNome> campo{};
        const auto b = r.Blocco(DimNome);
        std::copy(b.begin(), b.end(), campo.begin());
        f.provider.push_back(TestoNomeVantage(campo));
    }
    return f;
}

// The satellite record under a channel's transponder, when both exist.
std::optional<std::size_t> SatelliteDelCanale(const FileVantage& f, const CanaleVantage& c) {
    if (c.transponder >= f.transponder.size()) return std::nullopt;
    const std::size_t s = f.transponder[c.transponder].satellite;
    if (s >= f.satelliti.size()) return std::nullopt;
    return s;
}

SatelliteLetto Satellite(const SatelliteVantage& s) {
    SatelliteLetto l;
    ImpostaNome(l.sat, NomeVantage(s.nome));
    // Western positions go round the circle: 300 W becomes 3300.
    l.sat.Gradi = static_cast<std::int16_t>(s.estOvest == 'W' ? 3600 - s.posizione : s.posizione);
    l.sat.DiSEqCID = s.posizioneMotore;
    l.lnb = LNBLettoVantage(s);
    return l;
}

std::optional<DatiTransponder> Transponder(const TransponderVantage& t, bool terrestre, bool variante22) {
    DatiTransponder tp;
    tp.Frequenza = static_cast<std::int16_t>(t.frequenza);
    tp.SymbolRate = static_cast<std::int16_t>(t.symbolRate);
    tp.FreqDrift = t.deriva;
    tp.TID = static_cast<std::int16_t>(t.tid);
    tp.NID = static_cast<std::int16_t>(t.nid);
    tp.ONID = static_cast<std::int16_t>(t.onid);
    tp.PolModFec = static_cast<Byte>(PolarizzazioneLettaVantage(t.polarizzazione) | FecLettoVantage(t.fec, variante22));
    tp.GMTError = GMTErrorAssente;
    if (terrestre) {
        // Terrestrial frequencies are whole MHz in the file, 100 kHz units in the list.
        const std::uint32_t frequenza = t.frequenza * 10u;
        // 474 MHz becomes 4740; from 6554 MHz on the value no longer fits 16 bits and the
        // transponder is refused.
        if (frequenza > MassimaFrequenza100kHz) return std::nullopt;
        tp.Frequenza = static_cast<std::int16_t>(frequenza);
        tp.SymbolRate = t.symbolRate == 7 ? 1 : 0;
        tp.IndiceSatellite = SatelliteTerrestre;
    }
    return tp;
}

DatiCanale Canale(const CanaleVantage& c, bool radio) {
    DatiCanale ch = DatiCanale::Nuovo();
    const auto nome = NomeVantage(c.nome);
    // An empty name is shown as a no-break space, so that the channel has something to show.
    ImpostaNomeOVuoto(ch, nome);
    ch.SID = static_cast<std::int16_t>(c.sid);
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    // PIDs are 13 bits wide, so the bits above them are masked off: 0xE100 gives 0x0100.
    ch.VPid = {static_cast<std::int16_t>(c.video & 0x1FFFu)};
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {static_cast<std::int16_t>(c.audio & 0x1FFFu)};
    ch.PCR = static_cast<std::int16_t>(c.pcr & 0x1FFFu);
    ch.PMT = -1;
    if (radio) ch.Flag |= FlagRadio;
    if (c.stato & 0x04u) ch.Flag |= FlagBloccato;
    if (c.stato & 0x01u) ch.Flag |= FlagCodificato;
    return ch;
}

// The file's records as the reading frame takes them: the satellites that carry channels (the terrestrial
// pseudo-satellite apart), their transponders, every provider and channel, the nine groups. A record that names
// a record the file does not hold, or one that was left out, is left out too.
ListaLetta ComeListaLetta(const FileVantage& f) {
    // The index tables satellite, transponder and canale map file positions to list indexes, with
    // -1 for a record left out. They are filled in that order because transponders look up
    // satellites and channels look up transponders.
    ListaLetta l;
    std::vector<bool> conCanali(f.satelliti.size(), false);
    // This pass comes first, since whether a satellite is kept depends on the channels that reach
    // it through their transponders.
    for (const auto& c : f.canali)
        if (const auto s = SatelliteDelCanale(f, c)) conCanali[*s] = true;
    std::vector<int> satellite(f.satelliti.size(), -1);
    for (std::size_t i = 0; i < f.satelliti.size(); ++i) {
        // The terrestrial record gets no satellite here, but its transponders are still taken
        // below.
        if (f.satelliti[i].Terrestre() || !conCanali[i]) continue;
        satellite[i] = static_cast<int>(l.satelliti.size());
        l.satelliti.push_back(Satellite(f.satelliti[i]));
    }
    const bool variante22 = f.variante.numero == 22;
    std::vector<int> transponder(f.transponder.size(), -1);
    for (std::size_t i = 0; i < f.transponder.size(); ++i) {
        const std::size_t s = f.transponder[i].satellite;
        if (s >= f.satelliti.size() || !conCanali[s]) continue;
        const bool terrestre = f.satelliti[s].Terrestre();
        const auto tp = Transponder(f.transponder[i], terrestre, variante22);
        // Its entry stays -1, and the channels on it are then left out too.
        if (!tp) continue;
        transponder[i] = static_cast<int>(l.transponder.size());
        // satellite[s] is not -1 here: a non-terrestrial record with channels was given an index
        // above.
        l.transponder.push_back({*tp, terrestre ? SatelliteLettoTerrestre : satellite[s]});
    }
    l.provider = f.provider;
    std::vector<int> canale(f.canali.size(), -1);
    for (std::size_t i = 0; i < f.canali.size(); ++i) {
        const auto& c = f.canali[i];
        if (c.transponder >= transponder.size() || transponder[c.transponder] < 0) continue;
        // An unknown provider does not cost the channel, which is kept with -1.
        const int provider = c.provider < f.provider.size() ? c.provider : -1;
        canale[i] = static_cast<int>(l.canali.size());
        // TV or radio is decided by the position in the file, not by the list index, which falls
        // behind once a channel is skipped.
        l.canali.push_back({Canale(c, static_cast<int>(i) >= f.numCanaliTV), transponder[c.transponder], provider});
    }
    for (int g = 0; g < NumGruppi; ++g) {
        // A group is added even with no entries left, so that g stays its index in the list.
        l.gruppi.push_back(NomeVantage(f.gruppi[g].nome));
        for (int e = 0; e < f.gruppi[g].numVoci; ++e) {
            const auto v = f.gruppi[g].voci[e];
            if (v < canale.size() && canale[v] >= 0) l.voci.push_back({g, canale[v]});
        }
    }
    return l;
}

} // namespace

FileVantageLetto DecodificaVantage(std::span<const std::uint8_t> file) {
    const auto f = LeggiFile(file);
    // The count is of satellites in the file, including those left out: 65 are added, 66 merge.
    return {ComeListaLetta(f), static_cast<int>(f.satelliti.size()) > SatellitiPerUnione};
}

bool ImportaListaVantage(const std::string& path) {
    AzzeraContatoriImportazione(true);
    return LeggiConDecodificatore(path, [](std::span<const std::uint8_t> dati) {
        auto letto = DecodificaVantage(dati);
        // The file decides whether its records merge, whatever the user chose; a refused file leaves it alone.
        letto.lista.unione = letto.unione ? RegolaUnione::Accesa : RegolaUnione::Spenta;
        return std::move(letto.lista);
    });
}
