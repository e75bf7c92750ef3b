#include "formats/kos/PaginaKoS.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/ImportazioneCollegata.h"
#include "formatcore/InserimentoDelComando.h"
#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RecordKoS.h"
#include "formats/kos/RigaCanaleKoS.h"
#include "formats/kos/RigaFrequenzaKoS.h"
#include "formats/kos/RigheHtml.h"
#include "formats/kos/TabellaOdiernaKoS.h"
#include "formats/kos/TestoPagina.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/file/FileBinario.h"
#include "platform/programma/ErroreRuntime.h"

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
        // Today the table has no background of its own; its row has the same colours.
        odierni_[0] = "class=\"frq\"><tr bgcolor=\"" + colore + "\">";
        odierni_[1] = "class=\"frq\"><tr bgcolor=\"#f5f1e5\">";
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
    bool InizioTabellaBasso(const std::string& basso) const {
        return Contiene(basso, p1_) || Contiene(basso, p2_) || DopoInizioOdierno(basso, 0) != std::string::npos;
    }
    // Where the first table start of today's pages at or after da ends; npos for none.
    std::size_t DopoInizioOdierno(const std::string& basso, std::size_t da) const {
        std::size_t dopo = std::string::npos;
        for (const auto& p : odierni_)
            if (const std::size_t i = basso.find(p, da); i != std::string::npos) dopo = std::min(dopo, i + p.size());
        return dopo;
    }
    static bool RigaConCanale(const std::string& riga) {
        const std::string basso = MinuscoloTesto(riga);
        return std::any_of(std::begin(ClassiCanale), std::end(ClassiCanale),
                           [&](const char* classe) { return Contiene(basso, classe); });
    }
    bool FineCanali(const std::string& riga) const {
        const std::string basso = MinuscoloTesto(riga);
        return InizioTabellaBasso(basso) || Vuota(riga) || basso.starts_with("</div>");
    }

    std::optional<std::string> TestoTitolo();
    EsitoTitolo Titolo();
    std::string Tabella(const std::string& rigaInizio);
    std::string TabellaARighe();
    bool TransponderDellaRiga(const std::string& riga1, const std::string& riga2, const std::string& rigaFrequenza);
    std::string TabelleOdierne(const std::string& rigaInizio);
    void TabellaOdierna(std::string_view testo);
    // Places the transponder that leggi gives (and on a bouquet page its satellite); false when there is none.
    bool Transponder(const std::function<void(std::optional<DatiTransponder>&, std::optional<DatiSatellite>&)>& leggi);
    void CollegaTransponder(DatiTransponder& tp, std::optional<DatiSatellite>& sat);
    std::string Canali();
    // The channel of the cells that celle gives for the current transponder's system (DVB-S2 or not).
    void Canale(const std::function<CelleCanale(bool dvbs2)>& celle);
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
    std::string odierni_[2];
    std::string resto_; // what follows the title on its line
    ColonneCanale colonne_;
    std::int16_t satIdx_ = 0;
    std::int16_t tpIdx_ = -1;
    std::vector<CanaleInAttesa> inAttesa_;
    int saltate_ = 0;
    bool letto_ = false;
};

// The page's title: the first title element that is not one of the site's own pages, from "<title>" to just after
// its "</title>" (or the end of its line). The rest of that line is left to the table search, so that a page saved
// without line ends, all on the title's line, reads as the same page with them.
std::optional<std::string> LettorePagina::TestoTitolo() {
    while (!pagina_.Finita()) {
        const std::string riga = Riga();
        const std::string basso = MinuscoloTesto(riga);
        std::size_t fine = 0;
        for (std::size_t p = basso.find("<title>"); p != std::string::npos; p = basso.find("<title>", fine)) {
            const std::size_t chiusa = basso.find("</title>", p);
            fine = chiusa == std::string::npos ? basso.size() : chiusa + 8;
            const std::string_view titolo = std::string_view(basso).substr(p, fine - p);
            if (std::none_of(std::begin(TitoliDaSaltare), std::end(TitoliDaSaltare),
                             [&](const char* t) { return titolo.find(t) != std::string_view::npos; })) {
                resto_ = riga.substr(fine);
                return riga.substr(p, fine - p);
            }
        }
    }
    return std::nullopt;
}

