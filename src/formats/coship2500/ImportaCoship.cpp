#include "formats/coship2500/ImportaCoship.h"

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"

const char* const GruppiCoship[8] = {"Movies", "Music", "Cartoons", "News", "Sports", "Education", "Adult", "Leisure"};

namespace {

constexpr int Scartato = -1;

// The LNB and switch columns of a satellite: from the antenna line its first service names, else from the
// satellite line itself.
struct ImpiantoCoship {
    std::string tipoLnb;
    std::int16_t bassa = 0, alta = 0;
    std::string diseqc = "n", toni22 = "0", uscita12 = "n", tensione = "n";
};

ImpiantoCoship Impianto(const RigheCoship& righe, int numeroSatellite, ErroriLettura& errori) {
    const auto& s = righe.satelliti[static_cast<std::size_t>(numeroSatellite)];
    ImpiantoCoship i{s.tipoLnb, s.lnbBassa, s.lnbAlta};
    for (const auto& servizio : righe.servizi) {
        if (servizio.satellite != numeroSatellite + 1) continue;
        if (servizio.antenna == 0) break;
        if (servizio.antenna > righe.antenne.size()) {
            errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
            break;
        }
        const auto& a = righe.antenne[servizio.antenna - 1u];
        return {a.tipoLnb, a.lnbBassa, a.lnbAlta, a.diseqc, a.toni22, a.uscita12, a.tensione};
    }
    return i;
}

// Single-oscillator codes 1 to 8 by their frequency, with 5150 as the low one.
int CodiceOscillatore(std::int16_t alta) {
    static const std::int16_t frequenze[] = {5150, 9750, 10000, 10050, 10600, 10750, 11200, 11475};
    for (int k = 0; k < 8; ++k)
        if (frequenze[k] == alta) return k + 1;
    return 0;
}

// A fresh record for every satellite: nothing of the previous one carries over.
DatiLNB Lnb(const ImpiantoCoship& i) {
    DatiLNB lnb{0, 0, 0, 0, 0, 0};
    const char tipo = i.tipoLnb.empty() ? '\0' : i.tipoLnb[0];
    auto frequenzeProprie = [&](Byte codice) {
        lnb.LNBType = codice;
        lnb.LNBFreqL = i.bassa;
        lnb.LNBFreqH = i.alta;
    };
    if (tipo == 'u') {
        if (i.bassa == 9750 && i.alta == 10600)
            lnb.LNBType = 0x41;
        else if (i.bassa == 9750 && i.alta == 10750)
            lnb.LNBType = 0x42;
        else
            frequenzeProprie(0x40);
    } else if (tipo == 'n') {
        const int codice = i.bassa == 5150 ? CodiceOscillatore(i.alta) : 0;
        if (codice > 0)
            lnb.LNBType = static_cast<Byte>(codice);
        else
            frequenzeProprie(0);
    } else {
        frequenzeProprie(0x40);
    }
    const std::string porte = "abcd";
    if (i.diseqc.size() == 1 && porte.find(i.diseqc[0]) != std::string::npos) {
        lnb.SwitchPort = static_cast<Byte>(porte.find(i.diseqc[0]));
        lnb.Switch |= 0x01;
    }
    lnb.Alimentazione = i.tensione == "0" ? 1 : i.tensione == "18" ? 2 : 3;
    if (i.toni22 == "22") lnb.Alimentazione |= 0x04;
    if (i.uscita12 == "12") lnb.Alimentazione |= 0x08;
    return lnb;
}

// The position in tenths of a degree, west stored as 3600 - w; nullopt for an angle beyond 180 degrees.
std::optional<std::int16_t> Posizione(const SatelliteCoship& s) {
    const double decimi = ArrotondaPari(NumeroIniziale(s.angolo) * 10);
    if (!(decimi >= 0 && decimi <= 1800)) return std::nullopt;
    auto gradi = static_cast<std::int16_t>(decimi);
    if (!s.estOvest.empty() && s.estOvest[0] == 'w' && gradi > 0) gradi = static_cast<std::int16_t>(3600 - gradi);
    return gradi;
}

// The index of the satellite in letta, or Scartato for a filler line (no name, no oscillators, angle "0.0").
int AggiungiSatellite(const RigheCoship& righe, int numero, ListaLetta& letta, ErroriLettura& errori) {
    const auto& s = righe.satelliti[static_cast<std::size_t>(numero)];
    if (s.nome.empty() || s.lnbBassa <= 0 || s.lnbAlta <= 0 || s.angolo == "0.0") return Scartato;
    const auto gradi = Posizione(s);
    if (!gradi) {
        errori.Segna(ErroreRuntime::Overflow());
        return Scartato;
    }
    SatelliteLetto sl;
    ImpostaNome(sl.sat, s.nome);
    sl.sat.Gradi = *gradi;
    if (s.numeroDiseqc >= 0 && s.numeroDiseqc <= 255)
        sl.sat.DiSEqCID = static_cast<Byte>(s.numeroDiseqc);
    else
        errori.Segna(ErroreRuntime::Overflow());
    sl.lnb = Lnb(Impianto(righe, numero, errori));
    if (s.diseqc12 == "y") sl.lnb.Switch |= 0x04;
    if (sl.sat.Gradi > 0) sl.lnb.Switch |= 0x08;
    letta.satelliti.push_back(sl);
    return static_cast<int>(letta.satelliti.size()) - 1;
}

DatiTransponder TransponderDiLavoro() {
    DatiTransponder tp;
    tp.NID = -1;
    tp.ONID = -1;
    tp.GMTError = static_cast<std::int32_t>(0x80000000u);
    return tp;
}

Byte PolModFec(const TransponderCoship& t) {
    static const char* const fec[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};
    Byte v = 0;
    for (int k = 0; k < 5; ++k)
        if (t.fec == fec[k]) v = static_cast<Byte>((k + 1) << 4);
    if (!t.polarizzazione.empty() && t.polarizzazione[0] == 'h') v |= 1;
    return v;
}

// The transponders of every satellite line, in file order; mappa gets their index in letta or Scartato.
void AggiungiTransponder(const RigheCoship& righe, const std::vector<int>& satelliti, ListaLetta& letta,
                         std::vector<int>& mappa, ErroriLettura& errori) {
    mappa.assign(righe.transponder.size(), Scartato);
    for (std::size_t s = 0; s < righe.satelliti.size(); ++s) {
        for (int t : righe.satelliti[s].transponder) {
            if (satelliti[s] == Scartato) {
                errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
                continue;
            }
            const auto& riga = righe.transponder[static_cast<std::size_t>(t)];
            auto tp = TransponderDiLavoro();
            tp.Frequenza = riga.frequenza;
            tp.SymbolRate = riga.symbolRate;
            tp.PolModFec = PolModFec(riga);
            letta.transponder.push_back({tp, satelliti[s]});
            mappa[static_cast<std::size_t>(t)] = static_cast<int>(letta.transponder.size()) - 1;
        }
    }
}

DatiCanale Canale(const ServizioCoship& s) {
    DatiCanale ch = DatiCanale::Nuovo();
    ch.PMT = -1;
    ImpostaNome(ch, s.nome.empty() ? std::string("\xA0") : s.nome);
    ch.SID = s.sid;
    ch.PCR = s.pcr;
    if (s.video > 0) {
        ch.NumVPid = 1;
        ch.TipoVPid = {255};
        ch.VPid = {s.video};
    }
    if (s.audio > 0) {
        ch.NumAPid = 1;
        ch.LinguaAPid = {LinguaNessuna};
        ch.APid = {s.audio};
    }
    if (s.televideo > 0) {
        ch.NumTPid = 1;
        ch.TipoTPid = {255};
        ch.TPid = {s.televideo};
    }
    if (s.bloccato) ch.Flag |= FlagBloccato;
    if (s.codificato) ch.Flag |= FlagCodificato;
    if (s.video == 0 && s.audio == 0) ch.Flag |= FlagSalta;
    if (s.tag != "v") ch.Flag |= FlagRadio;
    return ch;
}

// The transponder a service names: the tp-th transponder line under the sat-th satellite line.
int TransponderDelServizio(const RigheCoship& righe, const ServizioCoship& s, const std::vector<int>& mappa) {
    if (s.satellite < 1 || s.satellite > righe.satelliti.size()) return Scartato;
    const auto& linee = righe.satelliti[s.satellite - 1u].transponder;
    if (s.transponder < 1 || s.transponder > static_cast<int>(linee.size())) return Scartato;
    return mappa[static_cast<std::size_t>(linee[static_cast<std::size_t>(s.transponder - 1)])];
}

void AggiungiServizi(const RigheCoship& righe, const std::vector<int>& mappa, ListaLetta& letta,
                     ErroriLettura& errori) {
    for (const auto& s : righe.servizi) {
        const int tp = TransponderDelServizio(righe, s, mappa);
        if (tp == Scartato) {
            errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
            continue;
        }
        letta.canali.push_back({Canale(s), tp, -1});
        const int canale = static_cast<int>(letta.canali.size()) - 1;
        for (int bit = 0; bit < 8; ++bit)
            if (s.preferiti & (1 << bit)) letta.voci.push_back({bit, canale});
    }
}

} // namespace

