/*
 * Builds the packed file of the open list and hands it on to be written. CalcolaPosizioni first
 * numbers the satellites and transponders that go out; the records refer to each other by these
 * numbers, not by the list's own indices. Writing the channels then does three jobs at once: it
 * appends their records, gathers provider names in the transponder records and fills the favourite
 * groups. Transponders and groups are therefore serialised only after the last channel, although
 * the transponders stand before the channels in the file. The joined blocks go to
 * SMARTCompressList with an information block made from their size and counts.
 */
#include <array>

#include "formatcore/CampiTesto.h"

#include "formatcore/ElementiTralasciati.h"
#include "formatcore/MaschereGruppi.h"
#include "formatcore/ModelloScrittore.h"
#include "formatcore/ScritturaLista.h"
#include "formats/smartenigma/CodiciSmartEnigma.h"
#include "formats/smartenigma/HeaderSmartEnigma.h"
#include "formats/smartenigma/InfoSmartEnigma.h"
#include "formats/smartenigma/ListaSmartEnigma.h"
#include "formats/smartenigma/PackerSmartEnigma.h"
#include "model/AiutiPercorso.h"
#include "model/Modello.h"
#include "platform/desktop/CartellaProgramma.h"
#include <utility>

namespace {

constexpr int MaxCanali = 6100;
constexpr int MaxTransponder = 4000;
constexpr int MaxAudio = 32;
// The lengths of a transponder's provider names share one 16-bit word, 4 bits each, so four names
// fill it. Slot numbers run from 0 to 3, which leaves 4 free to mean no provider.
constexpr int MaxProviderTransponder = 4;
constexpr std::uint32_t SlotNessunProvider = 4;
constexpr int GruppiScritti = 8;
constexpr int VociGruppo = 300;
constexpr CapienzaFormato CapienzaSmartEnigma{.gruppi = GruppiScritti};
constexpr std::size_t MaxNomeCanale = 27;
// 15 is also the largest length that 4 bits hold; a longer provider name would spill into its
// neighbour's length in TransponderScritto::Scrivi.
constexpr std::size_t MaxNome16 = 15;
constexpr std::uint16_t PidNessuno = 0x1FFF;
const char* const NomeModello = "SmartEnigma.bin";

// Where each satellite slot and each transponder goes among the written records; -1 when not written. Only
// satellite transponders on a slot in use are written, so that every record names a written satellite.
struct Posizioni {
    std::array<int, NumSlotSatelliti> satellite{};
    std::vector<int> transponder;
    int numSatelliti = 0;
    int numTransponder = 0;
};

Posizioni CalcolaPosizioni() {
    const auto& m = Lista();
    Posizioni p;
    p.satellite.fill(-1);
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (SatelliteUsato(static_cast<std::int16_t>(s))) p.satellite[s] = p.numSatelliti++;
    for (const auto& t : m.TabTransponder) {
        // The slot number is checked against the array before it is used as an index, so the order
        // of these conditions matters.
        const bool scritto =
            !t.Terrestre() && t.IndiceSatellite < NumSlotSatelliti && p.satellite[t.IndiceSatellite] >= 0;
        p.transponder.push_back(scritto ? p.numTransponder++ : -1);
    }
    return p;
}

// Both the count in EntroLimiti and the writing loop ask this function, so the limit is tested on
// exactly the channels that get written. Its first two tests also make the later lookup of the
// transponder position valid.
bool Esportato(const DatiCanale& ch, int i, const Posizioni& p, bool soloSelezionati) {
    if (ch.IndiceTransponder < 0 || ch.IndiceTransponder >= static_cast<int>(p.transponder.size())) return false;
    if (p.transponder[ch.IndiceTransponder] < 0) return false;
    return !soloSelezionati || CanaleSelezionato(i);
}

void ScriviSatellite(ScrittoreByte& w, int slot) {
    const auto& s = Lista().TabSatelliti[slot];
    const auto& lnb = Lista().TabLNB[slot];
    w.Testo(NomeTagliato(s.Nome, MaxNome16), 16);
    const auto o = OscillatoriDaLNBSmart(lnb);
    w.U16LE(o.bassa);
    w.U16LE(o.alta);
    std::uint32_t opzioni = o.doppio ? 1u : 0u;
    int gradi = s.Gradi;
    // Positions above 1800 are west: 3300 becomes 300 with bit 18 set. The result is at most 1800,
    // which fits the 11 bits kept below, under the DiSEqC value that starts at bit 11.
    if (gradi > 1800) {
        gradi = 3600 - gradi;
        opzioni |= 1u << 18;
    }
    w.U32LE((static_cast<std::uint32_t>(gradi) & 0x7FFu) | (static_cast<std::uint32_t>(s.DiSEqCID) << 11));
    opzioni |= OpzioniSwitchSmart(lnb) | (2u << 1) | (lnb.Alimentazione & 0x08 ? 0x08u : 0u);
    opzioni |= CodiceAlimentazioneSmart(lnb.Alimentazione) << 19;
    w.U32LE(opzioni);
}

// A transponder record; the provider names join it while its channels are written.
struct TransponderScritto {
    const DatiTransponder* tp = nullptr;
    std::uint32_t opzioni = 0;
    std::vector<std::string> provider;

