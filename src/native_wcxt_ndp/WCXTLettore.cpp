#include "native_wcxt_ndp/WCXTLettore.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/WCXTImmagine.h"
#include "platform/FileBinario.h"

const char* const GruppiPreferitiWCXT[16] = {
    "Fav.Sports", "Fav.Movies", "Fav.Music",  "Fav.Drama",  "Fav.News",   "Fav.Child",  "Fav.Radio",  "Fav.User-1",
    "Fav.User-2", "Fav.User-3", "Fav.User-4", "Fav.User-5", "Fav.User-6", "Fav.User-7", "Fav.User-8", "Fav.User-9",
};

namespace {

class Inserimento {
public:
    explicit Inserimento(const ImmagineWCXT& img) : img_(img) {}
    void Esegui();
    std::int16_t NuoviCanali() const { return static_cast<std::int16_t>(nuovi_.size()); }

private:
    void Satelliti();
    void Transponder();
    void Gruppi();
    void Canali(const std::vector<CanaleWCXT>& sezione);
    void Preferiti(std::uint16_t maschera, std::int16_t posizione, std::int16_t idCanale);
    void InserisciNuovi();
    void AggiornaViste();

    const ImmagineWCXT& img_;
    std::vector<std::int16_t> mappaSat_, mappaTp_;
    std::array<std::int16_t, 16> gruppi_{};
    // Per group, the channel keys it already holds: a channel enters a group once.
    std::unordered_map<std::int16_t, std::vector<bool>> chiaviGruppo_;
    std::vector<DatiCanale> nuovi_;
    std::int16_t dove_ = 0;
};

void Inserimento::Esegui() {
    ImportazioneInCorso importazione;
    auto& m = Lista();
    if (!m.ListaAperta) m.ModalitaUnione = false;
    m.CanaleCorrente = std::clamp<std::int16_t>(m.CanaleCorrente, 0, m.NumCanali());
    // New channels go in before the current channel, or after it when it is the last.
    dove_ = m.CanaleCorrente;
    if (m.NumCanali() > 0 && m.CanaleCorrente == m.NumCanali() - 1) dove_ = m.NumCanali();
    Satelliti();
    Transponder();
    Gruppi();
    Canali(img_.tv);
    Canali(img_.radio);
    InserisciNuovi();
    AggiornaViste();
}

void Inserimento::Satelliti() {
    std::vector<bool> conTransponder(img_.satelliti.size(), false);
    for (const auto& t : img_.transponderLetti)
        conTransponder[t.satellite] = true;
    for (std::size_t i = 0; i < img_.satelliti.size(); ++i) {
        const auto& s = img_.satelliti[i];
        if (s.terrestre) {
            mappaSat_.push_back(SatelliteTerrestre);
            continue;
        }
        DatiSatellite sat = s.sat;
        DatiLNB lnb = s.lnb;
        mappaSat_.push_back(TrovaOAggiungiSatellite(sat, lnb, conTransponder[i]));
    }
}

void Inserimento::Transponder() {
    auto& m = Lista();
    for (std::size_t i = 0; i < img_.transponder.size(); ++i) {
        DatiTransponder tp = img_.transponder[i];
        std::int16_t sat = mappaSat_[img_.transponderLetti[i].satellite];
        // A satellite without a slot (already reported) takes its transponders out with it.
        if (sat < 0) {
            mappaTp_.push_back(-1);
            continue;
        }
        std::int16_t r = TrovaTransponderDoppio(tp, sat);
        if (r == -1) {
            r = AggiungiTransponderNuovo(tp);
            ++m.NumTransponderImportati;
        }
        mappaTp_.push_back(r);
    }
}

void Inserimento::Gruppi() {
    for (int g = 0; g < 16; ++g) {
        gruppi_[g] = TrovaOAggiungiPreferito(GruppiPreferitiWCXT[g]);
        if (gruppi_[g] != -1) ++Lista().NumPreferitiImportati;
    }
}

void Inserimento::Canali(const std::vector<CanaleWCXT>& sezione) {
    auto& m = Lista();
    for (const auto& rec : sezione) {
        DatiCanale ch = rec.ch;
        std::int16_t tp = mappaTp_[rec.transponder];
        if (tp < 0) continue;
        std::int16_t sat = mappaSat_[img_.transponderLetti[rec.transponder].satellite];
        std::int16_t r = TrovaCanaleDoppio(ch, tp, sat);
        std::int16_t posizione, id;
        if (r == -1) {
            // The merge stops at the model's limit; ModificaIntera then puts the list back as it was.
            if (m.TabCanali.size() + nuovi_.size() >= static_cast<std::size_t>(MaxRecord16))
                throw ErroreRuntime::Overflow();
            ch.IdCanale = m.NuovoIdCanale();
            posizione = static_cast<std::int16_t>(dove_ + nuovi_.size());
            id = ch.IdCanale;
            nuovi_.push_back(std::move(ch));
        } else {
            posizione = r;
            id = m.TabCanali[r].IdCanale;
        }
        Preferiti(rec.gruppi, posizione, id);
    }
}

void Inserimento::Preferiti(std::uint16_t maschera, std::int16_t posizione, std::int16_t idCanale) {
    auto& tab = Lista().TabPreferiti;
    for (int g = 0; g < 16; ++g) {
        if (!(maschera & (1u << g)) || gruppi_[g] < 0) continue;
        auto& gruppo = tab[gruppi_[g]];
        auto [it, primo] = chiaviGruppo_.try_emplace(gruppi_[g]);
        auto& chiavi = it->second;
        if (primo) {
            chiavi.assign(65536, false);
            for (int e = 0; e < gruppo.NumVoci && e < static_cast<int>(gruppo.IdCanali.size()); ++e)
                chiavi[static_cast<std::uint16_t>(gruppo.IdCanali[e])] = true;
        }
        if (chiavi[static_cast<std::uint16_t>(idCanale)]) continue;
        if (gruppo.NumVoci == MaxRecord16) throw ErroreRuntime::Overflow();
        chiavi[static_cast<std::uint16_t>(idCanale)] = true;
        gruppo.IndiciCanali.resize(gruppo.NumVoci);
        gruppo.IdCanali.resize(gruppo.NumVoci);
        gruppo.IndiciCanali.push_back(posizione);
        gruppo.IdCanali.push_back(idCanale);
        ++gruppo.NumVoci;
    }
}

void Inserimento::InserisciNuovi() {
    if (nuovi_.empty()) return;
    auto& m = Lista();
    auto& v = ServiziVista();
    if (dove_ != m.CanaleCorrente) {
        m.CanaleCorrente = dove_;
        if (int corrente = v.ElementoCorrente(Vista::Canali); corrente > 0)
            v.SelezionaRiga(Vista::Canali, corrente, false);
    }
    m.TabCanali.insert(m.TabCanali.begin() + dove_, nuovi_.begin(), nuovi_.end());
    for (std::size_t j = 0; j < nuovi_.size(); ++j)
        v.AggiungiRiga(Vista::Canali);
    for (std::size_t j = 0; j < nuovi_.size(); ++j)
        v.SelezionaRiga(Vista::Canali, dove_ + static_cast<int>(j) + 1, true);
    RicollegaPreferiti();
    for (std::int16_t i = dove_; i < m.NumCanali(); ++i)
        v.AggiornaRigaCanale(i);
}

void Inserimento::AggiornaViste() {
    auto& v = ServiziVista();
    v.AggiornaInfo();
    v.RiempiListaSatelliti();
    for (std::int16_t t = 0; t < Lista().NumTransponder(); ++t)
        v.AggiornaRigaTransponder(t);
    v.RiempiListaPreferiti();
}

bool Leggi(const std::string& path, const LayoutWCXT& l) {
    ImmagineWCXT img;
    if (DecodificaImmagineWCXT(LeggiFileIntero(path), l, img) != EsitoImmagineWCXT::Letta) return false;

    // A merge that would carry the list past 32767 channels or transponders, 255 groups or its key counters
    // raises the overflow error where it would happen; the list is then put back whole. Records that find their
    // equal in the list count against no limit.
    ModificaIntera([&] {
        std::int16_t prima = Lista().NumSatellitiImportati;
        Inserimento ins(img);
        ins.Esegui();
        ListaModificata();
        auto& m = Lista();
        m.NumCanaliImportati = ins.NuoviCanali();
        m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - prima);
    });
    return true;
}

} // namespace

bool LeggiListaWCXT(const std::string& path, const LayoutWCXT& l) {
    auto& m = Lista();
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    m.NumPreferitiImportati = 0;
    m.NumSatellitiImportati = ContaSatelliti();
    try {
        return Leggi(path, l);
    } catch (const std::exception& e) {
        MostraErroreRuntime(ComeErroreRuntime(e));
    }
    return false;
}
