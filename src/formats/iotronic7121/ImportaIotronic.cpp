#include "formats/iotronic7121/ImportaIotronic.h"

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"

namespace {

constexpr int Scartato = -1;
constexpr int NumGruppi = 8;

std::string NomeGruppo(int g) {
    return "Fav" + std::to_string(g + 1);
}

// Single-oscillator codes 1 to 8 by their high frequency, with 5150 as the low one.
int CodiceOscillatore(std::int16_t alta) {
    if (alta == 5150 || alta == 5750) return 1;
    static const std::int16_t frequenze[] = {9750, 10000, 10050, 10600, 10750, 11200, 11475};
    for (int k = 0; k < 7; ++k)
        if (frequenze[k] == alta) return k + 2;
    return 0;
}

// A fresh record for every satellite: nothing of the previous one carries over.
DatiLNB Lnb(const SatelliteIotronic& s) {
    DatiLNB lnb{0, 3, 0, 0x40, 0, 0};
    const char tipo = s.tipoLnb.empty() ? '\0' : s.tipoLnb[0];
    auto frequenzeProprie = [&](Byte codice) {
        lnb.LNBType = codice;
        lnb.LNBFreqL = s.lnbBassa;
        lnb.LNBFreqH = s.lnbAlta;
    };
    if (tipo == 'u' || tipo == 'w') {
        if (s.lnbBassa == 9750 && s.lnbAlta == 10600)
            lnb.LNBType = 0x41;
        else if (s.lnbBassa == 9750 && s.lnbAlta == 10750)
            lnb.LNBType = 0x42;
        else
            frequenzeProprie(0x40);
    } else if (tipo == 'n' || tipo == 'o') {
        if (s.lnbBassa != 5150)
            frequenzeProprie(0x40);
        else if (const int codice = CodiceOscillatore(s.lnbAlta); codice > 0)
            lnb.LNBType = static_cast<Byte>(codice);
        else
            frequenzeProprie(0);
    } else {
        frequenzeProprie(0x40);
    }
    if (s.diseqc12 == "y") lnb.Switch = 4;
    const std::string porte = "abcd";
    if (s.diseqc.size() == 1 && porte.find(s.diseqc[0]) != std::string::npos) {
        lnb.SwitchPort = static_cast<Byte>(porte.find(s.diseqc[0]));
        lnb.Switch |= 0x01;
    }
    if (s.toni22 == 22) lnb.Alimentazione |= 0x04;
    if (s.uscita12 == 12) lnb.Alimentazione |= 0x08;
    return lnb;
}

// The position in tenths of a degree, west stored as 3600 - w; nullopt for an angle beyond 180 degrees.
std::optional<std::int16_t> Posizione(const SatelliteIotronic& s) {
    const double decimi = ArrotondaPari(NumeroIniziale(s.angolo) * 10);
    if (!(decimi >= 0 && decimi <= 1800)) return std::nullopt;
    auto gradi = static_cast<std::int16_t>(decimi);
    if (!s.estOvest.empty() && s.estOvest[0] == 'w' && gradi > 0) gradi = static_cast<std::int16_t>(3600 - gradi);
    return gradi;
}

// The index of the satellite in letta, or Scartato for a placeholder line (no name, no oscillators, angle "0.0").
int AggiungiSatellite(const SatelliteIotronic& s, ListaLetta& letta, ErroriLettura& errori) {
    if (s.nome.empty() || s.lnbBassa <= 0 || s.lnbAlta <= 0 || s.angolo == "0.0") return Scartato;
    const auto gradi = Posizione(s);
    if (!gradi) {
        errori.Segna(ErroreRuntime::Overflow());
        return Scartato;
    }
    SatelliteLetto sl;
    ImpostaNome(sl.sat, s.nome);
    sl.sat.Gradi = *gradi;
    sl.lnb = Lnb(s);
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

Byte PolModFec(const TransponderIotronic& t) {
    static const char* const fec[] = {"1/2", "2/3", "3/4", "5/6", "7/8"};
    Byte v = 0;
    for (int k = 0; k < 5; ++k)
        if (t.fec == fec[k]) v = static_cast<Byte>((k + 1) << 4);
    if (!t.polarizzazione.empty() && t.polarizzazione[0] == 'h') v |= 1;
    return v;
}

void AggiungiTransponder(const RigheIotronic& righe, const std::vector<int>& satelliti, ListaLetta& letta,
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

DatiCanale Canale(const ServizioIotronic& s) {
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

int TransponderDelServizio(const RigheIotronic& righe, const ServizioIotronic& s, const std::vector<int>& mappa) {
    if (s.satellite < 1 || s.satellite > righe.satelliti.size()) return Scartato;
    const auto& linee = righe.satelliti[s.satellite - 1u].transponder;
    if (s.transponder < 1 || s.transponder > static_cast<int>(linee.size())) return Scartato;
    return mappa[static_cast<std::size_t>(linee[static_cast<std::size_t>(s.transponder - 1)])];
}

// Each digit 1 to 8 names a group; "0" alone names none; any other character is noted and adds nothing.
void AggiungiVoci(const std::string& preferiti, int canale, ListaLetta& letta, ErroriLettura& errori) {
    if (preferiti == "0") return;
    for (char c : preferiti) {
        if (c >= '1' && c <= '8')
            letta.voci.push_back({c - '1', canale});
        else
            errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
    }
}

void AggiungiServizi(const RigheIotronic& righe, const std::vector<int>& mappa, ListaLetta& letta,
                     ErroriLettura& errori) {
    for (const auto& s : righe.servizi) {
        const int tp = TransponderDelServizio(righe, s, mappa);
        if (tp == Scartato) {
            errori.Segna(ErroreRuntime::IndiceFuoriIntervallo());
            continue;
        }
        letta.canali.push_back({Canale(s), tp, -1});
        AggiungiVoci(s.preferiti, static_cast<int>(letta.canali.size()) - 1, letta, errori);
    }
}

} // namespace

ListaLetta DecodificaIotronic7121(const RigheIotronic& righe, ErroriLettura& errori) {
    ListaLetta letta;
    std::vector<int> satelliti;
    for (const auto& s : righe.satelliti)
        satelliti.push_back(AggiungiSatellite(s, letta, errori));
    std::vector<int> mappa;
    AggiungiTransponder(righe, satelliti, letta, mappa, errori);
    for (int g = 0; g < NumGruppi; ++g)
        letta.gruppi.push_back(NomeGruppo(g));
    AggiungiServizi(righe, mappa, letta, errori);
    return letta;
}

bool ImportaListaIotronic7121(const std::string& percorso) {
    AzzeraContatoriImportazione(true);
    ErroriLettura errori;
    auto& m = Lista();
    std::size_t canaliPrima = 0;
    auto decodifica = [&](std::span<const std::uint8_t> dati) {
        canaliPrima = m.TabCanali.size();
        return DecodificaIotronic7121(LeggiRigheIotronic(std::string(dati.begin(), dati.end()), errori), errori);
    };
    // The groups "Fav1" to "Fav8" exist after every import, also one that brought no new channel.
    auto gruppi = [&] {
        if (m.TabCanali.size() != canaliPrima) return;
        for (int g = 0; g < NumGruppi; ++g)
            if (TrovaOAggiungiPreferito(NomeGruppo(g)) >= 0) ++m.NumPreferitiImportati;
        ServiziVista().RiempiListaPreferiti();
    };
    const bool riuscita = LeggiConDecodificatore(percorso, decodifica, gruppi);
    if (riuscita) errori.Riporta();
    return riuscita;
}
