#include "formats/ali/TabelleEsportaALi.h"

#include <algorithm>
#include <array>
#include <utility>

#include "formatcore/ScritturaLista.h"
#include "formatcore/SlotInUso.h"
#include "formats/ali/IdNodoALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/NodiDaRecordALi.h"
#include "formats/ali/NomeALi.h"
#include "formats/ali/RecordDaNodiALi.h"
#include "model/Corrispondenze.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr int IndiceTerrestre = SatelliteTerrestre;
constexpr std::size_t InizioGruppiBlocco = 8;
constexpr std::size_t DimensioneGruppoBlocco = 4 + 4 * MaxVociBloccoPreferitiALi;
constexpr std::uint32_t VoceLibera = 0xFFFFFFFF;

void Poni32(std::vector<std::uint8_t>& b, std::size_t pos, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        b[pos + k] = static_cast<std::uint8_t>(v >> (8 * k));
}

class Costruzione {
public:
    Costruzione(std::int16_t tipo, bool solo, const ImpostazioniALi& s)
        : tipo_(tipo), solo_(solo), s_(s), modello_(ModelloDi(tipo)), conTerrestri_(ConTerrestriALi(tipo)) {}

    std::optional<TabelleEsportaALi> Esegui() {
        if (!Capienza()) return std::nullopt;
        Satelliti();
        if (!Transponder()) return std::nullopt;
        if (!Programmi()) return std::nullopt;
        if (conTerrestri_) BloccoPreferiti();
        Tralasciati();
        return std::move(out_);
    }

private:
    bool Capienza() const {
        const auto& m = Lista();
        const int canali = solo_ ? ServiziVista().ContaSelezionati(Vista::Canali) : m.NumCanali();
        if (canali > modello_.limiteCanali) {
            AvvisaLimite(45, modello_.limiteCanali);
            return false;
        }
        if (m.NumTransponder() > modello_.limiteTransponder) {
            AvvisaLimite(44, modello_.limiteTransponder);
            return false;
        }
        return true;
    }

    void AggiungiSatellite(NodoSatelliteALi n) {
        if (out_.satelliti.size() >= MaxNodiSatelliteEsportaALi) throw ErroreRuntime::IndiceFuoriIntervallo();
        out_.satelliti.push_back(std::move(n));
    }

    std::uint32_t ProssimoSatellite() const {
        return static_cast<std::uint32_t>(out_.satelliti.size() + 1) * UnitaSatelliteALi;
    }

    // Whether a node of the list's own is the receiver's "DVB-C" satellite.
    static bool NodoDVBC(const NodoSatelliteALi& n) { return ConvertiNomeALi(n.nome, NomeDaALi) == "DVB-C"; }

    // Every slot in use gets a node while there are places; the combined models keep one place for their "DVB-C"
    // node, which a last slot of that name takes itself. A slot past the places is left out with its transponders
    // and channels.
    void Satelliti() {
        const auto& m = Lista();
        if (conTerrestri_) {
            slot_[IndiceTerrestre] = ProssimoSatellite();
            AggiungiSatellite(NodoFissoALi("DVB-T", slot_[IndiceTerrestre], false));
        }
        std::vector<std::int16_t> usati;
        for (std::int16_t s = 0; s < NumSlotSatelliti; ++s)
            if (SlotInUso(s)) usati.push_back(s);
        for (std::int16_t s : usati) {
            auto nodo = NodoDaSatelliteALi(m.TabSatelliti[s], m.TabLNB[s], ProssimoSatellite(), tipo_);
            const bool riservaDVBC = conTerrestri_ && !(s == usati.back() && NodoDVBC(nodo));
            if (out_.satelliti.size() + (riservaDVBC ? 1 : 0) >= MaxNodiSatelliteEsportaALi) continue;
            slot_[s] = nodo.id;
            AggiungiSatellite(std::move(nodo));
        }
        if (out_.satelliti.empty()) throw ErroreRuntime::IndiceFuoriIntervallo();
        if (conTerrestri_ && !NodoDVBC(out_.satelliti.back()))
            AggiungiSatellite(NodoFissoALi("DVB-C", ProssimoSatellite(), true));
    }

    static int Slot(const DatiTransponder& tp) {
        if (tp.Terrestre()) return IndiceTerrestre;
        if (tp.IndiceSatellite >= NumSlotSatelliti) throw ErroreRuntime::IndiceFuoriIntervallo();
        return tp.IndiceSatellite;
    }

