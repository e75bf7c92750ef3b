/*
 * Writes satellites.xml: a fixed heading, then one element for each satellite slot that has
 * channels, holding its transponders. The tuning values come from the list's own records, and the
 * bits of PolModFec supply polarisation, code rate, system and modulation. The variant changes
 * only the numbering of the code rate.
 */
#include "formats/linux_enigma/SatellitesXml.h"

#include "formatcore/CodiciFec.h"
#include "formats/linux_enigma/TestiLinux.h"

namespace {

// The last line opens the root element, which ScriviSatellitesXml closes at its end.
const char* const Intestazione[] = {
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    "<!-- useable flags are",
    "1   ->  Network Scan",
    "2   ->  Use BAT",
    "4   ->  Use ONIT",
    "8   ->  Skip NITs of known networks",
    "and combinations of this.-->",
    "",
    "<satellites>",
};

// Bits 2 and 3 choose the pair. 0x00 gives system 0, and any other value system 1, with modulation
// 2 only when both bits are set.
std::string SistemaEModulazione(Byte polModFec) {
    switch (polModFec & 0x0C) {
    case 0x00:
        return " system=\"0\" modulation=\"1\"";
    case 0x0C:
        return " system=\"1\" modulation=\"2\"";
    default:
        return " system=\"1\" modulation=\"1\"";
    }
}

std::string RigaTransponder(const DatiTransponder& tp, VarianteSatellitesXml variante) {
    std::string r = "\t\t<transponder frequency=\"" + NumeroSenzaSegno(tp.Frequenza) + "000\" symbol_rate=\"" +
                    NumeroSenzaSegno(tp.SymbolRate) + "000\" polarization=\"" + PolarizzazioneLinux(tp.PolModFec) +
                    "\" fec_inner=\"";
    // The narrower numbering applies only where both conditions hold; DVB-S2 transponders of the
    // Neutrino variant use the Enigma numbers.
    const bool dvbsNeutrino = variante == VarianteSatellitesXml::Neutrino && !tp.DVBS2();
    // On DVB-S zapit knows only 1/2 to 7/8; everything else is "auto".
    const auto numerazione = dvbsNeutrino ? NumerazioneFec::NeutrinoDVBS : NumerazioneFec::Enigma;
    r += std::to_string(NumeroFec(tp.PolModFec, numerazione)) + "\"";
    // zapit, like Enigma, reads a DVB-S2 transponder as DVB-S unless system and modulation say otherwise.
    return r + SistemaEModulazione(tp.PolModFec) + "/>";
}

} // namespace

std::string NomeSatelliteXml(const DatiSatellite& sat) {
    return TestoXML(sat.LenNome != 0 ? sat.Nome.substr(0, sat.LenNome) : NomeSatelliteGenerato(sat.Gradi));
}

std::string ScriviSatellitesXml(const ContestoLinux& c, VarianteSatellitesXml variante) {
    std::string testo;
    for (const char* riga : Intestazione)
        (testo += riga) += FineRigaLinux;
    for (int slot = 0; slot < NumSlotSatelliti; ++slot) {
        if (!c.slotConCanali[slot]) continue;
        const auto& sat = c.lista.TabSatelliti[slot];
        testo += "\t<sat name=\"" + NomeSatelliteXml(sat) + "\" flags=\"1\" position=\"" + PosizioneTesto(sat.Gradi) +
                 "\">" + FineRigaLinux;
        // Transponders without exported channels are included, so the receiver can still tune them
        // in a scan.
        for (const auto& tp : c.lista.TabTransponder)
            if (tp.IndiceSatellite == slot) (testo += RigaTransponder(tp, variante)) += FineRigaLinux;
        (testo += "\t</sat>") += FineRigaLinux;
    }
    return (testo += "</satellites>") += FineRigaLinux;
}
