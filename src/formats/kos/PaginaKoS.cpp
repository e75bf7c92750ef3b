#include "formats/kos/PaginaKoS.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "formatcore/BloccoCanali.h"
#include "formatcore/ConfineErrori.h"
#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RigheHtml.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/ErroreRuntime.h"
#include "platform/FileBinario.h"

namespace {

const char* const TitoliDaSaltare[] = {"<title> - frequencies - kingofsat</title>",
                                       "<title> - tv - frequencies - kingofsat</title>",
                                       "<title> - radio stations - frequencies - kingofsat</title>"};

bool Contiene(const std::string& s, const std::string& t) {
    return s.find(t) != std::string::npos;
}

std::string SenzaSpazi(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Each row starts from these records: no field keeps what an earlier row put in it.
DatiSatellite SatelliteIniziale() {
    return DatiSatellite{};
}
DatiLNB LNBIniziale() {
    DatiLNB l;
    l.Switch = 8;
    l.Alimentazione = 3;
    l.SwitchPort = 0;
    l.LNBType = 0x41;
    return l;
}
DatiTransponder TransponderIniziale() {
    DatiTransponder t;
    t.GMTError = static_cast<std::int32_t>(0x80000000u);
    return t;
}
DatiCanale CanaleIniziale() {
    DatiCanale c;
    c.ExtraNDF = -1;
    c.VEcm = -1;
    c.AEcm = -1;
    c.Volume = 100;
    return c;
}

struct CanaleInAttesa {
    DatiCanale ch;
    std::string gruppo;
};

class LettorePagina {
public:
    LettorePagina(std::string testo, TipoPaginaKoS tipo) : pagina_(std::move(testo)), tipo_(tipo) {
        const std::string colore = MinuscoloTesto(KoSTableColor);
        p1_ = "class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"" + colore + "\">";
        p2_ = "class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"#f5f1e5\">";
    }

    // False for a page that was not found.
    bool Leggi();
    const std::vector<CanaleInAttesa>& InAttesa() const { return inAttesa_; }

private:
    std::string Riga() { return pagina_.LeggiRigaHtml(); }
    bool InizioTabella(const std::string& riga) const {
        const std::string basso = MinuscoloTesto(riga);
        return Contiene(basso, p1_) || Contiene(basso, p2_);
    }
    static bool RigaCanale(const std::string& riga) {
        const std::string basso = MinuscoloTesto(riga);
        for (const char* classe : {"class=\"v\"", "class=\"r\"", "class=\"feed\"", "class=\"d\""})
            if (Contiene(basso, classe)) return true;
        return false;
    }
    bool FineCanali(const std::string& riga) const {
        return InizioTabella(riga) || SenzaSpazi(riga).empty() || MinuscoloTesto(riga).rfind("</div>", 0) == 0;
    }

    std::optional<bool> Titolo();
    std::string Tabella(std::string riga);
    std::optional<DatiTransponder> RigaFrequenza(std::string riga, const std::string& riga1, const std::string& riga2);
    void SatelliteDelBouquet(const std::string& riga1, const std::string& riga2);
    std::string Canali();
    void Canale(std::string& riga);
    std::string Prossima();

    PaginaHtml pagina_;
    TipoPaginaKoS tipo_;
    std::string p1_, p2_;
    DatiSatellite sat_ = SatelliteIniziale();
    DatiLNB lnb_ = LNBIniziale();
    std::int16_t satIdx_ = 0;
    std::int16_t tpIdx_ = -1;
    std::vector<CanaleInAttesa> inAttesa_;
};

// The satellite of a TV or radio page from its title: "<title>Name (19.2°E) …". Nothing when the page has no
// title with a position.
std::optional<bool> LettorePagina::Titolo() {
    std::string riga;
    for (;;) {
        if (pagina_.Finita()) return std::nullopt;
        riga = Riga();
        const std::string basso = MinuscoloTesto(riga);
        if (!Contiene(basso, "<title>")) continue;
        if (std::none_of(std::begin(TitoliDaSaltare), std::end(TitoliDaSaltare),
                         [&](const char* t) { return Contiene(basso, t); }))
            break;
    }
    const std::string basso = MinuscoloTesto(riga);
    if (Contiene(basso, "not found")) return false;
    const std::size_t p = basso.find("<title>") + 7;
    const std::size_t q = riga.find('(', p);
    if (q == std::string::npos || q < p + 1) return std::nullopt;
    auto sat = SatelliteIniziale();
    ImpostaNome(sat, DecodificaHTML(riga.substr(p, q - 1 - p)));
    std::string cifre;
    for (std::size_t i = q + 1; i < riga.size(); ++i) {
        const char c = riga[i];
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',')) break;
        cifre += c == ',' ? '.' : c;
    }
    sat.Gradi = static_cast<std::int16_t>(ArrotondaPari(NumeroPagina(cifre) * 10));
    const std::size_t chiusa = riga.find(')', q);
    if (chiusa != std::string::npos && chiusa > 0 && riga[chiusa - 1] == 'W')
        sat.Gradi = static_cast<std::int16_t>(3600 - sat.Gradi);
    sat_ = sat;
    auto lnb = LNBIniziale();
    satIdx_ = TrovaOAggiungiSatellite(sat_, lnb);
    return true;
}

