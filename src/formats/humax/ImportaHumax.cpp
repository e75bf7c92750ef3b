#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "formatcore/CampiImportati.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formatcore/NumeriTesto.h"
#include "formats/humax/FileHumax.h"
#include "formats/humax/ListaHumax.h"
#include "formats/humax/SatellitiHumax.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "platform/file/FileBinario.h"

namespace {

// The twenty groups: the four favourite lists, then the sixteen genres by genre code.
constexpr int NumGruppiHumax = 20;
const char* const NomiGruppi[NumGruppiHumax] = {
    "A",     "B",   "C",         "D",       "Etc",      "Movie", "News",   "Show",   "Sports", "Children",
    "Music", "Art", "Education", "Leisure", "Shopping", "Adult", "User A", "User B", "User C", "User D"};
constexpr int PrimoGruppoGenere = 4;
constexpr int NumGeneri = 16;

// A record left out: it referred to nothing that was read (counted for the message), or hangs on a satellite that
// found no slot (which the add service reported).
constexpr int Saltato = -1;
constexpr int SenzaPosto = -3;

void ImpostaLNB(const AntennaHumax& a, DatiLNB& lnb) {
    lnb = DatiLNB{};
    lnb.Alimentazione = 3;
    if (a.oscillatore == "4294967295" || a.oscillatore == "10600")
        lnb.LNBType = 0x41;
    else if (a.oscillatore == "10750")
        lnb.LNBType = 0x42;
    else {
        lnb.LNBType = 0;
        // A 16-bit value like the record's others, written from 0 to 65535.
        lnb.LNBFreqL = Campo16SenzaSegno(a.oscillatore);
    }
    if (a.numero > 0 && (a.flag & 0x20)) lnb.Switch = 4;
    // The DiSEqC 1.0 port is twice the selector; 10 and 12 stand for ports 0 and 1, 8 and 14 for no switch.
    const int selettore = a.flag & 0x0E;
    if (selettore != 8 && selettore != 14) {
        lnb.Switch |= 1;
        lnb.SwitchPort = static_cast<Byte>(selettore >= 10 ? (selettore - 10) / 2 : selettore / 2);
    }
    if (a.flag & 0x40) lnb.Alimentazione |= 0x04;
    if (a.flag & 0x80) lnb.Alimentazione |= 0x08;
}

// The slot of each antenna record, -1 for one that found none (the add service reported it).
std::vector<std::int16_t> CollegaAntenne(const FileHumax& file) {
    std::vector<std::int16_t> slot;
    if (file.antenne.empty()) return slot;
    std::vector<bool> conTransponder(file.antenne.size(), false);
    for (const auto& t : file.transponder)
        if (t.antenna < conTransponder.size()) conTransponder[t.antenna] = true;
    const SatellitiHNF ini;
    for (std::size_t k = 0; k < file.antenne.size(); ++k) {
        const auto& a = file.antenne[k];
        DatiSatellite sat;
        DatiLNB lnb;
        ImpostaLNB(a, lnb);
        sat.DiSEqCID = a.numero;
        ImpostaNome(sat, NomeSatelliteHumax(a, ini));
        sat.Gradi = GradiSatelliteHumax(a, ini);
        slot.push_back(TrovaOAggiungiSatellite(sat, lnb, conTransponder[k]));
    }
    return slot;
}

DatiTransponder TransponderDi(const TransponderHumax& t) {
    DatiTransponder tp;
    tp.Frequenza = t.frequenza;
    tp.SymbolRate = t.symbolRate;
    const int fec = t.fec <= 4 ? t.fec + 1 : 0;
    tp.PolModFec = static_cast<Byte>(fec << 4 | (t.polarizzazione == 0 ? 1 : 0));
    tp.NID = t.nid;
    tp.TID = t.tid;
    tp.ONID = t.nid;
    tp.GMTError = GMTErrorAssente;
    return tp;
}

DatiCanale CanaleDi(const ServizioHumax& s, std::int16_t provider) {
    DatiCanale ch;
    ImpostaNomeOVuoto(ch, s.nome);
    ch.SID = s.sid;
    // The writer marks a channel without PMT PID as 65535, or as 32767 when its name is kept: both come back as
    // no PMT PID with the mark they stood for.
    const bool marca = (s.pmt & 0x8000) != 0;
    if ((s.pmt & 0x7FFF) == 0x7FFF) {
        ch.PMT = -1;
        if (!marca) ch.Flag |= FlagNonAggNome;
    } else {
        ch.PMT = static_cast<std::int16_t>(s.pmt & 0x7FFF);
        if (marca) ch.Flag |= FlagNonAggNome;
    }
    ch.PCR = s.pcr;
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    ch.VPid = {s.video};
    ch.NumAPid = 1;
    ch.LinguaAPid = {LinguaNessuna};
    ch.APid = {s.audio};
    if (s.tipo != 'V') ch.Flag |= FlagRadio;
    if (s.bloccato) ch.Flag |= FlagBloccato;
    if (s.salta) ch.Flag |= FlagSalta;
    if (s.codificato) ch.Flag |= FlagCodificato;
    ch.IndiceProvider = provider;
    ch.ExtraNDF = -1;
    ch.VEcm = -1;
    ch.AEcm = -1;
    ch.Volume = 100;
    return ch;
}

bool Entro(std::int64_t indice, std::size_t dimensione) {
    return indice >= 0 && static_cast<std::uint64_t>(indice) < dimensione;
}

// One import: the file's records linked in the order of the format, then the favourite entries of the channels
// once they stand in the list.
class ImportazioneHumax {
public:
    explicit ImportazioneHumax(const FileHumax& file) : file_(file), saltati_(file.saltati) {}