ListaLetta DecodificaCoship2500(const RigheCoship& righe, ErroriLettura& errori) {
    ListaLetta letta;
    std::vector<int> satelliti;
    for (int s = 0; s < static_cast<int>(righe.satelliti.size()); ++s)
        satelliti.push_back(AggiungiSatellite(righe, s, letta, errori));
    std::vector<int> mappa;
    AggiungiTransponder(righe, satelliti, letta, mappa, errori);
    letta.gruppi.assign(std::begin(GruppiCoship), std::end(GruppiCoship));
    AggiungiServizi(righe, mappa, letta, errori);
    return letta;
}

bool ImportaListaCoship2500(const std::string& percorso) {
    AzzeraContatoriImportazione(true);
    ErroriLettura errori;
    auto& m = Lista();
    std::size_t canaliPrima = 0;
    auto decodifica = [&](std::span<const std::uint8_t> dati) {
        canaliPrima = m.TabCanali.size();
        return DecodificaCoship2500(LeggiRigheCoship(std::string(dati.begin(), dati.end()), errori), errori);
    };
    // The genre groups exist after every import, also one that brought no new channel.
    auto gruppi = [&] {
        if (m.TabCanali.size() != canaliPrima) return;
        for (const char* nome : GruppiCoship)
            if (TrovaOAggiungiPreferito(nome) >= 0) ++m.NumPreferitiImportati;
        ServiziVista().RiempiListaPreferiti();
    };
    const bool riuscita = LeggiConDecodificatore(percorso, decodifica, gruppi);
    if (riuscita) errori.Riporta();
    return riuscita;
}