    bool Transponder() {
        const auto& m = Lista();
        if (m.TabTransponder.empty()) throw ErroreRuntime::IndiceFuoriIntervallo();
        numeroTp_.assign(m.TabTransponder.size(), 0);
        for (std::size_t t = 0; t < m.TabTransponder.size(); ++t) {
            const auto& tp = m.TabTransponder[t];
            const int slot = Slot(tp);
            // A satellite that is not written gives its transponders no key.
            if ((tp.Terrestre() && !conTerrestri_) || slot_[slot] == 0) continue;
            // Terrestrial transponders share the counter of slot 0.
            const int k = ++contatoreTp_[slot == IndiceTerrestre ? 0 : slot];
            if (k > MaxNumeroNodoALi) {
                AvvisaLimite(44, MaxNumeroNodoALi);
                return false;
            }
            numeroTp_[t] = k;
            const std::uint32_t id = slot_[slot] + static_cast<std::uint32_t>(k) * UnitaTransponderALi;
            out_.transponder.push_back(NodoDaTransponderALi(tp, id, conTerrestri_));
        }
        return true;
    }

    // The groups (below the count the model keeps) holding each channel.
    std::vector<std::uint32_t> BitPreferiti(int gruppi) const {
        const auto& m = Lista();
        std::vector<std::uint32_t> bit(m.TabCanali.size(), 0);
        for (int g = 0; g < gruppi; ++g) {
            const auto& p = m.TabPreferiti[g];
            const int voci = std::min<int>(p.NumVoci, static_cast<int>(p.IndiciCanali.size()));
            for (int e = 0; e < voci; ++e) {
                const int i = p.IndiciCanali[e];
                if (i >= 0 && i < static_cast<int>(bit.size())) bit[i] |= 1u << g;
            }
        }
        return bit;
    }

    int Gruppi() const { return std::min<int>(s_.favNum, Lista().NumPreferiti()); }

    const DatiProvider* Provider(const DatiCanale& ch) const {
        const auto& tab = Lista().TabProvider;
        if (ch.IndiceProvider == -1) return nullptr;
        if (ch.IndiceProvider < 0 || ch.IndiceProvider >= static_cast<int>(tab.size()))
            throw ErroreRuntime::IndiceFuoriIntervallo();
        return &tab[ch.IndiceProvider];
    }

    bool Programmi() {
        const auto& m = Lista();
        if (conTerrestri_ && m.TabCanali.empty()) throw ErroreRuntime::IndiceFuoriIntervallo();
        const auto bit = BitPreferiti(Gruppi());
        std::vector<int> contatoreCanali(m.TabTransponder.size(), 0);
        mappaCanali_.assign(m.TabCanali.size(), 0);
        for (std::size_t i = 0; i < m.TabCanali.size(); ++i) {
            if (solo_ && !CanaleSelezionato(static_cast<int>(i))) continue;
            const auto& ch = m.TabCanali[i];
            const auto& tp = TransponderDelCanale(ch);
            if (numeroTp_[ch.IndiceTransponder] == 0) continue;
            const int c = ++contatoreCanali[ch.IndiceTransponder];
            if (c > MaxNumeroNodoALi) {
                AvvisaLimite(45, MaxNumeroNodoALi);
                return false;
            }
            const std::uint32_t id = slot_[Slot(tp)] +
                                     static_cast<std::uint32_t>(numeroTp_[ch.IndiceTransponder]) * UnitaTransponderALi +
                                     static_cast<std::uint32_t>(c);
            const auto posizione = static_cast<std::uint16_t>(out_.programmi.size() + 1);
            out_.programmi.push_back(NodoDaCanaleALi(ch, tp, Provider(ch), id, tipo_, bit[i], posizione));
            mappaCanali_[i] = id;
        }
        return true;
    }

    // "UD01", 4, 33892, then per group a member count and 200 member keys, then 0xFF. The groups the model keeps
    // but the list has not are empty; those past the model's count stay zero.
    void BloccoPreferiti() {
        const auto& m = Lista();
        auto& b = out_.bloccoPreferiti;
        b.assign(DimensioneBloccoPreferitiALi, 0);
        b[0] = 'U', b[1] = 'D', b[2] = '0', b[3] = '1';
        b[4] = 4, b[5] = 0;
        b[6] = 0x64, b[7] = 0x84;
        const int gruppi = Gruppi();
        for (int g = 0; g < s_.favNum; ++g) {
            const std::size_t base = InizioGruppiBlocco + static_cast<std::size_t>(g) * DimensioneGruppoBlocco;
            std::uint32_t conteggio = 0;
            if (g < gruppi) {
                const auto& p = m.TabPreferiti[g];
                const int voci = std::min<int>(p.NumVoci, static_cast<int>(p.IndiciCanali.size()));
                // An entry whose channel is not written leaves its place to the next one.
                for (int e = 0; e < voci && conteggio < MaxVociBloccoPreferitiALi; ++e) {
                    if (!Scritto(p.IndiciCanali[e])) continue;
                    Poni32(b, base + 4 + 4 * conteggio, mappaCanali_[p.IndiciCanali[e]]);
                    ++conteggio;
                }
            }
            Poni32(b, base, conteggio);
            for (std::uint32_t e = conteggio; e < MaxVociBloccoPreferitiALi; ++e)
                Poni32(b, base + 4 + 4 * e, VoceLibera);
        }
        std::fill(b.begin() + InizioGruppiBlocco + MaxGruppiALi * DimensioneGruppoBlocco, b.end(), 0xFF);
    }