    std::vector<DatiCanale> Collega() {
        const auto slot = CollegaAntenne(file_);
        CollegaTransponder(slot);
        CollegaGruppi();
        for (const auto& nome : file_.provider)
            provider_.push_back(TrovaOAggiungiProvider(nome));
        return CollegaServizi();
    }

    // The channel of each service is known now: the new ones from inizio on, the others moved by the block.
    void AggiungiVoci(int inizio) {
        for (auto& c : canale_) {
            if (c == Saltato) continue;
            c = c < 0 ? inizio + (-2 - c) : c >= inizio ? c + nuovi_ : c;
        }
        for (std::size_t s = 0; s < file_.servizi.size(); ++s)
            if (file_.servizi[s].genere < NumGeneri) AggiungiVoce(PrimoGruppoGenere + file_.servizi[s].genere, s);
        for (int lista = 0; lista < NumListePreferitiHumax; ++lista)
            for (const auto& v : file_.preferiti) {
                if (v.lista != lista) continue;
                if (!Entro(v.servizio, file_.servizi.size())) {
                    ++saltati_;
                    continue;
                }
                AggiungiVoce(lista, static_cast<std::size_t>(v.servizio));
            }
    }

    int Saltati() const { return saltati_; }

private:
    void CollegaTransponder(const std::vector<std::int16_t>& slot) {
        for (const auto& t : file_.transponder) {
            if (t.antenna >= slot.size()) {
                ++saltati_;
                ts_.push_back(Saltato);
                continue;
            }
            if (slot[t.antenna] < 0) {
                ts_.push_back(SenzaPosto);
                continue;
            }
            DatiTransponder tp = TransponderDi(t);
            std::int16_t sat = slot[t.antenna];
            std::int16_t i = TrovaTransponderDoppio(tp, sat);
            if (i < 0) i = AggiungiTransponderNuovo(tp);
            ts_.push_back(i);
        }
    }

    void CollegaGruppi() {
        auto& m = Lista();
        for (int g = 0; g < NumGruppiHumax; ++g) {
            gruppi_[g] = TrovaOAggiungiPreferito(NomiGruppi[g]);
            SegnaGruppoFisso(gruppi_[g]);
            ++m.NumPreferitiImportati;
        }
    }

    // canale_ gets, per service, the index of an equal channel already in the list, -2 - k for the k-th new
    // channel, or Saltato for a service left out.
    std::vector<DatiCanale> CollegaServizi() {
        std::vector<DatiCanale> nuovi;
        for (const auto& s : file_.servizi) {
            if (!Entro(s.ts, ts_.size()) || ts_[s.ts] < 0) {
                if (!Entro(s.ts, ts_.size()) || ts_[s.ts] == Saltato) ++saltati_;
                canale_.push_back(Saltato);
                continue;
            }
            std::int16_t provider = -1;
            if (Entro(s.provider, provider_.size()))
                provider = provider_[s.provider];
            else
                ++saltati_;
            DatiCanale ch = CanaleDi(s, provider);
            const std::int16_t tp = ts_[s.ts];
            std::int16_t sat = Lista().TabTransponder[tp].IndiceSatellite;
            const std::int16_t j = TrovaCanaleDoppio(ch, tp, sat);
            if (j >= 0) {
                canale_.push_back(j);
                continue;
            }
            canale_.push_back(-2 - static_cast<int>(nuovi.size()));
            nuovi.push_back(std::move(ch));
        }
        nuovi_ = static_cast<int>(nuovi.size());
        return nuovi;
    }

    // A channel joins a group once; membership goes by key, since the groups' indexes are relinked only at the
    // end.
    void AggiungiVoce(int gruppo, std::size_t servizio) {
        const int c = canale_[servizio];
        const std::int16_t g = gruppi_[gruppo];
        if (c == Saltato) return;
        auto& m = Lista();
        auto [it, primo] = membri_.try_emplace(g);
        if (primo) {
            const auto& p = m.TabPreferiti[g];
            const auto voci = std::min<std::size_t>(static_cast<std::size_t>(p.NumVoci), p.IdCanali.size());
            it->second.insert(p.IdCanali.begin(), p.IdCanali.begin() + static_cast<std::ptrdiff_t>(voci));
        }
        const std::int16_t id = m.TabCanali[c].IdCanale;
        if (!it->second.insert(id).second) return;
        m.TabPreferiti.Scrivi(g).AggiungiVoce(static_cast<std::int16_t>(c), id);
    }

    const FileHumax& file_;
    int saltati_;
    std::vector<std::int16_t> ts_;
    std::array<std::int16_t, NumGruppiHumax> gruppi_{};
    std::vector<std::int16_t> provider_;
    std::vector<int> canale_;
    int nuovi_ = 0;
    std::unordered_map<std::int16_t, std::unordered_set<std::int16_t>> membri_;
};

} // namespace

bool ImportaListaHumax(const std::string& path) {
    FileHumax file;
    if (!RiuscitoEntroConfine([&] {
            file = DecodificaHumax(LeggiFileIntero(path));
            return true;
        }))
        return false;
    ImportazioneHumax importazione(file);
    const bool riuscito = ImportaCollegando(
        true, [&] { return importazione.Collega(); }, [&](int inizio) { importazione.AggiungiVoci(inizio); });
    if (riuscito) AvvisaRecordSaltati(importazione.Saltati());
    return riuscito;
}
