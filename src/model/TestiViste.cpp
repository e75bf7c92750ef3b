/*
 * Turns the packed fields of channels, transponders and LNB records into the texts, colours and
 * icon numbers that rows show. Most functions decode one byte or number and depend on nothing
 * else; those that need a transponder or satellite read the current list through Lista() at each
 * call. The channel functions go through TransponderDellaRiga, so a channel without a valid
 * transponder is still drawn, from an empty record.
 */
#include "model/TestiViste.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "model/Esadecimale.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"

namespace {

constexpr char Grado = '\xB0'; // the degree sign in Windows-1252

// Static, so the reference TransponderDellaRiga returns for a bad index stays valid.
const DatiTransponder TransponderVuoto{};

} // namespace

// The cast keeps the 16 bits of a negative value: -1 is written as 65535.
std::string NumeroHex16(std::int16_t v) {
    return "0x" + EsadecimaleMaiuscolo(static_cast<std::uint16_t>(v));
}

// Tenths of a degree eastward, where values above 1800 are west: 130 gives 013.0 E, 3550 gives
// 005.0 W. The sign is written apart because -5 / 10 is 0 and would lose it. The degree sign makes
// the result Windows-1252, not UTF-8.
std::string TestoPosizione(std::int16_t gradi) {
    bool ovest = gradi > 1800;
    int valore = ovest ? 3600 - gradi : gradi;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%s%03d.%d%c%c", valore < 0 ? "-" : "", std::abs(valore) / 10, std::abs(valore) % 10,
                  Grado, ovest ? 'W' : 'E');
    return buf;
}

std::string LetteraPolarizzazione(Byte polModFec) {
    static const char* const lettere[] = {"V", "H", "R", "L"};
    return lettere[polModFec & 3];
}

int CanaleTerrestre(int frequenza) {
    // Halves round to the even neighbour (the default rounding mode), then the quotient truncates.
    auto passo = [](int f, int base, int larghezza, int primo) {
        // In tens: 5060 is 32 tens above 4740, and 32 / 8 + 21 gives channel 25. The even rounding
        // decides at the edges: 4805 gives 6 tens, channel 21, while 4815 gives 8, channel 22.
        int decine = static_cast<int>(std::nearbyint((f - base) / 10.0));
        return decine / larghezza + primo;
    };
    if (frequenza < 1770) return passo(frequenza, 505, 7, 2);
    if (frequenza < 4740) return passo(frequenza, 1770, 7, 5);
    return passo(frequenza, 4740, 8, 21);
}

// A terrestrial transponder keeps this code in its SymbolRate field, as TestoTransponder reads it;
// 0 and unknown codes count as 8 MHz.
int BandaTerrestre(std::int16_t codice) {
    switch (codice) {
    case 1:
        return 7;
    case 2:
        return 6;
    case 3:
        return 5;
    default:
        return 8;
    }
}

// Bit 2 alone decides DVB-S2, and bit 3 then picks 8PSK: 0x08 without 0x04 still reads "DVB-S".
std::string TestoTrasmissione(Byte polModFec) {
    switch (polModFec & 0x0C) {
    case 0x04:
        return "S2 QPSK";
    case 0x0C:
        return "S2 8PSK";
    default:
        return "DVB-S";
    }
}

// The top two bits of LNBType give the kind, the low six the code within it. Kind 0xC0 sets no
// field, so the caller gets TestiLNB's defaults.
TestiLNB TestoLNB(const DatiLNB& lnb, bool nomeBreve) {
    TestiLNB t;
    const int tipo = lnb.LNBType & 0xC0;
    const int codice = lnb.LNBType & 0x3F;
    // An oscillator's frequency is an unsigned 16-bit number, shown as the list holds it and the writers write it
    // back (65535 stays 65535, 0 stays 0): a usual frequency shown in its place would be read, and kept, as the
    // list's.
    auto basso = [&] { return NumeroSenzaSegno(lnb.LNBFreqL); };
    auto alto = [&] { return NumeroSenzaSegno(lnb.LNBFreqH); };
    switch (tipo) {
    case 0x00: {
        const int fisso = OscillatoreLNBSingolo(codice);
        t.scritti = true;
        t.tipo = "Single";
        // Code 0 shows the stored frequency; another code shows its fixed oscillator, or 9750 when
        // OscillatoreLNBSingolo returns 0 for it.
        t.freqL = codice == 0 ? basso() : fisso != 0 ? std::to_string(fisso) : std::string("9750");
        t.usa22KHz = true;
        break;
    }
    case 0x40:
        t.scritti = true;
        t.tipo = nomeBreve ? "Univ." : "Universal";
        t.freqL = codice == 1 || codice == 2 ? std::string("9750") : basso();
        t.freqH = codice == 1 ? std::string("10600") : codice == 2 ? std::string("10750") : alto();
        t.freqHValida = true;
        break;
    case 0x80:
        t.scritti = true;
        t.tipo = "Ocs";
        t.freqL = codice == 0 ? basso() : NumeroSenzaSegno(lnb.LNBFreqL);
        t.freqH = codice == 0 ? alto() : NumeroSenzaSegno(lnb.LNBFreqH);
        t.freqHValida = true;
        t.usa22KHz = true;
        break;
    default:
        break;
    }
    return t;
}

std::string TestoAlimentazione(Byte alimentazione) {
    static const char* const testi[] = {"Off", "13V", "18V", "On (Auto)"};
    return testi[alimentazione & 3];
}

std::string TestoSwitch(Byte sw) {
    switch (sw & 3) {
    case 0:
        return "OFF";
    case 1:
        return "1.0";
    default:
        return "1.0/1.1";
    }
}

