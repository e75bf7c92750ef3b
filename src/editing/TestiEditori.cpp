#include "editing/TestiEditori.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/TestiViste.h"

namespace {

constexpr char Grado = '\xB0';

std::string Cifre(int valore, int larghezza) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", larghezza, valore);
    return buf;
}

std::string Allinea(int valore, bool allinea) {
    char buf[16];
    std::snprintf(buf, sizeof buf, allinea ? "%5d" : "%d", valore);
    return buf;
}

} // namespace

const char* const FecDVBS[6] = {"Auto", "1/2", "2/3", "3/4", "5/6", "7/8"};
const char* const FecDVBS2[9] = {"1/2", "2/3", "3/4", "5/6", "7/8", "8/9", "3/5", "4/5", "9/10"};
const char* const FrequenzeOscillatore[10] = {"5150",  "5700",  "5750",  "9750",  "10000",
                                              "10050", "10600", "10750", "11200", "11475"};

std::string VoceSatellite(int slot) {
    const auto& s = Lista().TabSatelliti.at(static_cast<std::size_t>(slot));
    return Cifre(slot + 1, 2) + " - " + TestoPosizione(s.Gradi) + " " + s.Nome;
}

std::string TestoFecVoce(Byte polModFec) {
    if (polModFec > 159) return "Auto";
    return TestoFec(polModFec);
}

std::string VoceTransponder(int indice, bool allineata) {
    const auto& t = Lista().TabTransponder.at(static_cast<std::size_t>(indice));
    std::string testo = Cifre(indice + 1, 4) + " - ";
    if (t.Terrestre())
        return testo + std::to_string(ValoreSenzaSegno(t.Frequenza)) + " - Ch." +
               std::to_string(CanaleTerrestre(t.Frequenza)) + " (" + std::to_string(BandaTerrestre(t.SymbolRate)) +
               " MHz)";
    return testo + Allinea(ValoreSenzaSegno(t.Frequenza), allineata) + " " + LetteraPolarizzazione(t.PolModFec) + " " +
           Allinea(ValoreSenzaSegno(t.SymbolRate), allineata) + " " + TestoFecVoce(t.PolModFec);
}

int VoceFecDopoCambio(int trasmissione, int precedente, int ricordata, Byte polModFec) {
    const int codice = polModFec >> 4;
    if (trasmissione == 1 || trasmissione == 2) {
        if (ricordata < 0) return codice >= 1 && codice <= 9 ? codice - 1 : -1;
        if (precedente == 1 || precedente == 2) return ricordata;
        return ricordata == 0 ? 0 : ricordata - 1;
    }
    if (ricordata < 0) return codice >= 1 && codice <= 5 ? codice : 0;
    if (precedente == 0) return ricordata;
    return ricordata > 4 ? 0 : ricordata + 1;
}

std::int32_t GMTDaValore(double valore) {
    if (valore == 0 || valore > 4294967295.0 || valore < 0) return GMTNessuno;
    if (valore > 2147483647.0) return static_cast<std::int32_t>(static_cast<std::int64_t>(valore) - 4294967296LL);
    return static_cast<std::int32_t>(valore);
}

std::string TestoGMT(std::int32_t gmt) {
    if (gmt == GMTNessuno) return {};
    return std::to_string(gmt < 0 ? static_cast<std::int64_t>(gmt) + 4294967296LL : gmt);
}

std::optional<SatellitePredefinito> LeggiRigaSatelliti(const std::string& riga, int posizioneGradi) {
    const std::string posizione = EstraiValoreAttributo("Position=", riga);
    const std::string nome = EstraiValoreAttributo("Name=", riga);
    if (posizione.empty()) return std::nullopt;
    const double p = NumeroIniziale(posizione);
    if (p < 0 || p > 3599) return std::nullopt;
    const bool ovest = p > 1800;
    // Whole tenths, written with a point whatever the user's locale.
    const long decimi = std::lround(ovest ? 3600 - p : p);
    const std::string testoPos = std::to_string(decimi / 10) + "." + std::to_string(decimi % 10) + (ovest ? "W" : "E");
    SatellitePredefinito s;
    s.decimi = static_cast<int>(ArrotondaPari(p));
    if (TogliBlank(nome).empty())
        s.testo = testoPos;
    else if (posizioneGradi == 0)
        s.testo = nome + " " + testoPos;
    else if (posizioneGradi == 1)
        s.testo = testoPos + " " + nome;
    else
        s.testo = nome;
    return s;
}

