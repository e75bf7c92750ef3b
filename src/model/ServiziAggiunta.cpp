#include "model/ServiziAggiunta.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "model/AiutiTesto.h"
#include "model/AvvisiDelComando.h"
#include "model/Corrispondenze.h"
#include "model/Formattatore.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/PostoVista.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

// The import under way, if any.
struct StatoImportazione {
    static inline ImportazioneInCorso* corrente = nullptr;

    // True the first time an import asks (always outside one): the full satellite table is told once.
    static bool PrimaSegnalazioneTabellaPiena() {
        if (!corrente) return true;
        if (corrente->tabellaPienaSegnalata_) return false;
        corrente->tabellaPienaSegnalata_ = true;
        return true;
    }
    static bool SlotConDati(int slot) { return corrente && corrente->slotConDati_[static_cast<std::size_t>(slot)]; }
    static void SegnaSlotConDati(int slot) {
        if (corrente) corrente->slotConDati_[static_cast<std::size_t>(slot)] = true;
    }
    // Outside an import a refused satellite is told at once.
    static void SegnaFuoriCerchio(const DatiSatellite& sat) {
        if (corrente)
            corrente->fuoriCerchio_.emplace(sat.Nome, sat.Gradi);
        else
            AvvisaFuoriCerchio(1);
    }
    static void AvvisaFuoriCerchio(std::size_t quanti) {
        AvvisaNelComando(Cp1252AUtf8(TestoSatellitiFuoriCerchio(static_cast<int>(quanti))));
    }

    // The first channel on transponder tp with this SID, or -1. An import asks once per incoming channel, so it asks
    // an index (IndiciImportazione.h); outside an import a call stands alone and scans.
    static int PrimoCanale(std::int16_t tp, std::int16_t sid) {
        const auto& tab = Lista().TabCanali;
        if (!corrente) {
            for (std::size_t j = 0; j < tab.size(); ++j)
                if (tab[j].IndiceTransponder == tp && tab[j].SID == sid) return static_cast<int>(j);
            return -1;
        }
        const auto& indice = Indici().canali.Aggiornato();
        const auto trovato = indice.find(IndiciImportazione::ChiaveCanale(tp, sid));
        return trovato == indice.end() ? -1 : trovato->second.Prima();
    }

    // TransponderUguale on tp's own slot. Within an import, where it is asked once per incoming transponder, the
    // same answer comes from an index keyed by satellite, polarisation and frequency.
    static int PrimoTransponder(const DatiTransponder& tp) {
        if (!corrente) return TransponderUguale(tp, tp.IndiceSatellite);
        const auto& indice = Indici().transponder.Aggiornato();
        auto primo = [&](int frequenza) {
            const auto trovato = indice.find(IndiciImportazione::ChiaveTransponder(tp, frequenza));
            return trovato == indice.end() ? -1 : trovato->second.Prima();
        };
        if (int i = primo(tp.Frequenza); i >= 0) return i;
        int migliore = -1;
        for (int f = tp.Frequenza - 2; f <= tp.Frequenza + 2; ++f) {
            const int i = f >= std::numeric_limits<std::int16_t>::min() && f <= std::numeric_limits<std::int16_t>::max()
                              ? primo(f)
                              : -1;
            if (i >= 0 && (migliore < 0 || i < migliore)) migliore = i;
        }
        return migliore;
    }

    // The first provider of each name within an import; nullptr outside one.
    static const IndiceTabella<DatiProvider, std::string, PrimaRiga>::Mappa* Provider() {
        return corrente ? &Indici().provider.Aggiornato() : nullptr;
    }

private:
    // Within an import, whose own span is alive.
    static IndiciImportazione& Indici() { return *IndiciCondivisi::Attuali(); }
};

