#include "formats/ali/ImportaALi.h"

#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/ListaLetta.h"
#include "formats/ali/IdNodoALi.h"
#include "formats/ali/ModelliALi.h"
#include "formats/ali/NomeALi.h"
#include "formats/ali/RecordDaNodiALi.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/RegolaUnione.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::int16_t NonMappato = -1;
constexpr int NumeriSatellite = MaxNumeroSatelliteALi + 1;
constexpr int NumeriTransponder = MaxNumeroNodoALi + 1;

// The duplicate switches the passes change, given back whatever way the import ends.
class InterruttoriSalvati {
public:
    InterruttoriSalvati() : controlla_(ControllaCanaliDoppi), aggiornaTp_(AggiornaTp) {}
    ~InterruttoriSalvati() { Ripristina(); }
    InterruttoriSalvati(const InterruttoriSalvati&) = delete;
    InterruttoriSalvati& operator=(const InterruttoriSalvati&) = delete;

    // Before each pass: the saved switches; merging off when the import replaces the list.
    void InizioPasso() const {
        Ripristina();
        ApplicaRegolaUnione(RegolaUnione::SpentaSenzaLista);
    }
    // From the journal on, every node is compared with what is there.
    static void Giornale() {
        ControllaCanaliDoppi = true;
        AggiornaTp = true;
        ApplicaRegolaUnione(RegolaUnione::Accesa);
    }

private:
    void Ripristina() const {
        ControllaCanaliDoppi = controlla_;
        AggiornaTp = aggiornaTp_;
    }
    bool controlla_;
    bool aggiornaTp_;
};

// A channel of the import: the k-th new one, or one already in the list.
struct RifCanale {
    bool nuovo = true;
    int indice = 0;
};

struct VocePreferito {
    std::int16_t gruppo;
    RifCanale canale;
};

class Collocazione {
public:
    Collocazione(const DatabaseALi& db, std::int16_t tipo)
        : db_(db), conTerrestri_(ConTerrestriALi(tipo)),
          transponder_(static_cast<std::size_t>(NumeriTransponder) * NumeriSatellite, NonMappato) {
        satelliti_.fill(NonMappato);
    }

    void Esegui() {
        auto& m = Lista();
        const std::int16_t satellitiPrima = ContaSatelliti();
        ImportazioneInCorso importazione;
        InterruttoriSalvati interruttori;
        Gruppi();
        interruttori.InizioPasso();
        Satelliti();
        interruttori.InizioPasso();
        Transponder();
        interruttori.InizioPasso();
        Programmi();
        const int inizio = nuovi_.empty() ? -1 : InserisciBloccoCanali(nuovi_, InserimentoDelComando::Punto());
        Preferiti(inizio);
        AggiornaVisteDopoImportazione(inizio);
        ListaModificata();
        m.NumCanaliImportati = static_cast<std::int16_t>(nuovi_.size());
        m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
    }

private:
    void Gruppi() {
        auto& m = Lista();
        for (const auto& nome : db_.nomiGruppi) {
            // The model's groups, added on every read whatever the file holds: named by the file where it names them.
            const std::int16_t g = TrovaOAggiungiPreferito(nome);
            SegnaGruppoFisso(g);
            gruppi_.push_back(g);
            if (g != -1) ++m.NumPreferitiImportati;
        }
    }

    // The satellite number's map entry; numbers the maps cannot hold map nowhere.
    std::int16_t& Satellite(std::uint32_t id) {
        static std::int16_t nessuno;
        const int numero = NumeroSatelliteALi(id);
        if (numero > MaxNumeroSatelliteALi) return nessuno = NonMappato;
        return satelliti_[static_cast<std::size_t>(numero)];
    }

    bool HaTransponder(int numero) const {
        for (const auto& t : db_.transponder)
            if (NumeroSatelliteALi(t.id) == numero) return true;
        return false;
    }

