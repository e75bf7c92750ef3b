/*
 * Turns stored satellite, transponder and LNB values into the texts the editors show, and turns
 * choices and typed values back into stored ones. Positions are tenths of a degree on the full
 * circle, where anything above 1800 is shown as west. The picker entries read the current list,
 * while ScriviTipoLNB changes just the record it is handed. LeggiLNB and ScriviTipoLNB are a pair
 * and must agree on the type bits and the 22 kHz bit.
 */
#include "editing/TestiEditori.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <utility>

#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "model/TestiViste.h"

namespace {

constexpr char Grado = '\xB0';

// larghezza is a minimum: 7 in two places gives "07", while 123 keeps its three digits.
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

// Slots count from 0 but are shown from 1; at() throws for an index outside the table.
std::string VoceSatellite(int slot) {
    const auto& s = Lista().TabSatelliti.at(static_cast<std::size_t>(slot));
    return Cifre(slot + 1, 2) + " - " + TestoPosizione(s.Gradi) + " " + s.Nome;
}

std::string VoceTransponder(int indice, bool allineata) {
    const auto& t = Lista().TabTransponder.at(static_cast<std::size_t>(indice));
    std::string testo = Cifre(indice + 1, 4) + " - ";
    if (t.Terrestre())
        return testo + std::to_string(ValoreSenzaSegno(t.Frequenza)) + " - Ch." +
               std::to_string(CanaleTerrestre(t.Frequenza)) + " (" + std::to_string(BandaTerrestre(t.SymbolRate)) +
               " MHz)";
    return testo + Allinea(ValoreSenzaSegno(t.Frequenza), allineata) + " " + LetteraPolarizzazione(t.PolModFec) + " " +
           Allinea(ValoreSenzaSegno(t.SymbolRate), allineata) + " " + TestoFec(t.PolModFec);
}

// The two FEC lists are offset by one: code 3 (polModFec 0x35) is item 2 in the DVB-S2 list and
// item 3 in the other, whose item 0 takes the codes outside 1 to 5. With no remembered item the
// stored code decides, otherwise the remembered item is carried across: 3 becomes 2 and goes back
// to 3, but DVB-S2 item 6 has no counterpart and falls to 0.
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
    // The upper half of the unsigned range is stored as its negative 32-bit twin: 3000000000
    // becomes -1294967296, and TestoGMT adds 4294967296 to show it again.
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
    // 192 gives "19.2E"; 3300 gives 300 tenths and so "30.0W", while decimi keeps the full-circle
    // 3300.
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

// Entries keep the order of the file and rejected lines are skipped; a file that cannot be opened
// gives an empty list.
std::vector<SatellitePredefinito> LeggiFileSatelliti(const std::string& percorso, int posizioneGradi) {
    std::vector<SatellitePredefinito> voci;
    std::ifstream file(percorso, std::ios::binary);
    std::string riga;
    while (std::getline(file, riga)) {
        // The binary stream leaves the CR of a CRLF line end in place, and it would otherwise end
        // up in the parsed line.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (auto s = LeggiRigaSatelliti(riga, posizioneGradi)) voci.push_back(*s);
    }
    return voci;
}

std::string TestoCampoPosizione(int decimi) {
    return Cifre(decimi / 10, 3) + "." + std::to_string(decimi % 10);
}

// Whole degrees of zero are left out, so 5 gives ".5" and 3300 gives "30.0", each followed by the
// degree sign and the letter.
std::string EtichettaPosizione(int decimi) {
    const bool ovest = decimi > 1800;
    const int v = ovest ? 3600 - decimi : decimi;
    const std::string interi = v / 10 > 0 ? std::to_string(v / 10) : std::string();
    return interi + "." + std::to_string(v % 10) + Grado + (ovest ? "W" : "E");
}

std::string CompletaPosizione(const std::string& cifre) {
    if (cifre.size() >= 4) return cifre;
    // The added zero is the tenths digit, then zeros in front fill four places: "5" becomes "50"
    // and then "0050", 5.0 degrees.
    std::string c = cifre + "0";
    while (c.size() <= 3)
        c = "0" + c;
    return c;
}

StatoLNB LeggiLNB(const DatiLNB& lnb) {
    StatoLNB s;
    // The fields show what the satellite view shows, but for a single LNB's high field and an "Ocs" with
    // frequencies of its own, which start empty.
    const TestiLNB vista = TestoLNB(lnb, false);
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        s.tipo = 0;
        s.freqL = vista.freqL;
        s.freqH = "10600";
        s.c22Abilitato = true;
        s.c22 = (lnb.Alimentazione & 0x04) != 0;
        break;
    case 0x40:
        s.tipo = 1;
        s.freqL = vista.freqL;
        s.freqH = vista.freqH;
        s.freqHAbilitata = true;
        break;
    case 0x80:
        s.tipo = 2;
        // Any low type bits mean an "Ocs" with its own frequencies, so both texts stay empty.
        if ((lnb.LNBType & 0x3F) == 0) {
            s.freqL = vista.freqL;
            s.freqH = vista.freqH;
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

// A single LNB takes its code from the list entry alone, giving 0 for a typed text; the universal
// type is matched on the exact pair of texts. Any other tipo leaves the record untouched.
void ScriviTipoLNB(DatiLNB& lnb, int tipo, int voceFreqL, const std::string& testoL, const std::string& testoH,
                   bool c22) {
    auto imposta22 = [&](bool acceso) {
        lnb.Alimentazione = static_cast<Byte>(acceso ? lnb.Alimentazione | 0x04 : lnb.Alimentazione & ~0x04);
    };
    switch (tipo) {
    case 0:
        lnb.LNBType = voceFreqL >= 0 && voceFreqL < static_cast<int>(FrequenzeElencoLNB.size())
                          ? CodiceLNBSingolo(FrequenzeElencoLNB[static_cast<std::size_t>(voceFreqL)])
                          : 0;
        imposta22(c22);
        break;
    case 1:
        lnb.LNBType = testoL == "9750" && testoH == "10600"   ? 0x41
                      : testoL == "9750" && testoH == "10750" ? 0x42
                                                              : 0x40;
        // A universal LNB offers no 22 kHz choice, so c22 is ignored and the bit is cleared.
        imposta22(false);
        break;
    case 2:
        // The low type bits are dropped, so LeggiLNB will show the view's frequencies afterwards.
        lnb.LNBType = 0x80;
        imposta22(c22);
        break;
    default:
        break;
    }
}