namespace {

// Shown in a message where a record has no satellite or transponder to name.
const char* const Mancante = "?";

// Group and provider names match regardless of letter case and trailing blanks.
bool StessaChiaveNome(const std::string& a, const std::string& b) {
    auto senzaBlank = [](const std::string& nome) {
        const auto fine = nome.find_last_not_of(' ');
        return std::string_view(nome).substr(0, fine == std::string::npos ? 0 : fine + 1);
    };
    return UgualiMaiuscolo(senzaBlank(a), senzaBlank(b));
}

void ScriviSatellite(int slot, const DatiSatellite& sat, const DatiLNB& lnb) {
    auto& s = Lista().TabSatelliti[slot];
    s.LenNome = sat.LenNome;
    s.Nome = sat.Nome;
    s.Gradi = sat.Gradi;
    s.DiSEqCID = sat.DiSEqCID;
    s.SkewControlV = sat.SkewControlV;
    s.SkewControlH = sat.SkewControlH;
    Lista().TabLNB[slot] = lnb;
}

// The first slot without name and position that no satellite holding data took during the import, or -1.
int SlotLibero() {
    const auto& tab = Lista().TabSatelliti;
    for (int n = 0; n < NumSlotSatelliti; ++n)
        if (tab[n].LenNome == 0 && tab[n].Gradi == 0 && !StatoImportazione::SlotConDati(n)) return n;
    return -1;
}

// An LNB record as an empty slot holds it, or all zeros as the files keep an unused one.
bool LNBVuoto(const DatiLNB& lnb) {
    return lnb == DatiLNB{} || lnb == DatiLNB{0, 0, 0, 0, 0, 0};
}

void SegnalaTabellaSatellitiPiena() {
    if (!StatoImportazione::PrimaSegnalazioneTabellaPiena()) return;
    AvvisaNelComando(Cp1252AUtf8(TestiMsg[43]) + " (" + std::to_string(NumSlotSatelliti) + ")");
}

std::string NomeSatellite(int sat) {
    if (sat >= 0 && sat < NumSlotSatelliti) return Lista().TabSatelliti[sat].Nome;
    return Mancante;
}

void Avvisa(const std::string& testo1252) {
    AvvisaNelComando(Cp1252AUtf8(testo1252));
}

// The merging step shared by both transponder services.
std::int16_t TransponderInUnione(DatiTransponder& tp) {
    auto& m = Lista();
    if (!m.ModalitaUnione) return -1;
    // The equal-transponder search: the exact frequency first, then within 2 MHz either way; same satellite index
    // and polarisation in both passes.
    int i = StatoImportazione::PrimoTransponder(tp);
    if (i < 0) return -1;
    if (AggiornaTp) {
        tp.IdTransponder = m.TabTransponder[i].IdTransponder;
        tp.IdSatellite = m.TabTransponder[i].IdSatellite;
        m.TabTransponder.Scrivi(i) = tp;
        ServiziVista().AggiornaRigaTransponder(static_cast<std::int16_t>(i));
    }
    AggiungiAlPosto(Vista::Transponder, i + 1);
    return static_cast<std::int16_t>(i);
}

void VerificaIndice(int indice, std::size_t dimensione) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= dimensione) throw ErroreRuntime::IndiceFuoriIntervallo();
}

void CollegaProvider(DatiCanale& ch) {
    const auto& m = Lista();
    if (ch.IndiceProvider == -1) {
        ch.IdProvider = -1;
        return;
    }
    VerificaIndice(ch.IndiceProvider, m.TabProvider.size());
    ch.IdProvider = m.TabProvider[ch.IndiceProvider].IdProvider;
}

void CollegaATransponder(DatiCanale& ch, std::int16_t tp) {
    VerificaIndice(tp, Lista().TabTransponder.size());
    ch.IndiceTransponder = tp;
    ch.IdTransponder = Lista().TabTransponder[tp].IdTransponder;
    CollegaProvider(ch);
}

// An incoming duplicate keeps the existing channel's key, and its ECM PIDs and provider where it has none.
void AggiornaDaDoppio(DatiCanale& ch, const DatiCanale& esistente) {
    if (ch.VEcm == -1 && esistente.VEcm != -1) ch.VEcm = esistente.VEcm;
    if (ch.AEcm == -1 && esistente.AEcm != -1) ch.AEcm = esistente.AEcm;
    ch.IdCanale = esistente.IdCanale;
    if (ch.IndiceProvider == -1 && esistente.IndiceProvider != -1) {
        ch.IndiceProvider = esistente.IndiceProvider;
        ch.IdProvider = esistente.IdProvider;
    }
}

