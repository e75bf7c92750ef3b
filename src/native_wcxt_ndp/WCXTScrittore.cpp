/*
 * Builds the list image in memory from the open list and hands it to the file writer.
 * SalvaListaWCXT picks the channels, checks the limits, warns of what is left out, then has
 * Immagine lay down header, satellites, transponders, TV, radio and favourites. Records refer to
 * each other by position in the image, not by model index, so each section leaves a map for a
 * later one: slots to satellite records, then transponders to transponder records. An index that
 * leads to no record raises an error instead of writing a wrong link.
 */
#include "native_wcxt_ndp/WCXTScrittore.h"

#include "formatcore/ScritturaLista.h"
#include "formatcore/SlotInUso.h"
#include "platform/programma/Orologio.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <utility>

#include "formatcore/ElementiTralasciati.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "native_wcxt_ndp/WCXTCanale.h"
#include "native_wcxt_ndp/WCXTSatellite.h"
#include "native_wcxt_ndp/WCXTTransponder.h"
#include "platform/file/FileBinario.h"

namespace {

// Centres in units of 100 kHz: 11 VHF entries, then 49 UHF ones, which fill the array exactly.
constexpr std::array<std::int16_t, 60> CostruisciPiano() {
    // VHF channels D, 6, E, 7, F, 8, G, 9, H, H1 and H2, then UHF channels 21 to 69.
    std::array<std::int16_t, 60> p{1775, 1845, 1860, 1915, 1945, 1985, 2035, 2055, 2125, 2195, 2265};
    // Channel 21 goes to place 11 as 3060 + 1680 = 4740, that is 474.0 MHz; channel 69 goes to
    // place 59 as 8580.
    for (int c = 21; c <= 69; ++c)
        p[11 + c - 21] = static_cast<std::int16_t>(3060 + 80 * c);
    return p;
}
constexpr int GruppiWCXT = 16; // one bit of a channel's group mask each

// The index is checked first because a channel may carry one that is negative or past the table.
bool Terrestre(const DatiCanale& ch) {
    const auto& tab = Lista().TabTransponder;
    if (ch.IndiceTransponder < 0 || static_cast<std::size_t>(ch.IndiceTransponder) >= tab.size())
        throw ErroreRuntime::IndiceFuoriIntervallo();
    return tab[ch.IndiceTransponder].Terrestre();
}

// Eight digits, year first, to fill the 8-byte date field of the header exactly.
std::string DataOggi() {
    const DataOra oggi = Adesso();
    char testo[40];
    std::snprintf(testo, sizeof testo, "%04d%02d%02d", oggi.anno, oggi.mese, oggi.giorno);
    return testo;
}

void ScriviHeader(ScrittoreByte& w, const LayoutWCXT& l) {
    w.Vai(0);
    w.Testo("WCXT", 4);
    w.Testo(std::string(l.tagScritto.data(), 4), 4);
    w.Testo("CHAN", 4);
    w.Testo(std::string(l.versione.data(), 4), 4);
    w.Testo(DataOggi(), 8);
    w.Testo("0000", 4);
    w.Testo("CHANNEL", 100, 0);
}

// Writes a block header and leaves the writer at its first record; the records must end before fine.
void ApriSezione(ScrittoreByte& w, std::size_t inizio, std::size_t fine, std::size_t numero, std::size_t dimRecord) {
    // Checked before the first byte goes out: too many records would run into the next section.
    if (numero > PostiSezioneWCXT(inizio, fine, dimRecord)) throw ErroreRuntime::IndiceFuoriIntervallo();
    w.Vai(inizio);
    w.U16LE(TagBloccoWCXT);
    w.U16LE(static_cast<std::uint16_t>(numero));
    w.U32LE(static_cast<std::uint32_t>(numero * dimRecord));
    w.U32LE(0);
}

// Holds the writer and the maps for one image. Costruisci moves the buffer out at the end, so an
// object serves for one call.
class Immagine {
public:
    Immagine(const CanaliWCXT& canali, const LayoutWCXT& l)
        : canali_(canali), l_(l), w_(DimensioneImmagineWCXT, 0xFF) {}
    std::vector<std::uint8_t> Costruisci();

private:
    void Satelliti();
    void Transponder();
    void MaschereGruppi();
    void Canali(const std::vector<std::int16_t>& indici, std::size_t inizio, std::size_t fine, bool radio);
    void Preferiti();

