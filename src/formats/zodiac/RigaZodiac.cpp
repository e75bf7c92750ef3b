/*
 * Composes the text line of one channel from the channel, its transponder and its satellite.
 * RigaZodiac joins labelled fields with "*", and the helpers above it give each value its fixed
 * width, so a missing value becomes zeros or blanks and its field never disappears. The line end
 * is left to the caller.
 */
#include "formats/zodiac/RigaZodiac.h"

#include <cstdio>

#include "formatcore/TestoScritto.h"
#include "model/CodiciLingua.h"
#include "model/Impostazioni.h"

namespace {

// Fifteen characters: the name cut or filled with blanks. "*" separates the fields and a control character would
// end or split the line, so neither may stand in a name.
std::string Nome15(const std::string& nome, Byte lunghezza) {
    // The cut comes first and the padding last, so a name that loses control characters still
    // fills 15 places.
    std::string r = SenzaControllo(nome.substr(0, std::min<std::size_t>(lunghezza, 15)));
    r.resize(15, ' ');
    for (char& c : r)
        if (c == '*') c = SostitutoScrittura();
    return r;
}

std::string Cifre5(int valore) {
    // Five digits are a minimum: 12 gives "00012", and a longer number is not cut.
    char testo[16];
    std::snprintf(testo, sizeof testo, "%05d", valore);
    return testo;
}

std::string Pid5(Byte numero, const std::vector<std::int16_t>& pid) {
    // The mask drops the flag bits stored with the PID, such as the AC3 one; without a PID the
    // field is "00000".
    return Cifre5(numero == 0 || pid.empty() ? 0 : pid.front() & MascheraPid);
}

std::string Frequenza(std::int16_t frequenza) {
    std::string r = NumeroSenzaSegno(frequenza);
    // Padded with blanks, unlike the other numbers: 3720 becomes " 3720".
    if (r.size() < 5) r.insert(0, 5 - r.size(), ' ');
    return r;
}

std::string PidAudioAC3(const DatiCanale& ch) {
    // Takes the first audio PID flagged as AC3, bounded by both the declared count and the real
    // size.
    for (std::size_t i = 0; i < ch.NumAPid && i < ch.APid.size(); ++i)
        if (ch.APid[i] & PidAC3) return Cifre5(ch.APid[i] & MascheraPid);
    return "00000";
}

std::string Fec(Byte polModFec) {
    // The code sits in the upper four bits: 0x32 gives 3, written "03". Values outside 1 to 5
    // become "00".
    const int fec = polModFec >> 4;
    return fec >= 1 && fec <= 5 ? "0" + std::to_string(fec) : "00";
}

std::string Lingua(const DatiCanale& ch) {
    // The language of the first audio PID; without one, or with a code beyond the table, three
    // blanks keep the width.
    if (ch.NumAPid == 0 || ch.LinguaAPid.empty() || ch.LinguaAPid.front() >= NumCodiciLingua) return "   ";
    return CodiciLingua[ch.LinguaAPid.front()];
}

} // namespace

std::string RigaZodiac(const DatiCanale& ch, const DatiTransponder& tp, const DatiSatellite& sat) {
    static const char* const polarizzazione[] = {"*V", "*H", "*R", "*L"};
    const bool est = sat.Gradi <= 1800;
    std::string r;
    r.reserve(180);
    r += Nome15(ch.Nome, ch.LenNome);
    r += "*";
    r += Nome15(sat.Nome, sat.LenNome);
    r += std::string(5, '\x14');
    // Positions past 1800 are measured westward: 3550 is written as 00050 with "W".
    r += "*poz:" + Cifre5(est ? sat.Gradi : 3600 - sat.Gradi);
    r += est ? "*E*frec:" : "*W*frec:";
    r += Frequenza(tp.Frequenza);
    // The two lowest bits choose among the four polarizations, so the index cannot leave the
    // array.
    r += polarizzazione[tp.PolModFec & 3];
    r += "*SR:" + Cifre5(ValoreSenzaSegno(tp.SymbolRate));
    r += "*vpid:" + Pid5(ch.NumVPid, ch.VPid);
    r += "*apid:" + Pid5(ch.NumAPid, ch.APid);
    r += "*sid:" + Cifre5(ValoreSenzaSegno(ch.SID));
    r += "*pcr:" + Cifre5(ValoreSenzaSegno(ch.PCR));
    r += "*pmt:" + Cifre5(ValoreSenzaSegno(ch.PMT));
    r += "*ttext:" + Pid5(ch.NumTPid, ch.TPid);
    r += "*ac3:" + PidAudioAC3(ch);
    r += "*FEC:" + Fec(tp.PolModFec);
    r += "*TID:" + Cifre5(ValoreSenzaSegno(tp.TID));
    r += "*" + Lingua(ch) + "?";
    return r;
}
