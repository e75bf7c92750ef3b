#include "formatcore/ListaFabbrica.h"

#include <optional>

#include "formatcore/CampiImportati.h"
#include "formatcore/CodiciFec.h"
#include "model/AiutiTesto.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr int Scartato = -1;

// Calls riga for every line of the text, whatever its end.
template <class F> void PerOgniRiga(const std::string& testo, F riga) {
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        const std::size_t fine = testo.find_first_of("\r\n", inizio);
        riga(testo.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio));
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
}

SatelliteFabbrica Satellite(ParoleFabbrica& p, const SintassiFabbrica& sintassi) {
    SatelliteFabbrica s;
    s.nome = p.Nome();
    s.impianto.bassa = p.Intero();
    s.impianto.alta = p.Intero();
    s.impianto.tipoLnb = p.Minuscolo();
    s.angolo = p.Testo();
    s.estOvest = p.Minuscolo();
    s.motore = p.Minuscolo() == "y";
    if (sintassi.codaSatellite) sintassi.codaSatellite(p, s);
    s.valido = p.Valida();
    return s;
}

TransponderFabbrica Transponder(ParoleFabbrica& p) {
    TransponderFabbrica t;
    t.frequenza = p.SenzaSegno();
    t.symbolRate = p.SenzaSegno();
    t.polarizzazione = p.Minuscolo();
    p.Byte(); // tone, voltage and 12 V output are the antenna's
    p.Byte();
    p.Byte();
    t.fec = p.Testo();
    t.valido = p.Valida();
    return t;
}

ServizioFabbrica Servizio(ParoleFabbrica& p) {
    ServizioFabbrica s;
    s.tag = p.Tag();
    s.nome = p.Nome();
    s.antenna = p.Byte();
    s.satellite = p.Byte();
    s.transponder = p.Intero();
    s.sid = p.SenzaSegno();
    s.video = p.Intero();
    s.audio = p.Intero();
    s.pcr = p.SenzaSegno();
    s.televideo = p.Intero();
    s.codificato = p.Vero();
    s.preferiti = p.Testo();
    s.bloccato = p.Vero();
    s.valido = p.Valida();
    return s;
}

// The antenna line a service names, or nullptr for none (0) or a number past the antenna lines: such a service still
// comes in, its satellite taking the LNB of its own line.
const ImpiantoFabbrica* AntennaDelServizio(const RigheFabbrica& righe, const ServizioFabbrica& servizio) {
    if (servizio.antenna == 0 || servizio.antenna > righe.antenne.size()) return nullptr;
    return &righe.antenne[servizio.antenna - 1u];
}

// The LNB and switch of a satellite: from the antenna line its first readable service names, where the family says
// so and that line could be read, else from the satellite line itself.
ImpiantoFabbrica Impianto(const RigheFabbrica& righe, int numero, const RegoleFabbrica& regole) {
    const auto& s = righe.satelliti[static_cast<std::size_t>(numero)];
    if (!regole.antennaDalServizio) return s.impianto;
    for (const auto& servizio : righe.servizi) {
        if (servizio.satellite != numero + 1 || !servizio.valido) continue;
        const auto* antenna = AntennaDelServizio(righe, servizio);
        return antenna && antenna->valido ? *antenna : s.impianto;
    }
    return s.impianto;
}

bool Tra(char lettera, const std::string& lettere) {
    return lettera != '\0' && lettere.find(lettera) != std::string::npos;
}

// Single-oscillator codes 1 to 8 by their high frequency, with 5150 as the low one; 0 for none.
int CodiceOscillatore(std::int16_t alta, const RegoleFabbrica& regole) {
    if (alta == regole.altraCodice1) return 1;
    return CodiceLNBSingolo(alta);
}

// A fresh record for every satellite: nothing of the previous one carries over. A single LNB whose oscillators have
// no code keeps them, as a single LNB unless the family reads two different ones as a universal LNB.
DatiLNB Lnb(const ImpiantoFabbrica& i, const RegoleFabbrica& regole) {
    DatiLNB lnb{0, 0, 0, 0, 0, 0};
    const char tipo = i.tipoLnb.empty() ? '\0' : i.tipoLnb[0];
    auto frequenzeProprie = [&](Byte codice) {
        lnb.LNBType = codice;
        lnb.LNBFreqL = i.bassa;
        lnb.LNBFreqH = i.alta;
    };
    if (Tra(tipo, regole.lettereUniversale)) {
        if (i.bassa == 9750 && i.alta == 10600)
            lnb.LNBType = 0x41;
        else if (i.bassa == 9750 && i.alta == 10750)
            lnb.LNBType = 0x42;
        else
            frequenzeProprie(0x40);
    } else if (Tra(tipo, regole.lettereSingolo)) {
        const int codice = i.bassa == 5150 ? CodiceOscillatore(i.alta, regole) : 0;
        const bool universale = regole.singoloConDueOscillatoriUniversale && DueOscillatoriFabbrica(i.bassa, i.alta);
        if (codice > 0)
            lnb.LNBType = static_cast<Byte>(codice);
        else
            frequenzeProprie(universale ? 0x40 : 0);
    } else {
        frequenzeProprie(0x40);
    }
    const std::string porte = "abcd";
    if (i.diseqc.size() == 1 && porte.find(i.diseqc[0]) != std::string::npos) {
        lnb.SwitchPort = static_cast<Byte>(porte.find(i.diseqc[0]));
        lnb.Switch |= 0x01;
    }
    lnb.Alimentazione = i.tensione == "0" ? 1 : i.tensione == "18" ? 2 : 3;
    if (i.toni22) lnb.Alimentazione |= 0x04;
    if (i.uscita12) lnb.Alimentazione |= 0x08;
    return lnb;
}