    // The slot of a provider's name, added when it is new and there is room; 4 (none) otherwise.
    std::uint32_t SlotProvider(std::int16_t indice) {
        const auto& tab = Lista().TabProvider;
        if (indice < 0 || indice >= static_cast<int>(tab.size())) return SlotNessunProvider;
        // Names are compared after the cut, so two providers that share their first 15 characters
        // share one slot.
        const std::string nome = NomeTagliato(tab[indice].Nome, MaxNome16);
        for (std::size_t k = 0; k < provider.size(); ++k)
            if (provider[k] == nome) return static_cast<std::uint32_t>(k);
        if (provider.size() == MaxProviderTransponder) return SlotNessunProvider;
        provider.push_back(nome);
        return static_cast<std::uint32_t>(provider.size() - 1);
    }

    // Call it only when all channels are written, since the name count and the lengths come from
    // what SlotProvider has gathered. Names of 3 and 10 characters give the length word 0x00A3 and
    // take 4 and 12 bytes, each rounded up to a multiple of 4.
    void Scrivi(ScrittoreByte& w) const {
        std::uint16_t lunghezze = 0;
        for (std::size_t k = 0; k < provider.size(); ++k)
            lunghezze = static_cast<std::uint16_t>(lunghezze | (provider[k].size() << (4 * k)));
        w.U16LE(0xAAAA);
        w.U16LE(lunghezze);
        w.U16LE(static_cast<std::uint16_t>(tp->Frequenza));
        w.U16LE(static_cast<std::uint16_t>(tp->SymbolRate));
        w.U32LE(opzioni | (static_cast<std::uint32_t>(provider.size()) << 14));
        for (const auto& nome : provider)
            w.Testo(nome, (nome.size() + 3) & ~std::size_t{3});
    }
};

// Skips the same transponders as CalcolaPosizioni, in the same order, so the element at index n is
// the one whose written position is n. CostruisciSmartEnigma relies on this when it indexes the
// result by position.
std::vector<TransponderScritto> Transponder(const Posizioni& p) {
    const auto& m = Lista();
    std::vector<TransponderScritto> tp;
    for (std::size_t i = 0; i < m.TabTransponder.size(); ++i) {
        if (p.transponder[i] < 0) continue;
        const auto& t = m.TabTransponder[i];
        TransponderScritto s;
        // Points into the open list, so the transponder table must not change until Scrivi has
        // run.
        s.tp = &t;
        s.opzioni = PolarizzazioneSmart(static_cast<Byte>(t.Polarizzazione())) |
                    (CodiceFecSmart(static_cast<Byte>(t.PolModFec >> 4)) << 2) |
                    (static_cast<std::uint32_t>(p.satellite[t.IndiceSatellite]) << 6) |
                    (static_cast<std::uint32_t>(p.transponder[i]) << 19);
        tp.push_back(std::move(s));
    }
    return tp;
}

// TV entries fill the array from the front and radio entries from the back; unused places in
// between stay zero. Each entry is a SID and a written transponder position.
struct GruppoScritto {
    std::array<std::pair<std::uint16_t, std::uint16_t>, VociGruppo> voci{};
    std::uint16_t numTV = 0;
    std::uint16_t numRadio = 0;
};

// A count of zero, an empty vector or a first PID below 1 gives 0x1FFF, the value for no PID.
std::uint16_t PrimoPidSmart(Byte num, const std::vector<std::int16_t>& pid) {
    if (num == 0 || pid.empty() || pid[0] < 1) return PidNessuno;
    return static_cast<std::uint16_t>(pid[0] & 0x1FFF);
}

std::uint32_t VoceAudio(const DatiCanale& ch, std::size_t j) {
    const std::int16_t pid = ch.APid[j];
    // Only the low 13 bits go out as the PID; the AC3 flag is tested on the unmasked value and
    // moves to bit 14.
    std::uint32_t voce = static_cast<std::uint32_t>(pid & 0x1FFF);
    if (voce == 0) voce = PidNessuno;
    if (pid & PidAC3) voce |= 1u << 14;
    const Byte lingua = j < ch.LinguaAPid.size() ? ch.LinguaAPid[j] : LinguaNessuna;
    return voce | (static_cast<std::uint32_t>(CodiceLinguaSmartEnigma(lingua)) << 19);
}

// The favourite mask of a channel in the groups dentro names (one bit each), with its entry in each group that
// still has room.
Byte Preferiti(std::uint32_t dentro, const DatiCanale& ch, std::uint16_t posTransponder,
               std::vector<GruppoScritto>& gruppi) {
    Byte maschera = 0;
    const bool radio = ch.Flag & FlagRadio;
    for (std::size_t u = 0; u < gruppi.size(); ++u) {
        if (!(dentro >> u & 1u)) continue;
        // The bit is set before the room check, so a channel in a full group keeps its mask bit
        // and only lacks the entry.
        maschera = static_cast<Byte>(maschera | (1u << u));
        auto& g = gruppi[u];
        if (g.numTV + g.numRadio >= VociGruppo) continue;
        // The first radio channel lands at 299 and the next at 298, while TV channels take 0, 1
        // and so on. The check on the sum above keeps the two ends from meeting.
        const std::size_t posto = radio ? VociGruppo - 1 - g.numRadio++ : g.numTV++;
        g.voci[posto] = {static_cast<std::uint16_t>(ch.SID), posTransponder};
    }
    return maschera;
}

// Besides the record itself, this may add a provider name to tp and entries to gruppi, so it must
// run once for each exported channel.
void ScriviCanale(ScrittoreByte& w, std::uint32_t dentro, const DatiCanale& ch, std::uint16_t posTransponder,
                  TransponderScritto& tp, std::vector<GruppoScritto>& gruppi) {
    const std::string nome = NomeTagliato(ch.Nome, MaxNomeCanale);
    // The count byte must match the number of audio words written at the end, so both use this
    // value, bounded by the stored count, the vector and the format.
    const auto audio = std::min<std::size_t>({ch.NumAPid, ch.APid.size(), MaxAudio});
    std::uint32_t opzioni = 0;
    if (ch.Flag & FlagBloccato) opzioni |= 1u << 6;
    if (ch.Flag & FlagRadio) opzioni |= 1u << 7;
    if (ch.Flag & FlagSalta) opzioni |= 1u << 8;
    if (ch.Flag & FlagCodificato) opzioni |= MascheraCasSmart(ch.CAS) << 9;
    opzioni |= tp.SlotProvider(ch.IndiceProvider) << 25;
    w.U32LE(0x00005555);
    w.U8(static_cast<Byte>(nome.size()));
    w.U8(static_cast<Byte>(audio));
    w.U8(0);
    w.U8(Preferiti(dentro, ch, posTransponder, gruppi));
    w.U16LE(PrimoPidSmart(ch.NumVPid, ch.VPid));
    w.U16LE(static_cast<std::uint16_t>(ch.PCR & 0x1FFF));
    w.U16LE(static_cast<std::uint16_t>(ch.PMT & 0x1FFF));
    w.U16LE(PrimoPidSmart(ch.NumTPid, ch.TPid));
    w.U16LE(static_cast<std::uint16_t>(ch.SID));
    w.U16LE(posTransponder);
    w.U32LE(opzioni);
    // The padding hides the real length, which is why it is stored in the record's fifth byte: a
    // 27-character name takes 28 bytes.
    w.Testo(nome, (nome.size() + 3) & ~std::size_t{3});
    for (std::size_t j = 0; j < audio; ++j)
        w.U32LE(VoceAudio(ch, j));
}

// Overwrites the names that came with the header; a group the list does not have gets a numbered
// name, such as Fav3 for the third.
void ScriviNomiGruppi(std::vector<std::uint8_t>& header) {
    const auto& m = Lista();
    ScrittoreByte w;
    for (int u = 0; u < NumNomiGruppiSmart; ++u) {
        if (u < m.NumPreferiti())
            w.Testo(NomeTagliato(m.TabPreferiti[u].Nome, MaxNome16), DimNomeGruppoSmart);
        else
            w.Testo("Fav" + std::to_string(u + 1), DimNomeGruppoSmart);
    }
    std::copy(w.Dati().begin(), w.Dati().end(), header.begin() + InizioNomiGruppiSmart);
}

void ScriviGruppo(ScrittoreByte& w, const GruppoScritto& g) {
    for (auto [sid, tp] : g.voci) {
        w.U16LE(sid);
        w.U16LE(tp);
    }
    w.U16LE(g.numTV);
    w.U16LE(g.numRadio);
    w.Riempi(4);
}

// Counts the exported channels; false after the limits' message.
bool EntroLimiti(const Posizioni& p, bool soloSelezionati) {
    const auto& m = Lista();
    int canali = 0;
    for (int i = 0; i < m.NumCanali(); ++i)
        if (Esportato(m.TabCanali[i], i, p, soloSelezionati)) ++canali;
    if (canali > MaxCanali) {
        AvvisaLimite(45, MaxCanali);
        return false;
    }
    // Counts every transponder on a satellite in use, even when only selected channels are
    // exported.
    if (p.numTransponder > MaxTransponder) {
        AvvisaLimite(44, MaxTransponder);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> CostruisciSmartEnigma(bool soloSelezionati,
                                                               std::span<const std::uint8_t> modelloHeader) {
    const auto& m = Lista();
    const auto p = CalcolaPosizioni();
    if (!EntroLimiti(p, soloSelezionati)) return std::nullopt;
    // Channels on a slot not in use have no written transponder (the terrestrial ones are the capacity's).
    AvvisaElementiTralasciati(CanaliSenzaTransponderScritto(
        soloSelezionati, [&](int tp) { return p.transponder[tp] >= 0 || m.TabTransponder[tp].Terrestre(); }));

    // TV and radio channels are mixed in the list but form two separate blocks in the file, hence
    // a buffer for each.
    ScrittoreByte satelliti, tv, radio;
    for (int s = 0; s < NumSlotSatelliti; ++s)
        if (p.satellite[s] >= 0) ScriviSatellite(satelliti, s);
    auto transponder = Transponder(p);
    // Holds only groups that the list has, so that Preferiti sets no bit for a missing one. The
    // resize after the loop adds empty groups up to the eight that are written.
    std::vector<GruppoScritto> gruppi(std::min<int>(m.NumPreferiti(), GruppiScritti));
    std::uint16_t numTV = 0, numRadio = 0;
    const auto dentro = MaschereGruppi(GruppiScritti);
    for (int i = 0; i < m.NumCanali(); ++i) {
        const auto& ch = m.TabCanali[i];
        if (!Esportato(ch, i, p, soloSelezionati)) continue;
        const auto pos = static_cast<std::uint16_t>(p.transponder[ch.IndiceTransponder]);
        const bool isRadio = ch.Flag & FlagRadio;
        ScriviCanale(isRadio ? radio : tv, dentro[static_cast<std::size_t>(i)], ch, pos, transponder[pos], gruppi);
        ++(isRadio ? numRadio : numTV);
    }
    gruppi.resize(GruppiScritti);
    auto header = HeaderDaModelloSmartEnigma(modelloHeader);
    ScriviNomiGruppi(header);

    ScrittoreByte w;
    w.Blocco(satelliti.Dati());
    // From here the order of the writes is the layout of the unpacked list.
    for (const auto& t : transponder)
        t.Scrivi(w);
    w.Blocco(tv.Dati());
    w.Blocco(radio.Dati());
    w.Blocco(header);
    w.Riempi(4);
    for (const auto& g : gruppi)
        ScriviGruppo(w, g);
    const auto info =
        InfoSmartEnigmaScritta(static_cast<std::uint32_t>(w.Dati().size()), static_cast<std::uint16_t>(p.numSatelliti),
                               static_cast<std::uint16_t>(p.numTransponder), numTV, numRadio);
    return SMARTCompressList(w.Dati(), info);
}

bool EsportaListaSmartEnigmaDa(const std::string& path, bool soloSelezionati, const std::string& cartellaModello) {
    return ScriviFileCostruito(
        path, soloSelezionati, CapienzaSmartEnigma, [&]() -> std::optional<std::vector<std::uint8_t>> {
            const auto modello = LeggiModello(ConSeparatore(cartellaModello) + NomeModello, DimHeaderSmartEnigma);
            if (!modello) return std::nullopt;
            return CostruisciSmartEnigma(soloSelezionati, *modello);
        });
}

bool EsportaListaSmartEnigma(const std::string& path, bool soloSelezionati) {
    return EsportaListaSmartEnigmaDa(path, soloSelezionati, CartellaProgramma());
}