// The duplicate-channel step shared by both channel services.
std::int16_t CanaleDoppio(DatiCanale& ch, std::int16_t tp, std::int16_t sat) {
    auto& m = Lista();
    if (!ControllaCanaliDoppi) return -1;
    if (m.TabTransponder[tp].IndiceSatellite != sat) return -1;
    const int j = StatoImportazione::PrimoCanale(tp, ch.SID);
    if (j < 0) return -1;
    const auto& c = m.TabCanali[static_cast<std::size_t>(j)];
    ch.IdTransponder = c.IdTransponder;
    if (AggiornaCh) {
        AggiornaDaDoppio(ch, c);
        m.TabCanali.Scrivi(static_cast<std::size_t>(j)) = ch;
        ServiziVista().AggiornaRigaCanale(static_cast<std::int16_t>(j));
    }
    AggiungiAlPosto(Vista::Canali, j + 1);
    return static_cast<std::int16_t>(j);
}

} // namespace

bool SatelliteConDati(const DatiSatellite& sat, const DatiLNB& lnb, bool conTransponder) {
    return !sat.Nome.empty() || sat.Gradi != 0 || !LNBVuoto(lnb) || conTransponder;
}

ImportazioneInCorso::ImportazioneInCorso() : precedente_(StatoImportazione::corrente) {
    StatoImportazione::corrente = this;
}

// The outermost import tells of the satellites refused; one that ends with an error put the list back and was
// reported as such.
ImportazioneInCorso::~ImportazioneInCorso() {
    StatoImportazione::corrente = precedente_;
    if (fuoriCerchio_.empty() || std::uncaught_exceptions() > 0) return;
    if (precedente_) {
        precedente_->fuoriCerchio_.merge(fuoriCerchio_);
        return;
    }
    try {
        StatoImportazione::AvvisaFuoriCerchio(fuoriCerchio_.size());
    } catch (...) {
        // A message that cannot be shown must not end the program from a destructor.
    }
}

std::string TestoSatellitiFuoriCerchio(int quanti) {
    return "Satelliti con posizione non valida ignorati durante l'importazione, con i loro transponder e canali: " +
           std::to_string(quanti) + "!";
}

std::int16_t TrovaOAggiungiSatellite(DatiSatellite& sat, DatiLNB& lnb, bool conTransponder) {
    // A position no list format can hold and no view can show: the satellite stays out, with what hangs on it.
    if (!PosizioneNelCerchio(sat.Gradi)) {
        StatoImportazione::SegnaFuoriCerchio(sat);
        return -1;
    }
    const bool conDati = SatelliteConDati(sat, lnb, conTransponder);
    int slot = Lista().ModalitaUnione ? SlotSatelliteUguale(sat) : -1;
    // An unused slot of the file (no name, position, LNB or transponder) has nothing to update a slot with: one that
    // is unnamed at 0.0 finds the list's unnamed slot, whose antenna must not go back to the defaults.
    bool scrivi = slot >= 0 && AggiornaSat && conDati;
    if (slot < 0) {
        slot = SlotLibero();
        scrivi = slot >= 0;
    }
    if (slot < 0) slot = SlotVicino(sat.Gradi);
    // No place: linking the satellite to some unrelated slot would move its transponders and channels there.
    if (slot < 0) {
        if (conDati) SegnalaTabellaSatellitiPiena();
        return -1;
    }
    if (conDati) StatoImportazione::SegnaSlotConDati(slot);
    if (scrivi) {
        ScriviSatellite(slot, sat, lnb);
        ServiziVista().AggiornaRigaSatellite(static_cast<std::int16_t>(slot));
    }
    AggiungiAlPosto(Vista::Satelliti, slot + 1);
    return static_cast<std::int16_t>(slot);
}

std::int16_t TrovaTransponderDoppio(DatiTransponder& tp, std::int16_t& sat) {
    const auto& m = Lista();
    if (tp.Terrestre()) {
        tp.IdSatellite = -1;
        sat = SatelliteTerrestre;
    } else if (sat != -1) {
        VerificaIndice(sat, NumSlotSatelliti);
        tp.IndiceSatellite = static_cast<Byte>(sat);
        tp.IdSatellite = m.TabSatelliti[sat].IdSatellite;
    }
    if (sat == -1) {
        Avvisa(sPrintF(TestiMsg[12], {std::to_string(tp.Frequenza), NomeSatellite(sat)}));
        return -1;
    }
    return TransponderInUnione(tp);
}

namespace {
EsitoCollegamento Esito(std::int16_t trovato) {
    return trovato < 0 ? EsitoCollegamento::Nuovo() : EsitoCollegamento::Esistente(trovato);
}
} // namespace