std::vector<SatellitePredefinito> LeggiFileSatelliti(const std::string& percorso, int posizioneGradi) {
    std::vector<SatellitePredefinito> voci;
    std::ifstream file(percorso, std::ios::binary);
    std::string riga;
    while (std::getline(file, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (auto s = LeggiRigaSatelliti(riga, posizioneGradi)) voci.push_back(*s);
    }
    return voci;
}

std::string TestoCampoPosizione(int decimi) {
    return Cifre(decimi / 10, 3) + "." + std::to_string(decimi % 10);
}

std::string EtichettaPosizione(int decimi) {
    const bool ovest = decimi > 1800;
    const int v = ovest ? 3600 - decimi : decimi;
    const std::string interi = v / 10 > 0 ? std::to_string(v / 10) : std::string();
    return interi + "." + std::to_string(v % 10) + Grado + (ovest ? "W" : "E");
}

std::string CompletaPosizione(const std::string& cifre) {
    if (cifre.size() >= 4) return cifre;
    std::string c = cifre + "0";
    while (c.size() <= 3)
        c = "0" + c;
    return c;
}

StatoLNB LeggiLNB(const DatiLNB& lnb) {
    StatoLNB s;
    const int codice = lnb.LNBType & 0x3F;
    auto basso = [&] { return lnb.LNBFreqL > 0 ? std::to_string(lnb.LNBFreqL) : std::string("9750"); };
    auto alto = [&] { return lnb.LNBFreqH > 0 ? std::to_string(lnb.LNBFreqH) : std::string("10600"); };
    switch (lnb.LNBType & 0xC0) {
    case 0x00: {
        static const char* const fissi[] = {"5150", "9750", "10000", "10050", "10600", "10750", "11200", "11475"};
        s.tipo = 0;
        s.freqL = codice == 0 ? basso() : codice <= 8 ? fissi[codice - 1] : "9750";
        s.freqH = "10600";
        s.c22Abilitato = true;
        s.c22 = (lnb.Alimentazione & 0x04) != 0;
        break;
    }
    case 0x40:
        s.tipo = 1;
        s.freqL = codice == 1 || codice == 2 ? std::string("9750") : basso();
        s.freqH = codice == 1 ? std::string("10600") : codice == 2 ? std::string("10750") : alto();
        s.freqHAbilitata = true;
        break;
    case 0x80:
        s.tipo = 2;
        if (codice == 0) {
            s.freqL = basso();
            s.freqH = alto();
        }
        s.freqHAbilitata = true;
        s.c22Abilitato = true;
        s.c22 = (lnb.Alimentazione & 0x04) != 0;
        break;
    default:
        break;
    }
    return s;
}

void ScriviTipoLNB(DatiLNB& lnb, int tipo, int voceFreqL, const std::string& testoL, const std::string& testoH,
                   bool c22) {
    // The single-LNB code of each entry of the frequency list; 5700 and 5750 have none.
    static const Byte codici[10] = {1, 0, 0, 2, 3, 4, 5, 6, 7, 8};
    auto imposta22 = [&](bool acceso) {
        lnb.Alimentazione = static_cast<Byte>(acceso ? lnb.Alimentazione | 0x04 : lnb.Alimentazione & ~0x04);
    };
    switch (tipo) {
    case 0:
        lnb.LNBType = voceFreqL >= 0 && voceFreqL < 10 ? codici[voceFreqL] : 0;
        imposta22(c22);
        break;
    case 1:
        lnb.LNBType = testoL == "9750" && testoH == "10600"   ? 0x41
                      : testoL == "9750" && testoH == "10750" ? 0x42
                                                              : 0x40;
        imposta22(false);
        break;
    case 2:
        lnb.LNBType = 0x80;
        imposta22(c22);
        break;
    default:
        break;
    }
}
