/*
 * Writes chosen values to many channels in two stages: PreparaTmpCanale turns the controls into a
 * staged record, and ApplicaCampi copies the ticked fields from it into each channel. Group
 * membership takes a separate path, planned by PianoGruppi before a channel is touched and stored
 * by ApplicaPiano after the channels are done. ApplicaDatiCanali keeps that order and redraws at
 * the end, when the tables hold their final values. If the plan throws, the channel and group
 * tables are unchanged, but TmpCanale is already staged.
 */
#include "selection/ModificaDatiCanali.h"

#include <algorithm>
#include <utility>

#include "model/Modello.h"
#include "selection/RigheDaModificare.h"
#include "selection/ServiziFinestra.h"

namespace {

// Indexed by control entry: the video values occupy bits 1 to 3 of TunerVideo, the audio values
// bits 5 and 6 of Audio.
constexpr std::int32_t BitVideo[] = {0, 2, 4, 6};
constexpr Byte BitAudio[] = {0x00, 0x20, 0x40};

void ApplicaCampi(const SceltaDatiCanali& s, const DatiCanale& t, DatiCanale& c) {
    // Takes the masked bit from the staged record, whether set or clear, and leaves the other
    // flags of the channel alone.
    auto bit = [&c, &t](bool spuntato, Byte maschera) {
        if (spuntato) c.Flag = static_cast<Byte>((c.Flag & ~maschera) | (t.Flag & maschera));
    };
    if (s.transponder) {
        c.IndiceTransponder = t.IndiceTransponder;
        c.IdTransponder = t.IdTransponder;
    }
    // With own bits 0x01 and staged bits 0x04, keeping gives 0x05 and replacing gives 0x04.
    if (s.codifica) c.CAS = s.mantieniCodifica ? (c.CAS | t.CAS) : t.CAS;
    bit(s.tipoCanale, FlagRadio);
    if (s.provider) {
        c.IndiceProvider = t.IndiceProvider;
        c.IdProvider = t.IdProvider;
    }
    bit(s.codificato, FlagCodificato);
    bit(s.bloccato, FlagBloccato);
    bit(s.salta, FlagSalta);
    bit(s.nonAggPID, FlagNonAggPID);
    bit(s.nonAggNome, FlagNonAggNome);
    bit(s.nonAggSID, FlagNonAggSID);
    // Tuner and video share one 16-bit field; writing either clears its upper byte.
    if (s.tuner) c.TunerVideo = static_cast<std::int16_t>((c.TunerVideo & 0x00FE) | (t.TunerVideo & 0x0001));
    // Replaces bits 5 and 6 only: 0x23 with a staged 0x40 becomes 0x43.
    if (s.audio) c.Audio = static_cast<Byte>((c.Audio & 0x9F) | (t.Audio & 0x60));
    if (s.volume) c.Volume = t.Volume;
    // Bit 0, the tuner, survives: 0x0005 with a staged 0x0002 becomes 0x0003.
    if (s.formatoVideo) c.TunerVideo = static_cast<std::int16_t>((c.TunerVideo & 0x00F1) | (t.TunerVideo & 0x000E));
}

// The groups of every selected channel, one group at a time: checked groups gain the channels they lack, at their
// end and in channel order; unchecked groups lose the first entry of each selected channel unless memberships are
// kept. The result is the one of a walk over the channels, without searching a group once per channel. The new
// entries are worked out first, so that a group that would overflow stops the change before anything is written.
struct NuoveVoci {
    std::size_t gruppo;
    std::vector<std::int16_t> indici, id;
};

std::vector<NuoveVoci> PianoGruppi(const SceltaDatiCanali& s, const std::vector<int>& canali) {
    const auto& m = Lista();
    const std::size_t n = m.TabCanali.size();
    std::vector<char> selezionato(n, 0);
    for (int c : canali)
        selezionato[static_cast<std::size_t>(c)] = 1;
    std::vector<NuoveVoci> piano;
    for (std::size_t g = 0; g < m.TabPreferiti.size(); ++g) {
        const auto& gr = m.TabPreferiti[g];
        // A group beyond the end of s.gruppi counts as unchecked.
        const bool spuntato = g < s.gruppi.size() && s.gruppi[g];
        if (!spuntato && s.mantieniPreferiti) continue;
        // A negative NumVoci counts as no entries, and one larger than the index vector is cut to
        // its length.
        const auto voci = std::min(static_cast<std::size_t>(std::max<int>(gr.NumVoci, 0)), gr.IndiciCanali.size());
        NuoveVoci nuove{g, {}, {}};
        // Entries that point outside the channel table match no selected channel, so they are
        // carried over unchanged.
        auto valido = [n](std::int16_t c) { return c >= 0 && static_cast<std::size_t>(c) < n; };
        if (spuntato) {
            nuove.indici.assign(gr.IndiciCanali.begin(), gr.IndiciCanali.begin() + static_cast<long>(voci));
            nuove.id.assign(gr.IdCanali.begin(), gr.IdCanali.begin() + static_cast<long>(voci));
            // One mark per channel replaces a search of the group. The marks are not updated while
            // appending, so canali must name each channel once.
            std::vector<char> membro(n, 0);
            for (auto c : nuove.indici)
                if (valido(c)) membro[static_cast<std::size_t>(c)] = 1;
            for (int c : canali) {
                if (membro[static_cast<std::size_t>(c)]) continue;
                // Tested before the append, so a group may reach MaxRecord16 entries but not pass
                // it.
                if (nuove.indici.size() >= static_cast<std::size_t>(MaxRecord16)) throw ErroreRuntime::Overflow();
                nuove.indici.push_back(static_cast<std::int16_t>(c));
                nuove.id.push_back(m.TabCanali[static_cast<std::size_t>(c)].IdCanale);
            }
        } else {
            // Each group needs a fresh copy because marks are used up: with channel 5 selected,
            // entries 5, 7, 5 become 7, 5.
            std::vector<char> daTogliere = selezionato;
            for (std::size_t i = 0; i < voci; ++i) {
                const auto c = gr.IndiciCanali[i];
                if (valido(c) && daTogliere[static_cast<std::size_t>(c)]) {
                    daTogliere[static_cast<std::size_t>(c)] = 0; // only its first entry goes
                    continue;
                }
                nuove.indici.push_back(c);
                nuove.id.push_back(i < gr.IdCanali.size() ? gr.IdCanali[i] : std::int16_t{0});
            }
        }
        piano.push_back(std::move(nuove));
    }
    return piano;
}

void ApplicaPiano(std::vector<NuoveVoci>& piano) {
    auto& m = Lista();
    for (auto& p : piano) {
        auto& gr = m.TabPreferiti.Scrivi(p.gruppo);
        // The count is read before the vector is moved away. Groups left out of the plan are not
        // opened for writing at all.
        gr.NumVoci = static_cast<std::int16_t>(p.indici.size());
        gr.IndiciCanali = std::move(p.indici);
        gr.IdCanali = std::move(p.id);
    }
}

} // namespace