// A cell's text cleaned of control characters in front and of spaces around it.
std::string CellaPulita(std::string riga) {
    std::string t = DecodificaHTML(EstraiTestoCella(riga));
    while (t.size() > 1 && static_cast<unsigned char>(t[0]) < 32)
        t.erase(0, 1);
    return TogliBlank(t);
}

void LettorePagina::SatelliteDelBouquet(const std::string& riga1, const std::string& riga2) {
    sat_ = SatelliteIniziale();
    lnb_ = LNBIniziale();
    const std::string posizione = CellaPulita(riga1);
    sat_.Gradi = static_cast<std::int16_t>(ArrotondaPari(NumeroPagina(posizione) * 10));
    if (Contiene(posizione, "W")) sat_.Gradi = static_cast<std::int16_t>(3600 - sat_.Gradi);
    ImpostaNome(sat_, CellaPulita(riga2));
}

// Takes cells until one holds marker; the text of that cell, or nothing when the row ends first.
std::optional<std::string> CellaCon(std::string& riga, const std::string& marcatore) {
    for (;;) {
        bool fine = false;
        std::string cella = EstraiTestoCella(riga, &fine);
        if (Contiene(cella, marcatore)) return cella;
        if (!fine) return std::nullopt;
    }
}

std::int16_t ValoreDopo(std::string& riga, const std::string& cella) {
    return Numero16(cella.size() > 4 ? cella.substr(4) : EstraiTestoCella(riga));
}

std::optional<DatiTransponder> LettorePagina::RigaFrequenza(std::string riga, const std::string& riga1,
                                                            const std::string& riga2) {
    if (tipo_ == TipoPaginaKoS::Bouquet) SatelliteDelBouquet(riga1, riga2);
    auto tp = TransponderIniziale();
    tp.Frequenza = Frequenza16(EstraiTestoCella(riga));
    tp.PolModFec = CodicePolarizzazione(EstraiTestoCella(riga));
    const auto sistema = CellaCon(riga, "DVB-S");
    if (!sistema) return std::nullopt;
    tp.Pilot = 0;
    if (MaiuscoloTesto(*sistema) == "DVB-S2") {
        const std::string modulazione = MaiuscoloTesto(EstraiTestoCella(riga));
        if (modulazione == "8PSK") {
            tp.PolModFec = static_cast<Byte>(tp.PolModFec + 0x0C);
            tp.Pilot = 1;
        } else if (modulazione == "QPSK") {
            tp.PolModFec = static_cast<Byte>(tp.PolModFec + 0x04);
        }
    } else {
        EstraiTestoCella(riga);
    }
    const std::string srFec = EstraiTestoCella(riga);
    const std::size_t spazio = srFec.find(' ');
    tp.SymbolRate = Numero16(srFec.substr(0, spazio));
    tp.PolModFec |= CodiceFEC(spazio == std::string::npos ? "" : srFec.substr(spazio + 1));
    const std::string rete = EstraiTestoCella(riga);
    const std::size_t virgola = rete.find(',');
    ImpostaNome(tp, virgola != std::string::npos && virgola >= 1 ? rete.substr(0, virgola) : "");
    const auto nid = CellaCon(riga, "NID:");
    if (!nid) return std::nullopt;
    tp.NID = ValoreDopo(riga, *nid);
    if (tp.NID == 0) tp.NID = -1;
    tp.ONID = tp.NID;
    const auto tid = CellaCon(riga, "TID:");
    if (!tid) return std::nullopt;
    tp.TID = ValoreDopo(riga, *tid);
    return tp;
}

