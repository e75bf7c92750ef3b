#include "formats/kos/PaginaKoS.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RecordKoS.h"
#include "formats/kos/RigaCanaleKoS.h"
#include "formats/kos/RigaFrequenzaKoS.h"
#include "formats/kos/RigheHtml.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"

namespace {

// Titles of the site's own pages, which name no satellite.
const char* const TitoliDaSaltare[] = {"<title> - frequencies - kingofsat</title>",
                                       "<title> - tv - frequencies - kingofsat</title>",
                                       "<title> - radio stations - frequencies - kingofsat</title>"};

bool Contiene(const std::string& s, const std::string& t) {
    return s.find(t) != std::string::npos;
}

bool Vuota(const std::string& riga) {
    return std::all_of(riga.begin(), riga.end(), [](char c) { return c == ' '; });
}

// "<title>Astra 1KR (19.2°E) - …": the name before the "(" (less the character in front of it) and the position
// after it. Nothing when the title has no "(" after a name.
std::optional<DatiSatellite> SatelliteDelTitolo(const std::string& riga) {
    const std::size_t p = MinuscoloTesto(riga).find("<title>") + 7;
    const std::size_t q = riga.find('(', p);
    if (q == std::string::npos || q == p) return std::nullopt;
    auto sat = SatelliteKoS();
    ImpostaNome(sat, DecodificaHTML(riga.substr(p, q - 1 - p)));
    std::string cifre;
    for (std::size_t i = q + 1; i < riga.size(); ++i) {
        const char c = riga[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',')) break;
        cifre += c == ',' ? '.' : c;
    }
    sat.Gradi = GradiPagina(cifre);
    const std::size_t chiusa = riga.find(')', q);
    if (chiusa != std::string::npos && riga[chiusa - 1] == 'W') sat.Gradi = GradiOvest(sat.Gradi);
    return sat;
}

struct CanaleInAttesa {
    DatiCanale ch;
    std::string gruppo;
};

enum class EsitoTitolo { Satellite, NessunSatellite, NonTrovata };

// One pass over the page: the satellite, then every frequency table with its transponder row and channel rows.
// Satellites, transponders and providers are placed as they come; the new channels wait for the end.
class LettorePagina {
public:
    LettorePagina(std::string testo, TipoPaginaKoS tipo) : pagina_(std::move(testo)), tipo_(tipo) {
        const std::string colore = MinuscoloTesto(KoSTableColor);
        p1_ = "class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"" + colore + "\">";
        p2_ = "class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"#f5f1e5\">";
    }

    // False for a page that says it was not found.
    bool Leggi();
    const std::vector<CanaleInAttesa>& InAttesa() const { return inAttesa_; }
    // Rows whose values do not fit, left out; and whether any row of the page was taken.
    int Saltate() const { return saltate_; }
    bool LettoQualcosa() const { return letto_; }

private:
    std::string Riga() { return pagina_.LeggiRigaHtml(); }
    bool InizioTabella(const std::string& riga) const { return InizioTabellaBasso(MinuscoloTesto(riga)); }
    bool InizioTabellaBasso(const std::string& basso) const { return Contiene(basso, p1_) || Contiene(basso, p2_); }
    static bool RigaConCanale(const std::string& riga) {
        const std::string basso = MinuscoloTesto(riga);
        return std::any_of(std::begin(ClassiCanale), std::end(ClassiCanale),
                           [&](const char* classe) { return Contiene(basso, classe); });
    }
    bool FineCanali(const std::string& riga) const {
        const std::string basso = MinuscoloTesto(riga);
        return InizioTabellaBasso(basso) || Vuota(riga) || basso.starts_with("</div>");
    }

    EsitoTitolo Titolo();
    std::string Tabella();
    bool TransponderDellaRiga(const std::string& riga1, const std::string& riga2, const std::string& rigaFrequenza);
    void CollegaTransponder(DatiTransponder& tp, std::optional<DatiSatellite>& sat);
    std::string Canali();
    void Canale(const RigheCanale& righe);
    std::string Prossima();
    // Runs the conversion of one row; a row whose values do not fit is counted and left out, without a message of
    // its own: the page reports them all at its end.
    template <class F> bool Converti(F&& converti) {
        try {
            converti();
            return true;
        } catch (const ErroreRuntime&) {
            ++saltate_;
            return false;
        }
    }

    static constexpr const char* ClassiCanale[] = {"class=\"v\"", "class=\"r\"", "class=\"feed\"", "class=\"d\""};

    PaginaHtml pagina_;
    TipoPaginaKoS tipo_;
    std::string p1_, p2_;
    std::int16_t satIdx_ = 0;
    std::int16_t tpIdx_ = -1;
    std::vector<CanaleInAttesa> inAttesa_;
    int saltate_ = 0;
    bool letto_ = false;
};