EsitoTitolo LettorePagina::Titolo() {
    const auto titolo = TestoTitolo();
    if (!titolo) return EsitoTitolo::NessunSatellite;
    if (Contiene(MinuscoloTesto(*titolo), "not found")) return EsitoTitolo::NonTrovata;
    std::optional<DatiSatellite> sat;
    // A title whose name or position does not fit is left out; the page then has no satellite to read into.
    if (!Converti([&] { sat = SatelliteDelTitolo(*titolo); }) || !sat) return EsitoTitolo::NessunSatellite;
    auto lnb = LNBKoS();
    satIdx_ = TrovaOAggiungiSatellite(*sat, lnb);
    return satIdx_ < 0 ? EsitoTitolo::NessunSatellite : EsitoTitolo::Satellite;
}

// A frequency table, laid out in lines as the site's older pages or in tags as today's. Returns the line the table
// search goes on with.
std::string LettorePagina::Tabella(const std::string& rigaInizio) {
    const std::string basso = MinuscoloTesto(rigaInizio);
    return Contiene(basso, p1_) || Contiene(basso, p2_) ? TabellaARighe() : TabelleOdierne(rigaInizio);
}

// The transponder row and the channel rows under it, each cell on a line of its own.
std::string LettorePagina::TabellaARighe() {
    const std::string riga1 = Riga();
    const std::string riga2 = Riga();
    const std::string rigaFrequenza = Riga();
    // A row left out takes its channel rows with it: the table search passes over them.
    if (!TransponderDellaRiga(riga1, riga2, rigaFrequenza)) return Riga();
    return Canali();
}

bool LettorePagina::TransponderDellaRiga(const std::string& riga1, const std::string& riga2,
                                         const std::string& rigaFrequenza) {
    return Transponder([&](std::optional<DatiTransponder>& tp, std::optional<DatiSatellite>& sat) {
        tp = LeggiRigaFrequenza(rigaFrequenza);
        if (tp && tipo_ == TipoPaginaKoS::Bouquet) sat = SatelliteDelBouquet(riga1, riga2);
    });
}

// Today's tables: the text from the end of the start tag up to the next line that starts a table, cut at every
// start within it (a page may hold several on one line). Each piece is read once, as rows and cells.
std::string LettorePagina::TabelleOdierne(const std::string& rigaInizio) {
    std::string testo = rigaInizio;
    std::string riga;
    while (!pagina_.Finita()) {
        riga = Riga();
        if (InizioTabella(riga)) break;
        testo += '\n';
        testo += riga;
        riga.clear();
    }
    const std::string basso = MinuscoloTesto(testo);
    for (std::size_t dopo = DopoInizioOdierno(basso, 0); dopo != std::string::npos;) {
        const std::size_t prossimo = DopoInizioOdierno(basso, dopo);
        TabellaOdierna(
            std::string_view(testo).substr(dopo, prossimo == std::string::npos ? std::string::npos : prossimo - dopo));
        dopo = prossimo;
    }
    return riga;
}

void LettorePagina::TabellaOdierna(std::string_view testo) {
    const TabellaFrequenzaHtml tabella = LeggiTabellaFrequenza(testo);
    const bool letta = Transponder([&](std::optional<DatiTransponder>& tp, std::optional<DatiSatellite>& sat) {
        const auto celle = CelleFrequenzaOdierne(tabella.transponder);
        if (!celle) return;
        tp = TransponderDelleCelle(*celle);
        if (tipo_ == TipoPaginaKoS::Bouquet) sat = SatelliteOdierno(tabella.transponder);
    });
    if (!letta) return;
    for (const auto& riga : tabella.canali) {
        if (RigaDiCanale(riga))
            Canale([&](bool dvbs2) { return CelleCanaleOdierne(riga, dvbs2, colonne_); });
        else if (const auto colonne = ColonneDellIntestazione(riga))
            colonne_ = *colonne; // for this table and those after it that have no heading
    }
}