    bool Scritto(int canale) const {
        return canale >= 0 && canale < static_cast<int>(mappaCanali_.size()) && mappaCanali_[canale] != 0;
    }

    // What the export would have written and the database has no place for: the satellites past its places (in
    // an export of the selected channels, those that carry one), and the channels that go out on their
    // transponders with those transponders. The rest is the model's capacity, counted by the writing frame.
    void Tralasciati() {
        const auto& m = Lista();
        for (std::int16_t s = 0; s < NumSlotSatelliti; ++s)
            if (slot_[s] == 0 && SlotInUso(s) && (!solo_ || SlotConCanaliSelezionati(s))) ++out_.tralasciati.satelliti;
        out_.tralasciati += CanaliSenzaTransponderScritto(
            solo_, [&](int tp) { return numeroTp_[tp] != 0 || m.TabTransponder[tp].Terrestre(); });
        out_.tralasciati.voci += VociRipetute();
        out_.tralasciati.satellitiStessoCodice = SatellitiNonDistinti();
    }

    // The list's satellites written that a reading of the file takes for another satellite it has read, by the
    // name and position as they come back: the same satellite's transponders, read back.
    int SatellitiNonDistinti() const {
        std::vector<DatiSatellite> letti;
        std::vector<bool> dellaLista;
        for (const auto& n : out_.satelliti) {
            if (conTerrestri_ && NodoDVBTALi(n)) continue;
            letti.push_back(SatelliteDaNodoALi(n).sat);
            dellaLista.push_back(std::find(slot_.begin(), slot_.begin() + NumSlotSatelliti, n.id) !=
                                 slot_.begin() + NumSlotSatelliti);
        }
        int confusi = 0;
        for (std::size_t k = 0; k < letti.size(); ++k) {
            if (!dellaLista[k]) continue;
            for (std::size_t j = 0; j < letti.size(); ++j)
                if (j != k && SatellitePresoPerUguale(letti[j], letti[k])) {
                    ++confusi;
                    break;
                }
        }
        return confusi;
    }

    // The entries of a written group whose channel, written, the group holds already: a channel's group bit says
    // once that it belongs to the group.
    int VociRipetute() const {
        const auto& m = Lista();
        int ripetute = 0;
        for (int g = 0; g < Gruppi(); ++g) {
            const auto& p = m.TabPreferiti[g];
            const int voci = std::min<int>(p.NumVoci, static_cast<int>(p.IndiciCanali.size()));
            std::vector<bool> presente(mappaCanali_.size(), false);
            for (int e = 0; e < voci; ++e) {
                const int c = p.IndiciCanali[e];
                if (!Scritto(c)) continue;
                if (presente[c]) ++ripetute;
                presente[c] = true;
            }
        }
        return ripetute;
    }

    static bool SlotConCanaliSelezionati(int slot) {
        const auto& m = Lista();
        for (int i = 0; i < m.NumCanali(); ++i) {
            const int tp = m.TabCanali[i].IndiceTransponder;
            if (tp >= 0 && tp < m.NumTransponder() && m.TabTransponder[tp].IndiceSatellite == slot &&
                CanaleSelezionato(i))
                return true;
        }
        return false;
    }

    std::int16_t tipo_;
    bool solo_;
    const ImpostazioniALi& s_;
    const ModelloALi& modello_;
    bool conTerrestri_;
    std::array<std::uint32_t, 256> slot_{};
    std::array<int, NumSlotSatelliti> contatoreTp_{};
    std::vector<int> numeroTp_;
    std::vector<std::uint32_t> mappaCanali_;
    TabelleEsportaALi out_;
};

} // namespace

std::optional<TabelleEsportaALi> CostruisciTabelleALi(std::int16_t tipo, bool soloSelezionati,
                                                      const ImpostazioniALi& impostazioni) {
    return Costruzione(tipo, soloSelezionati, impostazioni).Esegui();
}