EsitoTitolo LettorePagina::Titolo() {
    std::string riga;
    for (;;) {
        if (pagina_.Finita()) return EsitoTitolo::NessunSatellite;
        riga = Riga();
        const std::string basso = MinuscoloTesto(riga);
        if (Contiene(basso, "<title>") && std::none_of(std::begin(TitoliDaSaltare), std::end(TitoliDaSaltare),
                                                       [&](const char* t) { return Contiene(basso, t); }))
            break;
    }
    if (Contiene(MinuscoloTesto(riga), "not found")) return EsitoTitolo::NonTrovata;
    std::optional<DatiSatellite> sat;
    // A title whose name or position does not fit is left out; the page then has no satellite to read into.
    if (!Converti([&] { sat = SatelliteDelTitolo(riga); }) || !sat) return EsitoTitolo::NessunSatellite;
    auto lnb = LNBKoS();
    satIdx_ = TrovaOAggiungiSatellite(*sat, lnb);
    return satIdx_ < 0 ? EsitoTitolo::NessunSatellite : EsitoTitolo::Satellite;
}

// A frequency table: the transponder row and the channel rows under it. Returns the line the table search goes
// on with.
std::string LettorePagina::Tabella() {
    const std::string riga1 = Riga();
    const std::string riga2 = Riga();
    const std::string rigaFrequenza = Riga();
    // A row left out takes its channel rows with it: the table search passes over them.
    if (!TransponderDellaRiga(riga1, riga2, rigaFrequenza)) return Riga();
    return Canali();
}

bool LettorePagina::TransponderDellaRiga(const std::string& riga1, const std::string& riga2,
                                         const std::string& rigaFrequenza) {
    std::optional<DatiTransponder> tp;
    std::optional<DatiSatellite> sat;
    const bool convertita = Converti([&] {
        tp = LeggiRigaFrequenza(rigaFrequenza);
        if (tp && tipo_ == TipoPaginaKoS::Bouquet) sat = SatelliteDelBouquet(riga1, riga2);
    });
    if (!convertita || !tp || (tipo_ == TipoPaginaKoS::Bouquet && !sat)) return false;
    CollegaTransponder(*tp, sat);
    if (tpIdx_ >= 0) letto_ = true;
    return tpIdx_ >= 0;
}

void LettorePagina::CollegaTransponder(DatiTransponder& tp, std::optional<DatiSatellite>& sat) {
    if (tipo_ == TipoPaginaKoS::Bouquet) {
        auto lnb = LNBKoS();
        tpIdx_ = CollegaTransponderCompleto(tp, *sat, lnb);
        if (tpIdx_ == NonInserito) return; // no slot for its satellite: reported once by the add service
    } else {
        tp.IndiceSatellite = static_cast<Byte>(satIdx_);
        std::int16_t slot = satIdx_;
        tpIdx_ = TrovaTransponderDoppio(tp, slot);
    }
    if (tpIdx_ == -1) {
        tpIdx_ = AggiungiTransponderNuovo(tp);
        ++Lista().NumTransponderImportati;
    }
}

std::string LettorePagina::Canali() {
    std::string riga;
    do
        riga = Riga();
    while (!RigaConCanale(riga) && !pagina_.Finita());
    if (!FineCanali(riga)) riga = Riga();
    while (!FineCanali(riga) && !pagina_.Finita()) {
        Canale(LeggiRigheCanale(riga, [this] { return Riga(); }));
        riga = Prossima();
    }
    return riga;
}

void LettorePagina::Canale(const RigheCanale& righe) {
    auto& m = Lista();
    const bool dvbs2 = m.TabTransponder[static_cast<std::size_t>(tpIdx_)].DVBS2();
    std::optional<CanaleLettoKoS> letto;
    // A row whose values do not fit is left out whole; its lines are read all the same.
    if (!Converti([&] { letto = ConvertiCanale(righe, dvbs2); })) return;
    DatiCanale& ch = letto->canale;
    ch.IndiceProvider = TrovaOAggiungiProvider(letto->provider);
    ch.IdProvider = ch.IndiceProvider == -1 ? std::int16_t{-1}
                                            : m.TabProvider[static_cast<std::size_t>(ch.IndiceProvider)].IdProvider;
    ch.IndiceTransponder = tpIdx_;
    std::int16_t sat = tipo_ == TipoPaginaKoS::Bouquet
                           ? std::int16_t{m.TabTransponder[static_cast<std::size_t>(tpIdx_)].IndiceSatellite}
                           : satIdx_;
    if (TrovaCanaleDoppio(ch, tpIdx_, sat) == -1) inAttesa_.push_back({ch, letto->gruppo});
}

// The next channel row: a line, and unless it starts a table, the raw line after it with the lines that continue
// it (those after a line ending in a space).
std::string LettorePagina::Prossima() {
    std::string riga = Riga();
    if (pagina_.Finita() || InizioTabella(riga)) return riga;
    riga = pagina_.RigaFisica();
    const bool tv = tipo_ == TipoPaginaKoS::Tv;
    while (!riga.empty() && riga.back() == ' ' && (!tv || riga.size() > 1) && !pagina_.Finita()) {
        const std::string seguito = pagina_.RigaFisica();
        riga.append(seguito, std::min(seguito.find_first_not_of(' '), seguito.size()));
    }
    return riga;
}