    void Satelliti() {
        for (std::size_t k = 0; k < db_.satelliti.size(); ++k) {
            if (k == db_.confineSatelliti) InterruttoriSalvati::Giornale();
            const auto& n = db_.satelliti[k];
            const int numero = NumeroSatelliteALi(n.id);
            if (numero > MaxNumeroSatelliteALi) continue;
            if (conTerrestri_ && NodoDVBTALi(n)) {
                Satellite(n.id) = SatelliteTerrestre;
                continue;
            }
            auto s = SatelliteDaNodoALi(n);
            // A satellite that finds no slot maps nowhere: its transponders and programs are left out.
            Satellite(n.id) = TrovaOAggiungiSatellite(s.sat, s.lnb, HaTransponder(numero));
        }
    }

    std::int16_t& MappaTransponder(std::uint32_t id) {
        static std::int16_t nessuno;
        if (NumeroSatelliteALi(id) > MaxNumeroSatelliteALi) return nessuno = NonMappato;
        return transponder_[static_cast<std::size_t>(NumeroTransponderALi(id)) * NumeriSatellite +
                            static_cast<std::size_t>(NumeroSatelliteALi(id))];
    }

    void Transponder() {
        auto& m = Lista();
        for (std::size_t k = 0; k < db_.transponder.size(); ++k) {
            if (k == db_.confineTransponder) InterruttoriSalvati::Giornale();
            const auto& n = db_.transponder[k];
            std::int16_t sat = Satellite(n.id);
            // A transponder whose satellite node was never read hangs on nothing.
            if (sat == NonMappato) continue;
            auto tp = TransponderDaNodoALi(n, conTerrestri_, sat == SatelliteTerrestre);
            if (!tp) continue;
            tp->IndiceSatellite = static_cast<Byte>(sat);
            std::int16_t indice = TrovaTransponderDoppio(*tp, sat);
            if (indice == -1) {
                indice = AggiungiTransponderNuovo(*tp);
                ++m.NumTransponderImportati;
            }
            MappaTransponder(n.id) = indice;
        }
    }

    // An HD program marks its transponder as DVB-S2 8PSK with pilot, unless it is DVB-S2 already.
    static void SegnaHD(std::int16_t tp) {
        if ((Lista().TabTransponder[tp].PolModFec & 0x0C) != 0) return;
        auto& t = Lista().TabTransponder.Scrivi(tp);
        t.PolModFec |= 0x3C;
        t.Pilot |= 1;
    }

    static std::uint32_t Servizio(const DatiCanale& ch) {
        return (static_cast<std::uint32_t>(static_cast<std::uint16_t>(ch.SID)) << 16) |
               static_cast<std::uint16_t>(ch.IndiceTransponder);
    }

    // A journal program replaces the new channels of the same service on the same transponder; the replaced
    // place, or -1.
    int SostituisciNuovi(DatiCanale& ch) {
        const auto trovati = perServizio_.find(Servizio(ch));
        if (trovati == perServizio_.end()) return -1;
        for (int k : trovati->second) {
            auto& vecchio = nuovi_[k];
            ch.IdTransponder = vecchio.IdTransponder;
            ch.IdCanale = vecchio.IdCanale;
            if (ch.VEcm == -1) ch.VEcm = vecchio.VEcm;
            if (ch.AEcm == -1) ch.AEcm = vecchio.AEcm;
            // The provider's key goes with its index: a channel keeps both of its own provider.
            if (ch.IndiceProvider == -1) {
                ch.IndiceProvider = vecchio.IndiceProvider;
                ch.IdProvider = vecchio.IdProvider;
            }
            vecchio = ch;
        }
        return trovati->second.front();
    }