EsitoCollegamento CollegaTransponderCompleto(DatiTransponder& tp, DatiSatellite& sat, DatiLNB& lnb) {
    if (tp.Terrestre()) {
        tp.IdSatellite = -1;
    } else {
        std::int16_t slot = TrovaOAggiungiSatellite(sat, lnb, true);
        if (slot < 0) return EsitoCollegamento::Escluso();
        tp.IndiceSatellite = static_cast<Byte>(slot);
        tp.IdSatellite = Lista().TabSatelliti[slot].IdSatellite;
    }
    return Esito(TransponderInUnione(tp));
}

std::int16_t TrovaCanaleDoppio(DatiCanale& ch, std::int16_t tp, std::int16_t& sat) {
    const auto& m = Lista();
    if (tp != -1) {
        CollegaATransponder(ch, tp);
        if (m.TabTransponder[tp].Terrestre()) sat = SatelliteTerrestre;
    }
    if (tp == -1 || sat == -1) {
        std::string frequenza = tp == -1 ? std::string(Mancante) : std::to_string(m.TabTransponder[tp].Frequenza);
        Avvisa(sPrintF(TestiMsg[14], {ch.Nome, frequenza, NomeSatellite(sat)}));
        return -1;
    }
    return CanaleDoppio(ch, tp, sat);
}

std::int16_t AggiungiTransponderNuovo(DatiTransponder& tp) {
    auto& m = Lista();
    // Checked before the key is taken, so that a full table changes nothing.
    if (m.TabTransponder.size() >= static_cast<std::size_t>(MaxRecord16)) throw ErroreRuntime::Overflow();
    tp.IdTransponder = m.NuovoIdTransponder();
    // The table puts its row at the end of the view.
    return m.AggiungiTransponder(tp);
}

EsitoCollegamento CollegaCanaleCompleto(DatiCanale& ch, DatiTransponder& tp, DatiSatellite& sat, DatiLNB& lnb) {
    std::int16_t indiceSat =
        tp.Terrestre() ? std::int16_t{SatelliteTerrestre} : TrovaOAggiungiSatellite(sat, lnb, true);
    if (indiceSat < 0) return EsitoCollegamento::Escluso();
    std::int16_t indiceTp = TrovaTransponderDoppio(tp, indiceSat);
    if (indiceTp == -1) indiceTp = AggiungiTransponderNuovo(tp);
    CollegaATransponder(ch, indiceTp);
    return Esito(CanaleDoppio(ch, indiceTp, indiceSat));
}

// The name-length byte holds at most 255 characters: a longer name is cut rather than refused, and matched as cut
// so that merging the same list again finds what the first merge added.
static std::string NomeRegistrabile(const std::string& nome) {
    return nome.substr(0, 255);
}

std::int16_t TrovaOAggiungiPreferito(const std::string& nomeIntero) {
    auto& m = Lista();
    const std::string nome = NomeRegistrabile(nomeIntero);
    if (m.ModalitaUnione) {
        for (std::size_t i = 0; i < m.TabPreferiti.size(); ++i)
            if (StessaChiaveNome(m.TabPreferiti[i].Nome, nome)) return static_cast<std::int16_t>(i);
    }
    DatiPreferito p;
    ImpostaNome(p, nome);
    return m.AggiungiPreferito(p);
}

std::int16_t TrovaOAggiungiProvider(const std::string& nomeIntero) {
    auto& m = Lista();
    if (nomeIntero.empty()) return -1;
    const std::string nome = NomeRegistrabile(nomeIntero);
    if (m.ModalitaUnione) {
        if (const auto* indice = StatoImportazione::Provider()) {
            const auto trovato = indice->find(IndiciImportazione::ChiaveProvider(nome));
            if (trovato != indice->end()) return trovato->second.Prima();
        } else {
            for (std::size_t i = 0; i < m.TabProvider.size(); ++i)
                if (StessaChiaveNome(m.TabProvider[i].Nome, nome)) return static_cast<std::int16_t>(i);
        }
    }
    if (m.TabProvider.size() >= static_cast<std::size_t>(MaxRecord16)) throw ErroreRuntime::Overflow();
    DatiProvider p;
    ImpostaNome(p, nome);
    p.IdProvider = m.NuovoIdProvider();
    return m.AggiungiProvider(p);
}