// A frequency table: the transponder row and the channel rows under it. Returns the line the table search goes
// on with.
std::string LettorePagina::Tabella(std::string) {
    const std::string riga1 = Riga();
    const std::string riga2 = Riga();
    const std::string rigaFrequenza = Riga();
    std::optional<DatiTransponder> tp;
    if (EntroConfine([&] { tp = RigaFrequenza(rigaFrequenza, riga1, riga2); }) != EsitoConfine::Riuscito || !tp)
        return Riga(); // a row left out: its channel rows are passed over by the table search
    auto& m = Lista();
    if (tipo_ == TipoPaginaKoS::Bouquet) {
        tpIdx_ = CollegaTransponderCompleto(*tp, sat_, lnb_);
    } else {
        tp->IndiceSatellite = static_cast<Byte>(satIdx_);
        std::int16_t sat = satIdx_;
        tpIdx_ = TrovaTransponderDoppio(*tp, sat);
    }
    if (tpIdx_ == -1) {
        tpIdx_ = AggiungiTransponderNuovo(*tp);
        ++m.NumTransponderImportati;
    }
    return Canali();
}

std::string LettorePagina::Canali() {
    std::string riga;
    do
        riga = Riga();
    while (!RigaCanale(riga) && !pagina_.Finita());
    if (!FineCanali(riga)) riga = Riga();
    while (!FineCanali(riga) && !pagina_.Finita()) {
        // A row whose values do not fit is left out whole; the next row is read all the same.
        EntroConfine([&] { Canale(riga); });
        riga = Prossima();
    }
    return riga;
}

// The audio PIDs of the audio cell: one per line of the cell, "PID language".
void PidAudio(DatiCanale& ch, std::string a) {
    auto aggiungi = [&ch](const std::string& testo) {
        const std::size_t spazio = testo.find(' ');
        const Byte lingua =
            spazio == std::string::npos ? LinguaNessuna : IndiceLinguaAudio(MaiuscoloTesto(testo.substr(spazio + 1)));
        ch.APid.push_back(NumeroPid(testo.substr(0, spazio)));
        ch.LinguaAPid.push_back(lingua);
        ++ch.NumAPid;
    };
    ch.NumAPid = 0;
    ch.APid.clear();
    ch.LinguaAPid.clear();
    if (a.find('\r') != std::string::npos) {
        for (std::size_t c = a.find('\r'); c != std::string::npos; c = a.find('\r')) {
            aggiungi(a.substr(0, c));
            a.erase(0, c + 1);
        }
        // A cell that ends in a line break has no further PID.
        if (!a.empty()) aggiungi(a);
    } else if (NumeroPagina(a) > 0) {
        aggiungi(a);
    }
}

// The text of a line with its tags left out, for the names of conditional-access systems.
std::string TestoSenzaTag(const std::string& riga) {
    std::string t;
    bool inTag = false;
    for (char c : riga) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            t += c;
    }
    return MinuscoloTesto(t);
}

void LettorePagina::Canale(std::string& riga) {
    auto& m = Lista();
    auto ch = CanaleIniziale();
    std::string nome = DecodificaHTML(EstraiTestoCella(riga));
    ImpostaNome(ch, nome.empty() ? std::string("\xA0") : nome);
    std::string gruppo;
    if (!Contiene(MinuscoloTesto(riga), "colspan")) {
        Riga();
        std::string r = Riga();
        gruppo = EstraiTestoCella(r);
    }
    std::string r = Riga();
    ch.IndiceProvider = TrovaOAggiungiProvider(DecodificaHTML(EstraiTestoCella(r)));
    ch.IdProvider = ch.IndiceProvider == -1 ? std::int16_t{-1} : m.TabProvider[ch.IndiceProvider].IdProvider;
    ch.CAS = CodiciAccesso(TestoSenzaTag(Riga()));
    r = Riga();
    ch.SID = Numero16(EstraiTestoCella(r));
    std::string video = Riga();
    const bool mp4 = Contiene(video, "#DDFFDD");
    ch.TunerVideo = mp4 ? 4 : (m.TabTransponder[tpIdx_].PolModFec & 0x0C) ? 2 : 0;
    const std::string videoBasso = MinuscoloTesto(video);
    const std::string cellaVideo = EstraiTestoCella(video);
    if (NumeroPagina(cellaVideo) > 0) {
        ch.NumVPid = 1;
        ch.TipoVPid = {255};
        ch.VPid = {NumeroPid(cellaVideo)};
    }
    if (!Contiene(videoBasso, "colspan")) {
        r = Riga();
        PidAudio(ch, EstraiTestoCella(r));
    }
    r = Riga();
    ch.PMT = Numero16(EstraiTestoCella(r));
    if (ch.PMT == 0) ch.PMT = -1;
    r = Riga();
    ch.PCR = Numero16(EstraiTestoCella(r));
    if (ch.PCR == 0) ch.PCR = ch.NumVPid > 0 ? ch.VPid[0] : ch.NumAPid > 0 ? ch.APid[0] : std::int16_t{-1};
    r = Riga();
    const std::string televideo = EstraiTestoCella(r);
    if (NumeroPagina(televideo) > 0) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {NumeroPid(televideo)};
    }
    ch.Flag = 0;
    if (ch.NumVPid == 0 && ch.NumAPid != 0) ch.Flag |= FlagRadio;
    if (ch.CAS != 0) ch.Flag |= FlagCodificato;
    ch.IndiceTransponder = tpIdx_;
    std::int16_t sat =
        tipo_ == TipoPaginaKoS::Bouquet ? std::int16_t{m.TabTransponder[tpIdx_].IndiceSatellite} : satIdx_;
    if (TrovaCanaleDoppio(ch, tpIdx_, sat) == -1) inAttesa_.push_back({ch, gruppo});
}