    // Both are references: the channels and the layout must outlive the object.
    const CanaliWCXT& canali_;
    const LayoutWCXT& l_;
    ScrittoreByte w_;
    std::array<std::uint32_t, NumSlotSatelliti> mappaSat_{}; // a slot not written points to record 0
    std::uint32_t terrestre_ = 0;                            // the pseudo-satellite's record
    std::vector<std::int32_t> mappaTp_;                      // -1: transponder not written
    // By index in TabCanali, not by record in the image; bit j stands for favourite group j.
    std::vector<std::uint16_t> gruppi_;
};

// The order matters beyond the layout: Transponder needs mappaSat_ and terrestre_ from Satelliti,
// and Canali needs mappaTp_ from Transponder and the masks from MaschereGruppi.
std::vector<std::uint8_t> Immagine::Costruisci() {
    ScriviHeader(w_, l_);
    Satelliti();
    Transponder();
    MaschereGruppi();
    Canali(canali_.tv, OffsetTvWCXT, OffsetRadioWCXT, false);
    Canali(canali_.radio, OffsetRadioWCXT, l_.offsetPreferiti, true);
    Preferiti();
    return std::move(w_.Dati());
}

// Used slots close up in the image: with slots 0, 5 and 9 in use the records are 0, 1 and 2, so
// mappaSat_[5] is 1.
void Immagine::Satelliti() {
    const auto& m = Lista();
    std::vector<std::int16_t> usati;
    for (std::int16_t s = 0; s < NumSlotSatelliti; ++s)
        if (SlotInUso(s)) usati.push_back(s);
    ApriSezione(w_, OffsetSatellitiWCXT, OffsetTransponderWCXT, usati.size() + (l_.terrestre ? 1 : 0),
                DimSatelliteWCXT);
    std::uint32_t n = 0;
    for (auto s : usati) {
        CodificaSatelliteWCXT(w_, m.TabSatelliti[s], m.TabLNB[s]);
        mappaSat_[s] = n++;
    }
    // The pseudo-satellite comes right after the used slots, record 3 in that example. Without
    // l_.terrestre no record is written and nothing reads the value.
    terrestre_ = n;
    if (l_.terrestre) CodificaSatelliteTerrestreWCXT(w_);
}

void Immagine::Transponder() {
    const auto& tab = Lista().TabTransponder;
    std::size_t terrestri = static_cast<std::size_t>(
        std::count_if(tab.begin(), tab.end(), [](const DatiTransponder& t) { return t.Terrestre(); }));
    // Without terrestrial transponders of its own the DLT-6 list gets the channel plan; the REC-T5 image holds
    // no terrestrial transponder at all, its records closing up over them.
    std::size_t numero = tab.size();
    bool piano = l_.terrestre && terrestri == 0;
    // The count must match what the loops below write, since the block header goes out before
    // them.
    if (piano) numero += PianoTerrestreWCXT.size();
    if (!l_.terrestre) numero -= terrestri;
    ApriSezione(w_, OffsetTransponderWCXT, OffsetTvWCXT, numero, l_.dimTransponder);

    mappaTp_.assign(tab.size(), -1);
    std::int32_t record = 0;
    for (std::size_t t = 0; t < tab.size(); ++t) {
        const auto& tp = tab[t];
        // Terrestrial transponders are sorted out before the slot check, as they link to
        // terrestre_ and not to a slot.
        if (tp.Terrestre()) {
            if (!l_.terrestre) continue;
            ScriviTransponderWCXT(w_, l_, terrestre_, tp.Frequenza, 0, true);
        } else {
            if (tp.IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
            ScriviTransponderWCXT(w_, l_, mappaSat_[tp.IndiceSatellite], tp.Frequenza, ParolaTransponderWCXT(tp),
                                  false);
        }
        // Advances only for written records: satellite, terrestrial, satellite gives 0, -1, 1 when
        // the layout takes no terrestrial ones.
        mappaTp_[t] = record++;
    }
    // The plan follows the list's own records, so their numbers stay as mapped; no channel points
    // to it.
    if (piano)
        for (auto f : PianoTerrestreWCXT)
            ScriviTransponderWCXT(w_, l_, terrestre_, f, 0, true);
}

// Turns the groups' channel lists into one mask per channel: a channel in groups 0 and 2 gets
// 0x0005. Groups past the sixteenth are ignored, and a channel listed twice in a group just sets
// the same bit again.
void Immagine::MaschereGruppi() {
    const auto& m = Lista();
    gruppi_.assign(m.TabCanali.size(), 0);
    std::size_t g = std::min<std::size_t>(m.TabPreferiti.size(), GruppiWCXT);
    for (std::size_t j = 0; j < g; ++j) {
        const auto& gruppo = m.TabPreferiti[j];
        // NumVoci is held between 0 and the real length of the index list, so a wrong count cannot
        // read past it.
        std::size_t voci = std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(gruppo.NumVoci, 0)),
                                                 gruppo.IndiciCanali.size());
        for (std::size_t e = 0; e < voci; ++e) {
            auto c = gruppo.IndiciCanali[e];
            // Entries that name no channel are skipped, unlike a bad transponder index, which
            // stops the save.
            if (c >= 0 && static_cast<std::size_t>(c) < gruppi_.size())
                gruppi_[c] |= static_cast<std::uint16_t>(1u << j);
        }
    }
}