// The low two bits of porta are the 1.0 port and the high four the 1.1 port, both counted from 0
// and shown from 1: 0x21 gives "2/3", or just "2" when the switch is 1.0 only.
std::string TestoPortaSwitch(Byte sw, Byte porta) {
    switch (sw & 3) {
    case 0:
        return "";
    case 1:
        return std::to_string((porta & 3) + 1);
    default:
        return std::to_string((porta & 3) + 1) + "/" + std::to_string((porta >> 4) + 1);
    }
}

// Reads bits 2 and 3 of the same byte whose bits 0 and 1 TestoSwitch reads, so motor and switch
// are independent.
std::string TestoMotore(Byte sw, bool perPannello) {
    switch (sw & 0x0C) {
    case 0x04:
        return "1.2";
    case 0x08:
        return "Usals";
    case 0x0C:
        return perPannello ? "Usals/1.2" : "1.2/Usals";
    default:
        return "OFF";
    }
}

// The reference points into the list's table: use it before the table changes.
const DatiTransponder& TransponderDellaRiga(const DatiCanale& c) {
    const auto& tab = Lista().TabTransponder;
    if (c.IndiceTransponder < 0 || c.IndiceTransponder >= static_cast<int>(tab.size())) return TransponderVuoto;
    return tab[static_cast<std::size_t>(c.IndiceTransponder)];
}

// Tests CAS against 0 both ways, while CodificatoPerColore needs it above 0: a negative CAS would
// count here only.
bool CodificatoPerIcona(const DatiCanale& c) {
    return c.CAS != 0 || (c.Flag & FlagCodificato);
}
bool CodificatoPerColore(const DatiCanale& c) {
    return c.CAS > 0 || (c.Flag & FlagCodificato);
}

// With no PIDs at all it is a data channel; with only video or only audio it is not. With both
// counted, it is one only if the first PID of each is 0, a missing entry counting as 0.
bool CanaleDati(const DatiCanale& c) {
    if (c.NumVPid == 0 && c.NumAPid == 0) return true;
    if (c.NumVPid == 0 || c.NumAPid == 0) return false;
    std::int16_t v = c.VPid.empty() ? 0 : c.VPid[0];
    std::int16_t a = c.APid.empty() ? 0 : c.APid[0];
    return v == 0 && a == 0;
}

bool CanaleTerrestreTp(const DatiTransponder& t) {
    return t.IndiceSatellite == SatelliteTerrestre;
}

// The first match wins: skipped, data, HD, radio, TV. So a radio channel on a DVB-S2 transponder
// takes an HD colour. With perPreferiti, TunerVideo is left out of the HD test.
int ColoreCanale(const DatiCanale& c, bool perPreferiti, bool& grassetto) {
    grassetto = (c.Flag & FlagSalta) != 0;
    if (grassetto) return COL_CANALE_SALTATO;
    if (CanaleDati(c)) return COL_CANALE_DATI;
    const bool codificato = CodificatoPerColore(c);
    const bool hd = TransponderDellaRiga(c).DVBS2() || (!perPreferiti && c.TunerVideo != 0);
    if (hd) return codificato ? COL_HD_CODIFICATO : COL_HD_LIBERO;
    if (c.Flag & FlagRadio) return codificato ? COL_RADIO_CODIFICATO : COL_RADIO_LIBERO;
    return codificato ? COL_TV_CODIFICATO : COL_TV_LIBERO;
}

int IconaCanale(const DatiCanale& c) {
    const auto& t = TransponderDellaRiga(c);
    const bool codificato = CodificatoPerIcona(c);
    if (CanaleTerrestreTp(t)) return codificato ? 258 : 257;
    int s = t.IndiceSatellite < NumSlotSatelliti ? t.IndiceSatellite : 0;
    // Slot index 5, scrambled and with TunerVideo bit 0 set, gives 5 + 1 + 64 + 128 = 198.
    return s + 1 + (codificato ? 64 : 0) + ((c.TunerVideo & 1) ? 128 : 0);
}

// indice must be a valid row, as it is not checked here. The offset of 64, and 258 for
// terrestrial, mean "without channels" here, not "scrambled" as in IconaCanale.
int IconaTransponder(std::int16_t indice) {
    const auto& t = Lista().TabTransponder[static_cast<std::size_t>(indice)];
    const bool conCanali = TransponderHaCanali(indice);
    if (CanaleTerrestreTp(t)) return conCanali ? 257 : 258;
    int s = t.IndiceSatellite < NumSlotSatelliti ? t.IndiceSatellite : 0;
    return s + 1 + (conCanali ? 0 : 64);
}

// An index outside the table gives an empty text; a valid one is shown counted from 1.
std::string TestoTransponder(std::int16_t indice) {
    const auto& tab = Lista().TabTransponder;
    if (indice < 0 || indice >= static_cast<int>(tab.size())) return {};
    const auto& t = tab[static_cast<std::size_t>(indice)];
    std::string testo = std::to_string(indice + 1) + " - " + std::to_string(t.Frequenza);
    if (CanaleTerrestreTp(t))
        return testo + " - Ch." + std::to_string(CanaleTerrestre(t.Frequenza)) + " (" +
               std::to_string(BandaTerrestre(t.SymbolRate)) + "MHz)";
    // A slot past the satellite table shows position 0 instead of reading beyond it.
    std::int16_t gradi = t.IndiceSatellite < NumSlotSatelliti ? Lista().TabSatelliti[t.IndiceSatellite].Gradi : 0;
    return testo + " " + LetteraPolarizzazione(t.PolModFec) + " - " + TestoPosizione(gradi);
}
