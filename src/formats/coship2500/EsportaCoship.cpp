/*
 * Supplies the Coship wording of a factory-data text file to the shared writer
 * EsportaListaFabbrica. SchemaCoship hands over the channel limit, the fixed texts and the
 * functions that build the head, the satellite lines, the start of a service line and its
 * favourite mask. Testa and RigaSatellite read the open list by slot number, and both sides go
 * through Lnb, so the antenna and satellite lines of a slot agree on oscillators and LNB kind.
 */
#include "formats/coship2500/EsportaCoship.h"

#include <cstdio>

#include "formatcore/ScritturaFabbrica.h"
#include "formats/coship2500/TestoCoship.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"

namespace {

// The low and high oscillator columns and the LNB kind. An LNB type with both top bits set has no table entry:
// its own frequencies are written, as for the 0x80 type, so the line keeps every column.
struct ColonneLnb {
    std::string coppia;
    bool universale = false;
};

ColonneLnb Lnb(const DatiLNB& lnb) {
    const int codice = lnb.LNBType & 0x3F;
    const std::string proprie =
        ColonnaFabbrica(QuattroCifre(lnb.LNBFreqL), 10) + ColonnaFabbrica(QuattroCifre(lnb.LNBFreqH), 10);
    // The top two bits of LNBType choose the family and the low six the entry: 0x41 is family
    // 0x40, code 1, hence 9750 and 10600, universal. A code without an entry falls back on the
    // LNB's own frequencies.
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        if (codice >= 1 && codice <= 8)
            return {ColonnaFabbrica("5150", 10) + ColonnaFabbrica(OscillatoreLNBSingolo(codice), 10), false};
        return {proprie, false};
    case 0x40:
        if (codice == 1) return {ColonnaFabbrica("9750", 10) + ColonnaFabbrica("10600", 10), true};
        if (codice == 2) return {ColonnaFabbrica("9750", 10) + ColonnaFabbrica("10750", 10), true};
        return {proprie, true};
    default:
        return {proprie, true};
    }
}

std::string RigaAntenna(int slot, bool usato, const DatiLNB& lnb) {
    char numero[8];
    std::snprintf(numero, sizeof numero, "%2d", slot + 1);
    std::string r = std::string("a         ") + numero + "       ";
    // The fixed text stands for every column after the number, so the LNB data of an unused slot
    // are not looked at.
    if (!usato) return r + AntennaNonUsata;
    const auto colonne = Lnb(lnb);
    r += ColonnaFabbrica(colonne.universale ? "universal" : "normal", 17) + colonne.coppia;
    r += ColonnaFabbrica(MotoreFabbrica(lnb) ? "d" : "f", 21);
    r += ColonnaFabbrica(PortaFabbrica(lnb), 11);
    // Bit 2 of Alimentazione gives the 22 kHz column, bit 3 the 12 V one and bits 0 and 1 the
    // voltage: 0x06 writes 22, 0 and 18. Voltage codes 0 and 3 write n.
    r += ColonnaFabbrica((lnb.Alimentazione & 0x04) ? "22" : "0", 11);
    r += ColonnaFabbrica((lnb.Alimentazione & 0x08) ? "12" : "0", 11);
    const int tensione = lnb.Alimentazione & 3;
    return r + ColonnaFabbrica(tensione == 1 ? "0" : tensione == 2 ? "18" : "n", 11);
}

void Testa(TestoFabbrica& f, const SlotUsati& usato) {
    const auto& m = Lista();
    f.Righe(TestaCoship);
    f.Righe(RiquadroAntenne);
    for (int s = 0; s < NumSlotSatelliti; ++s)
        f.Riga(RigaAntenna(s, usato[static_cast<std::size_t>(s)], m.TabLNB[static_cast<std::size_t>(s)]));
    f.Righe(RiquadroSatelliti);
}

std::string RigaSatellite(int slot) {
    const auto& sat = Lista().TabSatelliti[static_cast<std::size_t>(slot)];
    const auto& lnb = Lista().TabLNB[static_cast<std::size_t>(slot)];
    const auto colonne = Lnb(lnb);
    std::string r = "  s       " + NomeCoship(sat.Nome.substr(0, sat.LenNome));
    r += colonne.coppia + ColonnaFabbrica(colonne.universale ? "universal" : "normal", 10);
    r += ColonnaFabbrica(AngoloFabbrica(sat.Gradi), 10) + ColonnaFabbrica(LatoFabbrica(sat.Gradi), 10);
    r += ColonnaFabbrica(MotoreFabbrica(lnb) ? "y" : "n", 10);
    return r + ColonnaFabbrica(sat.DiSEqCID, 10);
}

// The antenna of a service is its satellite's: one antenna line per slot.
std::string TestaServizio(const DatiCanale& ch, int slot) {
    const std::string tag = (ch.Flag & FlagRadio) ? "r         " : "v         ";
    return tag + NomeCoship(NomeCanaleFabbrica(ch)) + ColonnaFabbrica(slot + 1, 10);
}

// The mask of every group that holds the channel, as the reader takes it: one bit per group.
std::string Maschera(const std::vector<int>& gruppi) {
    // Groups 0 and 3 give 1 + 8 = 9, and no group gives 0. The reader takes the mask as one byte,
    // so group numbers must stay within 0 to 7.
    int maschera = 0;
    for (int g : gruppi)
        maschera |= 1 << g;
    return std::to_string(maschera);
}

SchemaFabbrica SchemaCoship() {
    SchemaFabbrica s;
    s.limiteCanali = LimiteCanaliCoship;
    s.testa = Testa;
    s.rigaSatellite = RigaSatellite;
    s.segnaposto = SatelliteNonUsato;
    s.tensioneTransponder = "14";
    s.riquadroProgrammi = RiquadroProgrammi;
    s.testaServizio = TestaServizio;
    s.preferiti = Maschera;
    return s;
}

} // namespace

bool EsportaListaCoship2500(const std::string& percorso, bool soloSelezionati) {
    return EsportaListaFabbrica(percorso, soloSelezionati, SchemaCoship());
}