void PreparaTmpCanale(const SceltaDatiCanali& s) {
    auto& m = Lista();
    auto& t = m.TmpCanale;
    // An entry outside the table leaves the transponder that TmpCanale already holds.
    if (s.voceTransponder >= 0 && s.voceTransponder < m.NumTransponder()) {
        t.IndiceTransponder = static_cast<std::int16_t>(s.voceTransponder);
        t.IdTransponder = m.TabTransponder[static_cast<std::size_t>(s.voceTransponder)].IdTransponder;
    }
    t.CAS = s.cas;
    // No provider is the default, and it stands for both the empty entry and no choice. Entry 3
    // gives provider index 2.
    t.IndiceProvider = -1;
    t.IdProvider = -1;
    if (s.provider && s.voceProvider >= 1 && s.voceProvider <= m.NumProvider()) {
        t.IndiceProvider = static_cast<std::int16_t>(s.voceProvider - 1);
        t.IdProvider = m.TabProvider[static_cast<std::size_t>(s.voceProvider - 1)].IdProvider;
    }
    // The flags are staged from their controls whatever the ticks say; the ticks count later, in
    // ApplicaCampi.
    Byte flag = 0;
    if (s.radio) flag |= FlagRadio;
    if (s.valCodificato) flag |= FlagCodificato;
    if (s.valBloccato) flag |= FlagBloccato;
    if (s.valSalta) flag |= FlagSalta;
    if (s.valNonAggPID) flag |= FlagNonAggPID;
    if (s.valNonAggNome) flag |= FlagNonAggNome;
    if (s.valNonAggSID) flag |= FlagNonAggSID;
    t.Flag = flag;
    std::int32_t tunerVideo = (s.tuner && s.secondoTuner) ? 1 : 0;
    // Out-of-range audio, volume and video entries fall back to 0. Audio entry 2 gives 0x40; video
    // entry 3 with the second tuner ticked and chosen gives TunerVideo 6 | 1 = 7.
    t.Audio = BitAudio[s.voceAudio >= 0 && s.voceAudio < 3 ? s.voceAudio : 0];
    t.Volume = static_cast<Byte>(s.voceVolume >= 0 && s.voceVolume <= 100 ? s.voceVolume : 0);
    tunerVideo |= BitVideo[s.voceVideo >= 0 && s.voceVideo < 4 ? s.voceVideo : 0];
    t.TunerVideo = static_cast<std::int16_t>(tunerVideo);
}

void ApplicaDatiCanali(const SceltaDatiCanali& s, const std::vector<int>& righe) {
    auto& m = Lista();
    PreparaTmpCanale(s);
    const DatiCanale staged = m.TmpCanale;
    const std::vector<int> canali = IndiciDelleRighe(righe, m.NumCanali());

    std::vector<NuoveVoci> piano;
    if (s.preferiti) piano = PianoGruppi(s, canali);

    struct Spostamento {
        std::int16_t canale, prima;
    };
    std::vector<Spostamento> spostati;
    for (int c : canali) {
        auto& ch = m.TabCanali.Scrivi(static_cast<std::size_t>(c));
        // The old transponder must be read before the fields are written, since both the row left
        // and the row reached are redrawn.
        const std::int16_t prima = ch.IndiceTransponder;
        ApplicaCampi(s, staged, ch);
        if (ch.IndiceTransponder != prima) spostati.push_back({static_cast<std::int16_t>(c), prima});
    }
    ApplicaPiano(piano);

    auto& v = ServiziVista();
    auto ridisegnaTp = [&v, &m](std::int16_t t) {
        // A channel's transponder index may be -1 or lie outside the table, and then there is no
        // row to redraw.
        if (t >= 0 && t < m.NumTransponder()) v.AggiornaRigaTransponder(t);
    };
    AggiornaRigheCanali(canali);
    for (const auto& sp : spostati) {
        ridisegnaTp(m.TabCanali[static_cast<std::size_t>(sp.canale)].IndiceTransponder);
        ridisegnaTp(sp.prima);
    }
    v.AggiornaInfo();
    v.RiempiListaPreferiti();
    m.OkCanale = true;
    ListaModificata();
}