// The next channel row: a line, and in its place the raw line with its continuation lines.
std::string LettorePagina::Prossima() {
    std::string riga = Riga();
    if (pagina_.Finita() || InizioTabella(riga)) return riga;
    riga = pagina_.RigaFisica();
    const bool tv = tipo_ == TipoPaginaKoS::Tv;
    while (!riga.empty() && riga.back() == ' ' && (!tv || riga.size() > 1) && !pagina_.Finita()) {
        const std::string seguito = pagina_.RigaFisica();
        riga += seguito.substr(std::min(seguito.find_first_not_of(' '), seguito.size()));
    }
    return riga;
}

bool LettorePagina::Leggi() {
    if (tipo_ != TipoPaginaKoS::Bouquet) {
        const auto titolo = Titolo();
        if (titolo && !*titolo) return false;
        // A page without a satellite in its title has nothing to link its transponders to.
        if (!titolo || satIdx_ < 0) return true;
    }
    std::string riga = Riga();
    while (!pagina_.Finita()) {
        if (InizioTabella(riga))
            riga = Tabella(riga);
        else
            riga = Riga();
    }
    return true;
}

void InserisciInAttesa(const std::vector<CanaleInAttesa>& inAttesa) {
    auto& m = Lista();
    std::vector<DatiCanale> nuovi;
    for (const auto& c : inAttesa)
        nuovi.push_back(c.ch);
    const int inizio = InserisciBloccoCanali(nuovi);
    for (std::size_t i = 0; i < inAttesa.size(); ++i) {
        if (inAttesa[i].gruppo.empty()) continue;
        const std::int16_t g = TrovaOAggiungiPreferito(inAttesa[i].gruppo);
        if (g < 0) continue;
        auto& p = m.TabPreferiti[g];
        if (p.NumVoci == MaxRecord16) throw ErroreRuntime::Overflow();
        p.IndiciCanali.resize(p.NumVoci);
        p.IdCanali.resize(p.NumVoci);
        p.IndiciCanali.push_back(static_cast<std::int16_t>(inizio + i));
        p.IdCanali.push_back(m.TabCanali[inizio + i].IdCanale);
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
    m.NumCanaliImportati = 0;
    m.NumTransponderImportati = 0;
    const std::int16_t satellitiPrima = ContaSatelliti();
    const std::int16_t gruppiPrima = m.NumPreferiti();
    bool trovata = true;
    const auto esito = EntroConfine([&] {
        ModificaIntera([&] {
            LettorePagina lettore(testo, tipo);
            trovata = lettore.Leggi();
            if (!trovata) return;
            if (!lettore.InAttesa().empty()) InserisciInAttesa(lettore.InAttesa());
            AggiornaViste();
            ListaModificata();
            m.NumCanaliImportati = static_cast<std::int16_t>(lettore.InAttesa().size());
        });
    });
    if (!trovata || esito != EsitoConfine::Riuscito) {
        m.NumCanaliImportati = m.NumTransponderImportati = m.NumSatellitiImportati = m.NumPreferitiImportati = 0;
        return trovata && esito == EsitoConfine::Riuscito;
    }
    m.NumSatellitiImportati = static_cast<std::int16_t>(ContaSatelliti() - satellitiPrima);
    m.NumPreferitiImportati = static_cast<std::int16_t>(m.NumPreferiti() - gruppiPrima);
    return true;
}

namespace {

bool ImportaFile(const std::string& path, TipoPaginaKoS tipo) {
    std::vector<std::uint8_t> dati;
    if (EntroConfine([&] { dati = LeggiFileIntero(path); }) != EsitoConfine::Riuscito) return false;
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