// The position in tenths of a degree, west stored as 3600 - w; nullopt for an angle beyond 180 degrees.
std::optional<std::int16_t> Posizione(const SatelliteFabbrica& s) {
    const double decimi = ArrotondaPari(NumeroIniziale(s.angolo) * 10);
    if (!(decimi >= 0 && decimi <= 1800)) return std::nullopt;
    auto gradi = static_cast<std::int16_t>(decimi);
    if (!s.estOvest.empty() && s.estOvest[0] == 'w' && gradi > 0) gradi = static_cast<std::int16_t>(3600 - gradi);
    return gradi;
}

// The index of the satellite in letta; Scartato for a filler line, and, counted, for a line that is not valid (a
// position beyond 180 degrees or a DiSEqC position beyond a byte among them).
int AggiungiSatellite(const RigheFabbrica& righe, int numero, const RegoleFabbrica& regole,
                      ListaLettaConScarti& esito) {
    const auto& s = righe.satelliti[static_cast<std::size_t>(numero)];
    if (SegnapostoFabbrica(s)) return Scartato;
    const auto gradi = Posizione(s);
    if (!s.valido || !gradi || s.numeroDiseqc < 0 || s.numeroDiseqc > 255) {
        ++esito.scartati;
        return Scartato;
    }
    SatelliteLetto sl;
    ImpostaNome(sl.sat, s.nome);
    sl.sat.Gradi = *gradi;
    sl.sat.DiSEqCID = static_cast<Byte>(s.numeroDiseqc);
    sl.lnb = Lnb(Impianto(righe, numero, regole), regole);
    // Only a line that names a motor gives one: a fixed dish stays fixed. The column does not tell a DiSEqC 1.2
    // motor from a USALS one, so a motor away from 0 gets both.
    if (s.motore) {
        sl.lnb.Switch |= 0x04;
        if (sl.sat.Gradi > 0) sl.lnb.Switch |= 0x08;
    }
    esito.lista.satelliti.push_back(sl);
    return static_cast<int>(esito.lista.satelliti.size()) - 1;
}

Byte PolModFec(const TransponderFabbrica& t) {
    auto v = static_cast<Byte>(CodiceDaFrazioneFec(t.fec, UltimoFecDVBS) << 4);
    if (!t.polarizzazione.empty() && t.polarizzazione[0] == 'h') v |= 1;
    return v;
}

// The transponders of every satellite line, in file order; mappa gets their index in the list read or Scartato.
void AggiungiTransponder(const RigheFabbrica& righe, const std::vector<int>& satelliti, ListaLettaConScarti& esito,
                         std::vector<int>& mappa) {
    auto& letta = esito.lista;
    mappa.assign(righe.transponder.size(), Scartato);
    for (std::size_t s = 0; s < righe.satelliti.size(); ++s) {
        for (int t : righe.satelliti[s].transponder) {
            const auto& riga = righe.transponder[static_cast<std::size_t>(t)];
            if (satelliti[s] == Scartato || !riga.valido) {
                ++esito.scartati;
                continue;
            }
            auto tp = TransponderImportato();
            tp.Frequenza = riga.frequenza;
            tp.SymbolRate = riga.symbolRate;
            tp.PolModFec = PolModFec(riga);
            letta.transponder.push_back({tp, satelliti[s]});
            mappa[static_cast<std::size_t>(t)] = static_cast<int>(letta.transponder.size()) - 1;
        }
    }
}

