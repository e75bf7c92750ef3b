#include "formats/iotronic7121/EsportaIotronic.h"

#include "formatcore/ListaFabbrica.h"
#include "formatcore/ScritturaFabbrica.h"
#include "formats/iotronic7121/TestoIotronic.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"

namespace {

// A single LNB with its own oscillator. Two different oscillators on a "normal" line mean a universal LNB to the
// files' readers: a second oscillator that the single LNB does not use is written as its only one.
std::string SingoloProprio(const DatiLNB& lnb) {
    const std::int16_t alta = DueOscillatoriFabbrica(lnb.LNBFreqL, lnb.LNBFreqH) ? lnb.LNBFreqL : lnb.LNBFreqH;
    return ColonnaFabbrica(QuattroCifre(lnb.LNBFreqL), 10) + ColonnaFabbrica(QuattroCifre(alta), 10) +
           ColonnaFabbrica("normal", 10);
}

// lnb_low, lnb_high and lnb_type. A universal LNB with its own oscillators, and the kinds above it, are written
// "universal" with their frequencies: "normal" would read back as a single LNB.
std::string ColonneLnb(const DatiLNB& lnb) {
    const int codice = lnb.LNBType & 0x3F;
    const std::string proprie =
        ColonnaFabbrica(QuattroCifre(lnb.LNBFreqL), 10) + ColonnaFabbrica(QuattroCifre(lnb.LNBFreqH), 10);
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        if (codice < 1 || codice > 8) return SingoloProprio(lnb);
        // Code 1, the lone 5150 oscillator, is written as this list's C-band pair 5150/5750.
        return ColonnaFabbrica("5150", 10) + ColonnaFabbrica(codice == 1 ? 5750 : OscillatoreLNBSingolo(codice), 10) +
               ColonnaFabbrica(codice == 1 ? "oscband" : "normal", 10);
    case 0x40:
        if (codice == 1)
            return ColonnaFabbrica("9750", 10) + ColonnaFabbrica("10600", 10) + ColonnaFabbrica("universal", 10);
        if (codice == 2)
            return ColonnaFabbrica("9750", 10) + ColonnaFabbrica("10750", 10) + ColonnaFabbrica("wideband", 10);
        return proprie + ColonnaFabbrica("universal", 10);
    default:
        return proprie + ColonnaFabbrica("universal", 10);
    }
}

std::string RigaSatellite(int slot) {
    const auto& sat = Lista().TabSatelliti[static_cast<std::size_t>(slot)];
    const auto& lnb = Lista().TabLNB[static_cast<std::size_t>(slot)];
    std::string r = "  s " + NomeIotronic(sat.Nome.substr(0, sat.LenNome)) + ColonneLnb(lnb);
    r += ColonnaFabbrica(AngoloFabbrica(sat.Gradi), 10) + ColonnaFabbrica(LatoFabbrica(sat.Gradi), 10);
    r += ColonnaFabbrica(MotoreFabbrica(lnb) ? "y" : "n", 10) + ColonnaFabbrica(PortaFabbrica(lnb), 10);
    r += ColonnaFabbrica((lnb.Alimentazione & 0x04) ? "22" : "0", 10);
    return r + ColonnaFabbrica((lnb.Alimentazione & 0x08) ? "12" : "0", 10);
}

std::string RigaSatelliteNonUsato() {
    std::string r = "  s \"            \"  ";
    for (const char* v : {"9750", "10600", "universal", "0.0", "east", "n", "n", "0", "0"})
        r += ColonnaFabbrica(v, 10);
    return r;
}

// The satellite line holds the antenna settings: a service names none.
std::string TestaServizio(const DatiCanale& ch, int) {
    const std::string tag = (ch.Flag & FlagRadio) ? "  r       " : "  v       ";
    return tag + NomeIotronic(NomeCanaleFabbrica(ch)) + ColonnaFabbrica("0", 10);
}

// The digits of the groups that hold the channel, "0" for none.
std::string Cifre(const std::vector<int>& gruppi) {
    std::string cifre;
    for (int g : gruppi)
        cifre += static_cast<char>('1' + g);
    return cifre.empty() ? "0" : cifre;
}

SchemaFabbrica SchemaIotronic() {
    SchemaFabbrica s;
    s.limiteCanali = LimiteCanaliIotronic;
    s.testa = [](TestoFabbrica& f, const SlotUsati&) { f.Righe(TestaIotronic); };
    s.rigaSatellite = RigaSatellite;
    s.segnaposto = RigaSatelliteNonUsato();
    s.tensioneTransponder = "18";
    s.riquadroProgrammi = BloccoProgrammi;
    s.testaServizio = TestaServizio;
    s.pcrComePid = true;
    s.preferiti = Cifre;
    return s;
}

} // namespace

bool EsportaListaIotronic7121(const std::string& percorso, bool soloSelezionati) {
    return EsportaListaFabbrica(percorso, soloSelezionati, SchemaIotronic());
}