bool LettorePagina::Transponder(
    const std::function<void(std::optional<DatiTransponder>&, std::optional<DatiSatellite>&)>& leggi) {
    std::optional<DatiTransponder> tp;
    std::optional<DatiSatellite> sat;
    const bool convertita = Converti([&] { leggi(tp, sat); });
    if (!convertita || !tp || (tipo_ == TipoPaginaKoS::Bouquet && !sat)) return false;
    CollegaTransponder(*tp, sat);
    if (tpIdx_ >= 0) letto_ = true;
    return tpIdx_ >= 0;
}

void LettorePagina::CollegaTransponder(DatiTransponder& tp, std::optional<DatiSatellite>& sat) {
    if (tipo_ == TipoPaginaKoS::Bouquet) {
        auto lnb = LNBKoS();
        const auto esito = CollegaTransponderCompleto(tp, *sat, lnb);
        tpIdx_ = esito.Indice();
        if (esito.NonInserito()) return; // no slot for its satellite: reported once by the add service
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
        const RigheCanale righe = LeggiRigheCanale(riga, [this] { return Riga(); });
        Canale([&](bool dvbs2) { return CelleDelleRighe(righe, dvbs2); });
        riga = Prossima();
    }
    return riga;
}

void LettorePagina::Canale(const std::function<CelleCanale(bool dvbs2)>& celle) {
    auto& m = Lista();
    const bool dvbs2 = m.TabTransponder[static_cast<std::size_t>(tpIdx_)].DVBS2();
    std::optional<CanaleLettoKoS> letto;
    // A row whose values do not fit is left out whole; its lines are read all the same.
    if (!Converti([&] { letto = ConvertiCanale(celle(dvbs2)); })) return;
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
    // The last line is looked at too: a page saved without line ends holds all its tables on it.
    for (std::string riga = resto_.empty() ? Riga() : std::move(resto_); !riga.empty() || !pagina_.Finita();)
        riga = InizioTabella(riga) ? Tabella(riga) : Riga();
    return true;
}

void InserisciInAttesa(const std::vector<CanaleInAttesa>& inAttesa) {
    auto& m = Lista();
    std::vector<DatiCanale> nuovi;
    nuovi.reserve(inAttesa.size());
    for (const auto& c : inAttesa)
        nuovi.push_back(c.ch);
    const int inizio = InserisciBloccoCanali(nuovi, InserimentoDelComando::Punto());
    for (std::size_t i = 0; i < inAttesa.size(); ++i) {
        if (inAttesa[i].gruppo.empty()) continue;
        const std::int16_t g = TrovaOAggiungiPreferito(inAttesa[i].gruppo);
        if (g < 0) continue;
        const std::size_t indice = static_cast<std::size_t>(inizio) + i;
        m.TabPreferiti.Scrivi(static_cast<std::size_t>(g))
            .AggiungiVoce(static_cast<std::int16_t>(indice), m.TabCanali[indice].IdCanale);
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

// The page held no frequency table that could be read: its title's satellite alone is no import.
struct NessunaTabella {};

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
    bool niente = false;
    int saltate = 0;
    // Running out of room in a table ends the page: it is taken back whole. So is a page of which every row was
    // left out, and one without a frequency table: nothing of it was read.
    const auto esito = EntroConfine([&] {
        try {
            ModificaIntera([&] {
                LettorePagina lettore(TestoPagina(testo), tipo);
                trovata = lettore.Leggi();
                saltate = lettore.Saltate();
                if (!trovata) return;
                if (!lettore.LettoQualcosa()) {
                    if (saltate > 0) throw FileNonValido{};
                    throw NessunaTabella{};
                }
                if (!lettore.InAttesa().empty()) InserisciInAttesa(lettore.InAttesa());
                AggiornaViste();
                ListaModificata();
                m.NumCanaliImportati = static_cast<std::int16_t>(lettore.InAttesa().size());
            });
        } catch (const NessunaTabella&) {
            niente = true;
        }
    });
    AvvisaRecordSaltati(saltate);
    if (!trovata || niente || esito != EsitoConfine::Riuscito) {
        m.NumCanaliImportati = m.NumTransponderImportati = m.NumSatellitiImportati = m.NumPreferitiImportati = 0;
        // A page read to its end with nothing in it is no failure: the import tells that nothing was recognised.
        return niente && trovata && esito == EsitoConfine::Riuscito;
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