    void Programmi() {
        for (std::size_t j = 0; j < db_.programmi.size(); ++j) {
            const auto& n = db_.programmi[j];
            const std::int16_t tp = MappaTransponder(n.id);
            // A program whose transponder node was never read, or was left out, hangs on nothing.
            if (tp == NonMappato) continue;
            std::int16_t sat = Satellite(n.id);
            DatiCanale ch = CanaleDaNodoALi(n);
            if (n.parolaPMT & BitHDALi) SegnaHD(tp);
            if (!n.provider.empty()) ch.IndiceProvider = Provider(n.provider);
            const std::int16_t doppio = TrovaCanaleDoppio(ch, tp, sat);
            RifCanale rif{false, doppio};
            if (doppio == -1) {
                const int sostituito = j >= db_.confineProgrammi ? SostituisciNuovi(ch) : -1;
                if (sostituito == -1) {
                    perServizio_[Servizio(ch)].push_back(static_cast<int>(nuovi_.size()));
                    nuovi_.push_back(ch);
                    rif = {true, static_cast<int>(nuovi_.size()) - 1};
                } else {
                    rif = {true, sostituito};
                }
            }
            Membri(n.bitPreferiti, rif);
        }
    }

    // A provider named by many programs is looked up once, so that replacing the list does not give each program
    // a provider of its own.
    std::int16_t Provider(const std::string& nome) {
        auto [it, nuovo] = provider_.try_emplace(nome, std::int16_t{-1});
        if (nuovo) it->second = TrovaOAggiungiProvider(ConvertiNomeALi(nome, NomeDaALi));
        return it->second;
    }

    void Membri(std::uint32_t bit, RifCanale rif) {
        for (std::size_t g = 0; g < gruppi_.size() && g < 32; ++g)
            if ((bit >> g) & 1u)
                if (gruppi_[g] != -1) voci_.push_back({gruppi_[g], rif});
    }

    // The entries join their groups once the new channels have their places and keys; a channel joins a group
    // once.
    void Preferiti(int inizio) {
        auto& m = Lista();
        const int quanti = static_cast<int>(nuovi_.size());
        std::unordered_map<std::int16_t, std::unordered_set<std::int16_t>> membri;
        for (const auto& v : voci_) {
            int indice = v.canale.indice;
            if (v.canale.nuovo)
                indice += inizio;
            else if (inizio >= 0 && indice >= inizio)
                indice += quanti;
            const std::int16_t id = m.TabCanali[indice].IdCanale;
            auto& p = m.TabPreferiti[v.gruppo];
            auto [it, primo] = membri.try_emplace(v.gruppo);
            if (primo)
                for (int e = 0; e < p.NumVoci && e < static_cast<int>(p.IdCanali.size()); ++e)
                    it->second.insert(p.IdCanali[e]);
            if (!it->second.insert(id).second) continue;
            m.TabPreferiti.Scrivi(v.gruppo).AggiungiVoce(static_cast<std::int16_t>(indice), id);
        }
        RicollegaPreferiti();
    }

    const DatabaseALi& db_;
    bool conTerrestri_;
    std::array<std::int16_t, NumeriSatellite> satelliti_{};
    std::vector<std::int16_t> transponder_;
    std::vector<std::int16_t> gruppi_;
    std::vector<DatiCanale> nuovi_;
    // The new channels by service and transponder, for the journal's replacements.
    std::unordered_map<std::uint32_t, std::vector<int>> perServizio_;
    std::vector<VocePreferito> voci_;
    std::unordered_map<std::string, std::int16_t> provider_; // name in the file -> provider of the list
};

} // namespace

void CollocaDatabaseALi(const DatabaseALi& db, std::int16_t tipo) {
    Collocazione(db, tipo).Esegui();
}

bool ImportaListaALi(const std::string& percorso, std::int16_t tipo) {
    AzzeraContatoriImportazione(true);
    std::vector<std::uint8_t> dati;
    ImpostazioniALi impostazioni;
    if (EntroConfine([&] {
            impostazioni = LeggiImpostazioniALi(tipo);
            dati = LeggiFileIntero(percorso);
        }) != EsitoConfine::Riuscito)
        return false;
    DatabaseALi db;
    try {
        db = DecodificaDatabaseALi(dati, tipo, ImmagineALi(percorso), impostazioni);
    } catch (const FileNonValido&) {
        return false;
    } catch (const ErroreRuntime&) {
        return false;
    }
    return EntroConfine([&] { ModificaIntera([&] { CollocaDatabaseALi(db, tipo); }); }) == EsitoConfine::Riuscito;
}
