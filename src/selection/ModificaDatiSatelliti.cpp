/*
 * Changes antenna settings through bit masks, so that settings sharing a byte do not disturb each
 * other. The steps of ApplicaASlot depend on their order: the LNB kind written by step 1 decides
 * how steps 2, 3 and 5 act, and step 3 compares against the low frequency that step 2 may just
 * have stored. ApplicaDatiSatelliti runs them on each chosen slot, redraws it, and records the
 * change once at the end.
 */
#include "selection/ModificaDatiSatelliti.h"

#include "model/AiutiTesto.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "selection/ControlloNumero.h"
#include "selection/RigheDaModificare.h"

namespace {

// Bits 6 and 7 hold the LNB kind, the lower six the frequency code: 0x42 with code 1 becomes 0x41.
Byte ConCodice(Byte tipo, int codice) {
    return static_cast<Byte>((tipo & 0xC0) | (codice & 0x3F));
}

} // namespace

void ApplicaASlot(const SceltaDatiSatelliti& s, DatiLNB& l, DatiSatellite& sat) {
    const std::string freqL = TogliBlank(s.testoFreqL);
    const std::string freqH = TogliBlank(s.testoFreqH);
    // A function rather than a stored value, so that later steps see the kind step 1 has written.
    auto tipo = [&l] { return l.LNBType & 0xC0; };
    // 1.
    if (s.tipoLNB) {
        if (s.voceTipoLNB == 0) {
            l.LNBType &= 0x3F;
        } else if (s.voceTipoLNB == 1) {
            l.LNBType = static_cast<Byte>((l.LNBType & 0x3F) | 0x40);
            // The tone bit is cleared here because step 5 skips universal LNBs.
            l.Alimentazione &= static_cast<Byte>(~0x04);
        } else {
            l.LNBType = static_cast<Byte>((l.LNBType & 0x3F) | 0x80);
        }
    }
    // 2.
    if (s.freqL) {
        if (tipo() == 0x00) {
            l.LNBType = ConCodice(l.LNBType, CodiceLNBSingolo(freqL));
        } else if (tipo() == 0x40) {
            int codice = 0;
            // Uses the high frequency still stored; step 3 works the code out again if that
            // changes too. A universal slot at 9750/10750 set to 9750/10600 gets code 2 here, then
            // code 1 in step 3. Any other pair gives 0.
            if (freqL == "9750" && l.LNBFreqH == 10600)
                codice = 1;
            else if (freqL == "9750" && l.LNBFreqH == 10750)
                codice = 2;
            l.LNBType = ConCodice(l.LNBType, codice);
        }
        l.LNBFreqL = static_cast<std::int16_t>(ValoreCampo(freqL));
    }
    // 3.
    if (s.freqH) {
        if (tipo() == 0x40) {
            int codice = 0;
            if (freqH == "10600" && l.LNBFreqL == 9750)
                codice = 1;
            else if (freqH == "10750" && l.LNBFreqL == 9750)
                codice = 2;
            l.LNBType = ConCodice(l.LNBType, codice);
        }
        l.LNBFreqH = static_cast<std::int16_t>(ValoreCampo(freqH));
    }
    // 4.
    if (s.alimentazione) l.Alimentazione = static_cast<Byte>((l.Alimentazione & 0xFC) | (s.voceAlimentazione & 0x03));
    // 5. A universal LNB chooses its band itself: its tone bit is left alone.
    if (s.k22 && tipo() != 0x40)
        l.Alimentazione = static_cast<Byte>(s.val22KHz ? (l.Alimentazione | 0x04) : (l.Alimentazione & ~0x04));
    // 6.
    if (s.v12) l.Alimentazione = static_cast<Byte>(s.val12V ? (l.Alimentazione | 0x08) : (l.Alimentazione & ~0x08));
    // 7.
    if (s.switchDiseqc) {
        if (s.voceSwitch == 0) {
            l.Switch &= 0xFC;
        } else if (s.voceSwitch == 1) {
            l.Switch = static_cast<Byte>((l.Switch & 0xFC) | 0x01);
            // Only the low half is written, so the 1.1 port in the upper half is kept.
            l.SwitchPort = static_cast<Byte>((l.SwitchPort & 0xF0) | (s.portaSwitch10 & 0x0F));
        } else {
            l.Switch = static_cast<Byte>((l.Switch & 0xFC) | 0x03);
            // Ports 2 (1.0) and 1 (1.1) give 0x12.
            l.SwitchPort = static_cast<Byte>(((s.portaSwitch11 & 0x0F) << 4) | (s.portaSwitch10 & 0x0F));
        }
    }
    // 8.
    if (s.motore) l.Switch = static_cast<Byte>((l.Switch & 0xF3) | ((s.voceMotore & 0x03) << 2));
    // 9.
    if (s.diseqcID) sat.DiSEqCID = static_cast<Byte>(ValoreCampo(s.testoDiseqcID) & 0xFF);
    // 10.
    if (s.skew) l.Switch = static_cast<Byte>(s.valSkew ? (l.Switch | 0x80) : (l.Switch & 0x7F));
}

void ApplicaDatiSatelliti(const SceltaDatiSatelliti& s, const std::vector<int>& righe) {
    auto& m = Lista();
    auto& v = ServiziVista();
    for (int i : IndiciDelleRighe(righe, NumSlotSatelliti)) {
        const auto slot = static_cast<std::size_t>(i);
        ApplicaASlot(s, m.TabLNB[slot], m.TabSatelliti[slot]);
        v.AggiornaRigaSatellite(static_cast<std::int16_t>(slot));
    }
    v.AggiornaInfo();
    v.AggiornaCanaliPreferito();
    m.OkSatellite = true;
    ListaModificata();
}