bool LettorePagina::Leggi() {
    if (tipo_ != TipoPaginaKoS::Bouquet) {
        switch (Titolo()) {
        case EsitoTitolo::NonTrovata:
            return false;
        case EsitoTitolo::NessunSatellite:
            return true; // nothing on the page has a satellite to go to
        case EsitoTitolo::Satellite:
            break;
        }
    }
    std::string riga = Riga();
    while (!pagina_.Finita())
        riga = InizioTabella(riga) ? Tabella() : Riga();
    return true;
}

void InserisciInAttesa(const std::vector<CanaleInAttesa>& inAttesa) {
    auto& m = Lista();
    std::vector<DatiCanale> nuovi;
    nuovi.reserve(inAttesa.size());
    for (const auto& c : inAttesa)
        nuovi.push_back(c.ch);
    const int inizio = InserisciBloccoCanali(nuovi);
    for (std::size_t i = 0; i < inAttesa.size(); ++i) {
        if (inAttesa[i].gruppo.empty()) continue;
        const std::int16_t g = TrovaOAggiungiPreferito(inAttesa[i].gruppo);
        if (g < 0) continue;
        auto& p = m.TabPreferiti[static_cast<std::size_t>(g)];
        if (p.NumVoci == MaxRecord16) throw ErroreRuntime::Overflow();
        p.IndiciCanali.resize(static_cast<std::size_t>(p.NumVoci));
        p.IdCanali.resize(static_cast<std::size_t>(p.NumVoci));
        const std::size_t indice = static_cast<std::size_t>(inizio) + i;
        p.IndiciCanali.push_back(static_cast<std::int16_t>(indice));
        p.IdCanali.push_back(m.TabCanali[indice].IdCanale);
        ++p.NumVoci;
    }
    RicollegaPreferiti();
    for (int i = inizio; i < m.NumCanali(); ++i)
        ServiziVista().AggiornaRigaCanale(static_cast<std::int16_t>(i));
}

void AggiornaViste() {
    auto& v = ServiziVista();
    v.AggiornaInfo();
    v.RiempiListaSatelliti();
    for (std::int16_t t = 0; t < Lista().NumTransponder(); ++t)
        v.AggiornaRigaTransponder(t);
    v.RiempiListaPreferiti();
}

} // namespace

bool ImportaPaginaKoS(const std::string& testo, TipoPaginaKoS tipo) {
    auto& m = Lista();
    ImportazioneInCorso importazione;
    const std::int16_t satellitiPrima = ContaSatelliti();
    const std::int16_t gruppiPrima = m.NumPreferiti();
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    m.NumSatellitiImportati = satellitiPrima;
    m.NumPreferitiImportati = gruppiPrima;
    bool trovata = true;
    int saltate = 0;
    // Running out of room in a table ends the page: it is taken back whole. So is a page of which every row was
    // left out: nothing of it was read.
    const auto esito = EntroConfine([&] {
        ModificaIntera([&] {
            LettorePagina lettore(testo, tipo);
            trovata = lettore.Leggi();
            saltate = lettore.Saltate();
            if (!trovata) return;
            if (saltate > 0 && !lettore.LettoQualcosa()) throw FileNonValido{};
            if (!lettore.InAttesa().empty()) InserisciInAttesa(lettore.InAttesa());
            AggiornaViste();
            ListaModificata();
            m.NumCanaliImportati = static_cast<std::int16_t>(lettore.InAttesa().size());
        });
    });
    AvvisaRecordSaltati(saltate);
    if (!trovata || esito != EsitoConfine::Riuscito) {
        m.NumCanaliImportati = m.NumTransponderImportati = m.NumSatellitiImportati = m.NumPreferitiImportati = 0;
        return false;
    }
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
    m.NumPreferitiImportati = static_cast<std::int16_t>(m.NumPreferiti() - gruppiPrima);
    return true;
}

namespace {

bool ImportaFile(const std::string& path, TipoPaginaKoS tipo) {
    std::vector<std::uint8_t> dati;
    if (EntroConfine([&] { dati = LeggiFileIntero(path); }) != EsitoConfine::Riuscito) {
        auto& m = Lista();
        m.NumCanaliImportati = m.NumTransponderImportati = m.NumSatellitiImportati = m.NumPreferitiImportati = 0;
        return false;
    }
    return ImportaPaginaKoS(std::string(dati.begin(), dati.end()), tipo);
}

} // namespace

bool ImportaListaKoSTv(const std::string& path) {
    return ImportaFile(path, TipoPaginaKoS::Tv);
}
bool ImportaListaKoSRadio(const std::string& path) {
    return ImportaFile(path, TipoPaginaKoS::Radio);
}
bool ImportaListaKoSBouquet(const std::string& path) {
    return ImportaFile(path, TipoPaginaKoS::Bouquet);
}