DatiCanale Canale(const ServizioFabbrica& s) {
    DatiCanale ch = DatiCanale::Nuovo();
    ch.PMT = -1;
    ImpostaNomeOVuoto(ch, s.nome);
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
int TransponderDelServizio(const RigheFabbrica& righe, const ServizioFabbrica& s, const std::vector<int>& mappa) {
    if (s.satellite < 1 || s.satellite > righe.satelliti.size()) return Scartato;
    const auto& linee = righe.satelliti[s.satellite - 1u].transponder;
    if (s.transponder < 1 || s.transponder > static_cast<int>(linee.size())) return Scartato;
    return mappa[static_cast<std::size_t>(linee[static_cast<std::size_t>(s.transponder - 1)])];
}

void AggiungiServizi(const RigheFabbrica& righe, const std::vector<int>& mappa, const RegoleFabbrica& regole,
                     ListaLettaConScarti& esito) {
    auto& letta = esito.lista;
    std::vector<int> gruppi;
    for (const auto& s : righe.servizi) {
        const int tp = TransponderDelServizio(righe, s, mappa);
        gruppi.clear();
        if (!s.valido || tp == Scartato ||
            (regole.gruppiDelServizio && !regole.gruppiDelServizio(s.preferiti, gruppi, esito.scartati))) {
            ++esito.scartati;
            continue;
        }
        letta.canali.push_back({Canale(s), tp, -1});
        const int canale = static_cast<int>(letta.canali.size()) - 1;
        for (int g : gruppi)
            if (g >= 0 && g < static_cast<int>(regole.gruppi.size())) letta.voci.push_back({g, canale});
    }
}

} // namespace

ParoleFabbrica::ParoleFabbrica(std::string riga, EstrattoreParola estrai) : riga_(std::move(riga)), estrai_(estrai) {
    tag_ = MinuscoloTesto(estrai_(riga_));
}

std::string ParoleFabbrica::Minuscolo() {
    return MinuscoloTesto(Testo());
}

std::string ParoleFabbrica::Nome() {
    const std::string parola = Testo();
    if (parola.size() < 2) {
        valida_ = false;
        return {};
    }
    std::string nome = TogliBlank(parola.substr(1, parola.size() - 2));
    if (nome.size() > 255) nome.resize(255);
    return nome;
}

RigheFabbrica LeggiRigheFabbrica(const std::string& testo, const SintassiFabbrica& sintassi) {
    RigheFabbrica r;
    PerOgniRiga(testo, [&](const std::string& grezza) {
        const std::string riga = TogliBlank(grezza);
        if (riga.empty()) return;
        const std::string tipo = MinuscoloTesto(riga.substr(0, 1));
        ParoleFabbrica parole(riga, sintassi.estrai);
        if (tipo == "a" && sintassi.antenna) {
            r.antenne.push_back(sintassi.antenna(parole));
            r.antenne.back().valido = parole.Valida();
        } else if (tipo == "s") {
            r.satelliti.push_back(Satellite(parole, sintassi));
        } else if (tipo == "t") {
            if (r.satelliti.empty()) {
                ++r.scartate;
                return;
            }
            r.transponder.push_back(Transponder(parole));
            r.satelliti.back().transponder.push_back(static_cast<int>(r.transponder.size()) - 1);
        } else if (tipo == "v" || tipo == "r") {
            r.servizi.push_back(Servizio(parole));
            r.conProgrammi = true;
        } else if (tipo == "#" && MinuscoloTesto(riga).find("[program information]") != std::string::npos) {
            r.conProgrammi = true;
        }
    });
    return r;
}

bool DueOscillatoriFabbrica(std::int16_t bassa, std::int16_t alta) {
    return bassa != 5150 && bassa != 0 && alta != 0 && bassa != alta;
}

bool SegnapostoFabbrica(const SatelliteFabbrica& satellite) {
    return satellite.nome.empty() && satellite.transponder.empty() &&
           ArrotondaPari(NumeroIniziale(satellite.angolo) * 10) == 0;
}

ListaLettaConScarti DecodificaFabbrica(const RigheFabbrica& righe, const RegoleFabbrica& regole) {
    ListaLettaConScarti esito;
    esito.scartati = righe.scartate;
    esito.troncata = !righe.conProgrammi;
    for (const auto& a : righe.antenne)
        if (!a.valido) ++esito.scartati;
    esito.lista.unione = RegolaUnione::ComeImpostata;
    std::vector<int> satelliti;
    for (int s = 0; s < static_cast<int>(righe.satelliti.size()); ++s)
        satelliti.push_back(AggiungiSatellite(righe, s, regole, esito));
    std::vector<int> mappa;
    AggiungiTransponder(righe, satelliti, esito, mappa);
    esito.lista.gruppi = regole.gruppi;
    // The family's groups go in also with an import that brings no new channel.
    esito.lista.gruppiSenzaCanali = GruppiSenzaCanaliNuovi::SoloGruppi;
    AggiungiServizi(righe, mappa, regole, esito);
    return esito;
}

bool ImportaListaFabbrica(const std::string& percorso, const SintassiFabbrica& sintassi, const RegoleFabbrica& regole) {
    AzzeraContatoriImportazione(true);
    return LeggiConScarti(percorso, [&](std::span<const std::uint8_t> dati) {
        return DecodificaFabbrica(LeggiRigheFabbrica(std::string(dati.begin(), dati.end()), sintassi), regole);
    });
}