void Immagine::Canali(const std::vector<std::int16_t>& indici, std::size_t inizio, std::size_t fine, bool radio) {
    const auto& m = Lista();
    ApriSezione(w_, inizio, fine, indici.size(), DimCanaleWCXT);
    std::uint16_t parolaAudio = (radio || l_.audioRadioPerTutti) ? ParolaAudioRadioWCXT : ParolaAudioTvWCXT;
    for (auto i : indici) {
        const auto& ch = m.TabCanali[i];
        // Catches both an index outside the table and a transponder left out of the image; -1
        // would otherwise be written as record 65535.
        if (ch.IndiceTransponder < 0 || static_cast<std::size_t>(ch.IndiceTransponder) >= mappaTp_.size() ||
            mappaTp_[ch.IndiceTransponder] < 0)
            throw ErroreRuntime::IndiceFuoriIntervallo();
        CodificaCanaleWCXT(w_, ch, static_cast<std::uint16_t>(mappaTp_[ch.IndiceTransponder]), gruppi_[i], parolaAudio);
    }
}

// The block has a fixed record count and holds zeros whatever the list contains; group membership
// travels in the channel masks.
void Immagine::Preferiti() {
    ApriSezione(w_, l_.offsetPreferiti, DimensioneImmagineWCXT, NumRecordPreferitiWCXT, DimCanaleWCXT);
    w_.Riempi(DimPreferitiWCXT, 0);
}

} // namespace

const std::array<std::int16_t, 60> PianoTerrestreWCXT = CostruisciPiano();

CanaliWCXT ScegliCanaliWCXT(bool soloSelezionati, const LayoutWCXT& l) {
    const auto& m = Lista();
    CanaliWCXT c;
    for (std::int16_t i = 0; i < m.NumCanali(); ++i) {
        // View rows are counted from 1, channels from 0.
        if (soloSelezionati && !ServiziVista().RigaSelezionata(Vista::Canali, i + 1)) continue;
        const auto& ch = m.TabCanali[i];
        // Leaves out the channels whose transponder the image will not hold; Canali would raise an
        // error for them.
        if (!l.terrestre && Terrestre(ch)) continue;
        ((ch.Flag & FlagRadio) ? c.radio : c.tv).push_back(i);
    }
    return c;
}

std::vector<std::uint8_t> CostruisciImmagineWCXT(const CanaliWCXT& canali, const LayoutWCXT& l) {
    return Immagine(canali, l).Costruisci();
}

bool SalvaListaWCXT(const std::string& path, bool soloSelezionati, const LayoutWCXT& l) {
    return ScriviFileCostruito(path, [&]() -> std::optional<std::vector<std::uint8_t>> {
        auto canali = ScegliCanaliWCXT(soloSelezionati, l);
        // Comes before the warning and the build, so a list over the limits ends here with no
        // image.
        if (!EntroLimitiLista(l.limiti, soloSelezionati, l.modello)) return std::nullopt;
        AvvisaElementiTralasciati(
            ElementiNonContenuti(soloSelezionati, {.gruppi = GruppiWCXT, .terrestri = l.terrestre}));
        return CostruisciImmagineWCXT(canali, l);
    });
}
