/*
 * Builds the bytes of a list file from the open list and hands them over for writing. Scegli first
 * decides which satellites, transponders and channels go out and gives them their record numbers;
 * the later steps translate list indices through that Scelta, where -1 means not written. The
 * limits are checked before the template is loaded, and the tables are composed only after both
 * have passed. Componi writes the blocks in file order with a zero checksum, which
 * CostruisciVantage then fills in. The list itself is only read, and must not change between the
 * choice and the composition or the numbers would no longer match.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "formatcore/CampiTesto.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formats/vantage/ChecksumVantage.h"
#include "formats/vantage/CodiciVantage.h"
#include "formats/vantage/ListaVantage.h"
#include "formats/vantage/RecordVantage.h"
#include "model/AiutiPercorso.h"
#include "model/Formattatore.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"

namespace {

using namespace vantage;

// Records 0 to 151 are the list's satellites followed by fillers, and record 152 is the
// terrestrial one, which makes 153.
constexpr int SatellitiScritti = 153;
constexpr int IndiceTerrestre = 152;
// Eight bytes of signature and four of checksum come first, so this is where the settings block
// begins.
constexpr std::int32_t InizioChecksum = 12;
// At most 399 of the 400 entries are filled, so the last one of a written group stays zero.
constexpr int MaxVociScritte = VociGruppo - 1;
// Names for the groups that the list does not have; the position is the group's number.
constexpr std::array<const char*, NumGruppi> NomiGeneri = {"News", "Sports", "Movie", "Music",    "Shopping",
                                                           "Kids", "Adults", "Drama", "Education"};

// What is written: the satellite slots in use, the transponders on them and the terrestrial ones (renumbered in
// list order), and the channels on those transponders, TV first.
struct Scelta {
    // Maps a slot of the list to its satellite record number, -1 when the slot is not written.
    std::array<int, NumSlotSatelliti> satellite{};
    int numSatelliti = 0;
    std::vector<int> transponder; // record number, -1: not written
    int numTransponder = 0;
    int numTerrestri = 0;
    std::vector<int> canale; // record number, -1: not written
    int numCanali = 0;
    int numCanaliTV = 0;
};

// Needs the transponder numbers to be complete already. The range check comes before the lookup
// because a channel may carry an index outside the table.
bool CanaleScritto(const DatiCanale& ch, int i, const Scelta& s, bool soloSelezionati) {
    const auto t = ch.IndiceTransponder;
    return t >= 0 && t < static_cast<int>(s.transponder.size()) && s.transponder[t] >= 0 &&
           (!soloSelezionati || CanaleSelezionato(i));
}

Scelta Scegli(bool soloSelezionati) {
    const auto& m = Lista();
    Scelta s;
    s.satellite.fill(-1);
    // Numbers are handed out without gaps in slot order: with slots 0, 3 and 7 in use they become
    // records 0, 1 and 2.
    for (int slot = 0; slot < NumSlotSatelliti; ++slot)
        if (SatelliteUsato(static_cast<std::int16_t>(slot))) s.satellite[slot] = s.numSatelliti++;
    // A terrestrial transponder is kept without looking at its satellite index; for the others the
    // bounds test must come before the lookup.
    for (const auto& t : m.TabTransponder) {
        const bool scritto =
            t.Terrestre() || (t.IndiceSatellite < NumSlotSatelliti && s.satellite[t.IndiceSatellite] >= 0);
        // One entry is added per transponder, even for those left out, so that the position in
        // this vector remains the transponder's index in the list.
        s.transponder.push_back(scritto ? s.numTransponder++ : -1);
        if (t.Terrestre()) ++s.numTerrestri;
    }
    s.canale.assign(m.TabCanali.size(), -1);
    // Two passes give the TV channels the lowest numbers, so numCanaliTV alone marks where radio
    // starts. A list of TV, radio, TV is numbered 0, 2, 1.
    for (bool radio : {false, true}) {
        for (int i = 0; i < m.NumCanali(); ++i) {
            const auto& ch = m.TabCanali[i];
            if (((ch.Flag & FlagRadio) != 0) != radio || !CanaleScritto(ch, i, s, soloSelezionati)) continue;
            s.canale[i] = s.numCanali++;
            if (!radio) ++s.numCanaliTV;
        }
    }
    return s;
}

// What the file has no place for beyond its capacity: the channels that go out on transponders of satellites that
// are not written, with those transponders, and the entries past the last a group holds.
ElementiTralasciati Tralasciati(const Scelta& s, bool soloSelezionati) {
    const auto& m = Lista();
    auto t = CanaliSenzaTransponderScritto(soloSelezionati, [&](int tp) { return s.transponder[tp] >= 0; });
    // Just the groups that have a place in the file are examined, and entries whose channel is not
    // written do not use up room in them.
    for (int g = 0; g < std::min(NumGruppi, static_cast<int>(m.NumPreferiti())); ++g) {
        const auto& p = m.TabPreferiti[g];
        int scritte = 0;
        for (int e = 0; e < std::min<int>(p.NumVoci, static_cast<int>(p.IndiciCanali.size())); ++e) {
            const int c = p.IndiciCanali[e];
            if (c >= 0 && c < m.NumCanali() && s.canale[c] >= 0) ++scritte;
        }
        // A group with 405 written entries reports 405 - 399 = 6 lost; one within the limit adds
        // nothing.
        t.voci += std::max(0, scritte - MaxVociScritte);
    }
    return t;
}

// The records the transponder table needs: the list's, one per filler satellite and, without a terrestrial
// transponder of the list, the fixed terrestrial plan.
constexpr int PianoTerrestre = 57;
// With 100 transponders on 3 satellites and none terrestrial this gives 100 + 149 + 57 = 306. The
// sum must agree with what SatellitiETransponder adds, or the check would let through a table
// larger than the file's.
int TransponderRichiesti(const Scelta& s) {
    return s.numTransponder + (IndiceTerrestre - s.numSatelliti) + (s.numTerrestri == 0 ? PianoTerrestre : 0);
}

// Stops at the first limit exceeded, after its message. Componi relies on this check: it sizes the
// channel table by the variant and indexes it with the record numbers without testing them again.
bool EntroLimiti(const Scelta& s, const VarianteVantage& v) {
    if (s.numCanali > v.canali) {
        AvvisaLimite(45, v.canali);
        return false;
    }
    if (TransponderRichiesti(s) > v.transponder) {
        AvvisaLimite(44, v.transponder);
        return false;
    }
    // One record is kept for the nameless provider that follows the list's own, so a list of 399
    // providers passes and one of 400 is refused.
    if (Lista().NumProvider() + 1 > NumProvider) {
        AvvisaRifiuto("Il numero di Provider non deve essere superiore a " + std::to_string(NumProvider) + "!");
        return false;
    }
    return true;
}

// k is the record number given by Scegli, while slot is the position in the list's tables; the two
// differ as soon as an earlier slot is unused.
SatelliteVantage SatelliteDelloSlot(int slot, int k, const Scelta& s) {
    const auto& m = Lista();
    const auto& sat = m.TabSatelliti[slot];
    SatelliteVantage r;
    r.indice = static_cast<std::uint16_t>(k);
    int gradi = sat.Gradi;
    r.estOvest = 'E';
    // The list counts eastward through the full circle in tenths of a degree, the file up to 180
    // degrees on either side: 3550 becomes 50 with 'W', while 1800 stays 'E'.
    if (gradi > 1800) {
        gradi = 3600 - gradi;
        r.estOvest = 'W';
    }
    r.posizione = static_cast<std::uint16_t>(gradi);
    r.nome = CampoNomeVantage(sat.Nome);
    for (std::size_t t = 0; t < m.TabTransponder.size(); ++t)
        if (s.transponder[t] >= 0 && m.TabTransponder[t].IndiceSatellite == slot) ++r.numTransponder;
    LNBScrittoVantage(m.TabLNB[slot], r);
    // Set after the LNB conversion, so that the record ends up with this value whatever the
    // conversion put there.
    r.posizioneMotore = sat.DiSEqCID;
    return r;
}

struct Tabelle {
    std::vector<SatelliteVantage> satelliti;
    std::vector<TransponderVantage> transponder;
};

// Meant for transponders that Scegli kept: for one left out, the satellite number -1 would turn
// into 255 in this byte.
TransponderVantage TransponderDellaLista(const DatiTransponder& t, const Scelta& s, bool variante22) {
    TransponderVantage r;
    r.satellite = static_cast<std::uint8_t>(t.Terrestre() ? IndiceTerrestre : s.satellite[t.IndiceSatellite]);
    // Terrestrial frequencies are divided by 10, which brings them to the scale of the fixed plan:
    // 4740 becomes 474.
    r.frequenza = static_cast<std::uint16_t>(t.Terrestre() ? ValoreSenzaSegno(t.Frequenza) / 10 : t.Frequenza);
    // A terrestrial record carries 7 or 8 here instead of a symbol rate, the same values the fixed
    // plan uses for its two bands.
    r.symbolRate = static_cast<std::uint16_t>(t.Terrestre() ? (t.SymbolRate == 1 ? 7 : 8) : t.SymbolRate);
    r.deriva = t.FreqDrift;
    r.polarizzazione = PolarizzazioneScrittaVantage(static_cast<Byte>(t.Polarizzazione()));
    r.fec = FecScrittoVantage(t, variante22);
    r.tid = static_cast<std::uint16_t>(t.TID);
    r.onid = static_cast<std::uint16_t>(t.ONID);
    r.nid = static_cast<std::uint16_t>(t.NID);
    return r;
}

Tabelle SatellitiETransponder(const Scelta& s, const VarianteVantage& v) {
    const auto& m = Lista();
    Tabelle t;
    // Slots are visited in the order in which Scegli numbered them, so each record lands at the
    // position its index states. The transponders below follow the same rule, and the fillers must
    // come after them to leave those numbers intact.
    for (int slot = 0; slot < NumSlotSatelliti; ++slot)
        if (s.satellite[slot] >= 0) t.satelliti.push_back(SatelliteDelloSlot(slot, s.satellite[slot], s));
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i)
        if (s.transponder[i] >= 0)
            t.transponder.push_back(TransponderDellaLista(m.TabTransponder[i], s, v.numero == 22));
    // Fillers: the receiver expects 152 satellites before the terrestrial one, each with a transponder.
    for (int j = 1; s.numSatelliti + j - 1 < IndiceTerrestre; ++j) {
        SatelliteVantage f;
        // Taken before the record is appended, so it equals the position it will have. With 3
        // satellites in the list the fillers are "Satellite 1" to "Satellite 149" at indices 3 to
        // 151.
        f.indice = static_cast<std::uint16_t>(t.satelliti.size());
        f.nome = CampoNomeVantage("Satellite " + std::to_string(j));
        f.numTransponder = 1;
        TransponderVantage tp;
        tp.satellite = static_cast<std::uint8_t>(f.indice);
        tp.frequenza = 10900;
        tp.symbolRate = 27500;
        t.satelliti.push_back(f);
        t.transponder.push_back(tp);
    }
    SatelliteVantage terrestre;
    terrestre.indice = IndiceTerrestre;
    terrestre.nome = CampoNomeVantage("Terrestrial");
    terrestre.loBassa = terrestre.loAlta = 5150;
    terrestre.tipoLNB = 2;
    terrestre.numTransponder = static_cast<std::uint16_t>(s.numTerrestri);
    // Without terrestrial transponders in the list a fixed plan is added: 8 entries from 177 to
    // 226 in steps of 7 and 49 from 474 to 858 in steps of 8, together the 57 of PianoTerrestre.
    // The values are given by position, so the order of the fields in TransponderVantage matters
    // here.
    if (s.numTerrestri == 0) {
        for (int k = 0; k < 8; ++k)
            t.transponder.push_back({IndiceTerrestre, 0, 0, 0, 0, 0, 0, static_cast<std::uint16_t>(177 + 7 * k), 7});
        for (int k = 0; k < 49; ++k)
            t.transponder.push_back({IndiceTerrestre, 0, 0, 0, 0, 0, 0, static_cast<std::uint16_t>(474 + 8 * k), 8});
        terrestre.numTransponder = PianoTerrestre;
    }
    // Goes in last, after the fillers have brought the table to 152 records, so that its position
    // matches IndiceTerrestre.
    t.satelliti.push_back(terrestre);
    return t;
}

// 0x7FFF stands for no PID. It replaces an empty list, a first value below 1 and 8191, the null
// PID of MPEG transport streams; a first PID of 256 goes out as 256.
std::uint16_t PrimoPidVantage(Byte num, const std::vector<std::int16_t>& pid) {
    if (num == 0 || pid.empty() || pid[0] < 1 || pid[0] == 8191) return 0x7FFF;
    return static_cast<std::uint16_t>(pid[0]);
}

// Call it just for channels with a record number, because the transponder index is used here
// without a check.
CanaleVantage CanaleDellaLista(const DatiCanale& ch, const Scelta& s, const VarianteVantage& v) {
    const auto& m = Lista();
    const auto& tp = m.TabTransponder[ch.IndiceTransponder];
    CanaleVantage c;
    c.sid = static_cast<std::uint16_t>(ch.SID);
    const bool conProvider = ch.IndiceProvider >= 0 && ch.IndiceProvider < m.NumProvider();
    // A channel without a valid provider points to the record after the last one: with 12
    // providers that is number 12, whose name is written empty.
    c.provider = static_cast<std::uint16_t>(conProvider ? ch.IndiceProvider : m.NumProvider());
    c.transponder = static_cast<std::uint16_t>(s.transponder[ch.IndiceTransponder]);
    c.video = PrimoPidVantage(ch.NumVPid, ch.VPid);
    c.audio = PrimoPidVantage(ch.NumAPid, ch.APid);
    c.pcr = ch.PCR == 8191 ? 0x7FFF : static_cast<std::uint16_t>(ch.PCR);
    c.nome = CampoNomeVantage(ch.Nome);
    // The status collects one bit per property: an encrypted DVB-S2 satellite channel in variant
    // 39 gets 0x01 + 0x10 + 0x08 = 0x19. Variant 22 leaves the DVB-S2 bit clear.
    if (ch.CAS > 0 || (ch.Flag & FlagCodificato)) c.stato |= 0x01;
    if (ch.Flag & FlagBloccato) c.stato |= 0x04;
    c.stato |= tp.Terrestre() ? 0x40 : 0x10;
    if (v.numero == 39 && tp.DVBS2()) c.stato |= 0x08;
    return c;
}

GruppoVantage GruppoDellaLista(const DatiPreferito& p, const Scelta& s) {
    const auto& m = Lista();
    GruppoVantage g;
    g.nome = CampoNomeVantage(p.Nome);
    const int voci = std::min<int>(p.NumVoci, static_cast<int>(p.IndiciCanali.size()));
    // TV entries go first and radio after them, each in the order of the group. Both passes share
    // the limit of 399, so when TV fills it no radio entry gets in.
    for (bool radio : {false, true}) {
        for (int e = 0; e < voci && g.numVoci < MaxVociScritte; ++e) {
            const int c = p.IndiciCanali[e];
            if (c < 0 || c >= m.NumCanali() || s.canale[c] < 0) continue;
            if (((m.TabCanali[c].Flag & FlagRadio) != 0) != radio) continue;
            // Stores the new record number, not the list's index, since the file's channels are
            // numbered by Scegli.
            g.voci[g.numVoci++] = static_cast<std::uint16_t>(s.canale[c]);
        }
        // Read between the two passes, when numVoci counts TV entries alone.
        if (!radio) g.numVociTV = g.numVoci;
    }
    return g;
}

// The order of the writes is the layout of the file, and each table must fill its full capacity,
// because the Pos functions of the variant compute where the next one starts.
std::vector<std::uint8_t> Componi(const Scelta& s, const VarianteVantage& v, const std::vector<std::uint8_t>& modello) {
    const auto& m = Lista();
    const auto tabelle = SatellitiETransponder(s, v);
    ScrittoreByte w;
    w.Testo("INTEKDGT", 8);
    // Holds the place of the checksum, which can be computed only once the rest is written.
    w.U32LE(0);
    w.Blocco(modello);
    // Six 16-bit counters, the 12 bytes of DimContatori. The provider count includes the nameless
    // one that channels without a provider refer to.
    for (int n : {SatellitiScritti, s.numCanali, s.numCanaliTV, static_cast<int>(tabelle.transponder.size()),
                  m.NumProvider() + 1, 0})
        w.U16LE(static_cast<std::uint16_t>(n));
    // The table holds 153 records, and zeros complete it: in variant 22 that is (160 - 153) * 36 =
    // 252 bytes.
    for (const auto& sat : tabelle.satelliti)
        ScriviSatelliteVantage(w, sat, v.SatelliteLungo());
    // The records past the counts are zero bytes.
    w.Riempi((static_cast<std::size_t>(v.satelliti) - tabelle.satelliti.size()) * v.dimSatellite);
    // Channels are placed by record number before writing, because list order and file order
    // differ when TV and radio are mixed. Untouched places stay zero records.
    std::vector<CanaleVantage> canali(static_cast<std::size_t>(v.canali));
    for (int i = 0; i < m.NumCanali(); ++i)
        if (s.canale[i] >= 0) canali[s.canale[i]] = CanaleDellaLista(m.TabCanali[i], s, v);
    for (const auto& c : canali)
        ScriviCanaleVantage(w, c, v.FormaCanale22());
    for (int g = 0; g < NumGruppi; ++g) {
        GruppoVantage gruppo;
        if (g < m.NumPreferiti())
            gruppo = GruppoDellaLista(m.TabPreferiti[g], s);
        else
            gruppo.nome = CampoNomeVantage(NomiGeneri[g]);
        ScriviGruppoVantage(w, gruppo);
    }
    for (int t = 0; t < v.transponder; ++t)
        ScriviTransponderVantage(w, t < static_cast<int>(tabelle.transponder.size()) ? tabelle.transponder[t]
                                                                                     : TransponderVantage{});
    for (int p = 0; p < NumProvider; ++p)
        w.Blocco(p < m.NumProvider() ? CampoNomeVantage(m.TabProvider[p].Nome) : std::array<std::uint8_t, DimNome>{});
    return std::move(w.Dati());
}

const char* NomeModello(int variante) {
    return variante == 39 ? "SettingST_V4.bin" : "SettingDLT7.bin";
}

// The settings template of the variant, checked before the target is touched: a missing one, or one whose length
// would shift every table of the file, is refused with a message naming it.
std::optional<std::vector<std::uint8_t>> CaricaModello(const std::string& cartella, const VarianteVantage& v) {
    const std::string nome = NomeModello(v.numero);
    const std::string percorso = ConSeparatore(cartella) + nome;
    if (!EsisteFileRegolare(percorso)) {
        AvvisaRifiuto(Cp1252AUtf8(sPrintF(TestiMsg[26], {nome})));
        return std::nullopt;
    }
    auto dati = LeggiFileIntero(percorso);
    // This also guarantees that dati[0] exists below. Length alone cannot identify the template,
    // because variants 37, 38 and 39 share 10564 bytes; hence the check of the code that follows.
    if (dati.size() != v.dimImpostazioni) {
        AvvisaRifiuto("Il file " + nome + " non è valido: deve essere lungo " + std::to_string(v.dimImpostazioni) +
                      " byte!");
        return std::nullopt;
    }
    // Its first byte becomes the file's variant byte: a template of another model would give a file whose tables
    // lie elsewhere.
    if (VarianteDaCodiceModello(dati[0]).numero != v.numero) {
        AvvisaRifiuto("Il file " + nome + " non è valido: è il modello di un altro ricevitore!");
        return std::nullopt;
    }
    return dati;
}

} // namespace

std::optional<std::vector<std::uint8_t>>
CostruisciVantage(bool soloSelezionati, int variante,
                  const std::function<std::optional<std::vector<std::uint8_t>>()>& modello) {
    // Numbers 37 and 38 are known variants but are not written, so they raise the same error as an
    // unknown number.
    const auto v = VarianteVantageDi(variante);
    if (!v || (v->numero != 22 && v->numero != 39)) throw ErroreRuntime::ChiamataNonValida();
    const auto s = Scegli(soloSelezionati);
    if (!EntroLimiti(s, *v)) return std::nullopt;
    const auto impostazioni = modello();
    if (!impostazioni) return std::nullopt;
    // Comes after the limits and the template, so the user is told about omitted items only when
    // the file is really going to be composed.
    AvvisaElementiTralasciati(Tralasciati(s, soloSelezionati));
    auto file = Componi(s, *v, *impostazioni);
    // Computed while the checksum field still holds zeros; variant 39 has its own algorithm.
    const std::uint32_t controllo =
        v->numero == 39 ? ChecksumVantageHD(file, InizioChecksum) : ChecksumVantage(file, InizioChecksum);
    ScrittoreByte w;
    // Swapping hands the bytes to the writer without a copy, and the checksum then replaces the
    // four zeros at byte 8, right after the signature.
    std::swap(w.Dati(), file);
    w.Vai(8);
    w.U32LE(controllo);
    return std::move(w.Dati());
}

bool EsportaListaVantageDa(const std::string& path, bool soloSelezionati, int variante,
                           const std::string& cartellaModelli) {
    // The template is loaded from inside CostruisciVantage, which has refused other variant
    // numbers by then, so dereferencing the optional variant is valid.
    return ScriviFileCostruito(path, soloSelezionati, {.gruppi = NumGruppi, .terrestri = true}, [&] {
        return CostruisciVantage(soloSelezionati, variante,
                                 [&] { return CaricaModello(cartellaModelli, *VarianteVantageDi(variante)); });
    });
}

bool EsportaListaVantage(const std::string& path, bool soloSelezionati, int variante) {
    return EsportaListaVantageDa(path, soloSelezionati, variante, CartellaProgramma());
}
