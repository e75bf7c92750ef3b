/*
 * Translates LNB, polarisation and FEC values between the list's records and the codes of a
 * Vantage file, with one function for reading and one for writing each. For the LNB, Oscillatori
 * and Tipo handle the oscillators, and their callers the power, motor and switch fields.
 */
#include "formats/vantage/CodiciVantage.h"

#include <array>

#include "model/LNBSingoli.h"

namespace {

void Oscillatori(const DatiLNB& lnb, SatelliteVantage& s) {
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto h = static_cast<std::uint16_t>(lnb.LNBFreqH);
    // The top two bits of LNBType choose the kind and the low six a code within it: 0x41 is kind
    // 1, code 1, hence 9750 and 10600.
    const int codice = lnb.LNBType & 0x3F;
    s.loBassa = s.loAlta = 0;
    s.tipoLNB = 0;
    switch (lnb.LNBType >> 6) {
    case 0:
        s.tipoLNB = 2;
        if (const auto oscillatore = static_cast<std::uint16_t>(OscillatoreLNBSingolo(codice)); oscillatore != 0) {
            s.loBassa = s.loAlta = oscillatore;
        } else {
            s.loBassa = l;
            s.loAlta = h;
        }
        break;
    case 1:
        if (codice == 1) {
            s.loBassa = 9750;
            s.loAlta = 10600;
        } else if (codice == 2) {
            s.loBassa = 9750;
            s.loAlta = 10750;
        } else if (codice == 0) {
            s.loBassa = l;
            s.loAlta = h;
        }
        break;
    case 2:
        s.loBassa = l;
        s.loAlta = h;
        break;
    default:
        break;
    }
}

// The frequencies stay 0 when the type alone tells them; other pairs are stored, so that 9750 with
// 9750 gives type 0x40 and both values.
void Tipo(std::uint16_t bassa, std::uint16_t alta, DatiLNB& lnb) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    if (bassa == 9750 && alta == 10600) {
        lnb.LNBType = 0x41;
        return;
    }
    if (bassa == 9750 && alta == 10750) {
        lnb.LNBType = 0x42;
        return;
    }
    if (bassa == 5150) {
        lnb.LNBType = CodiceLNBSingolo(alta);
        if (lnb.LNBType != 0) return;
    } else {
        lnb.LNBType = 0x40;
    }
    lnb.LNBFreqL = static_cast<std::int16_t>(bassa);
    lnb.LNBFreqH = static_cast<std::int16_t>(alta);
}

} // namespace

DatiLNB LNBLettoVantage(const SatelliteVantage& s) {
    DatiLNB lnb;
    lnb.Alimentazione = 3;
    if (s.tono22kHz == 1) lnb.Alimentazione |= 0x04;
    if (s.alimentazione12V == 1) lnb.Alimentazione |= 0x08;
    Tipo(s.loBassa, s.loAlta, lnb);
    lnb.Switch = s.motore == 1 ? 0x04 : s.motore == 2 ? 0x08 : 0;
    lnb.SwitchPort = 0;
    if (s.porta10 > 0) {
        // Inputs 1 to 4 become ports 0 to 3 and 6 becomes port 1; other values leave port 0 but
        // still turn the switch bit on.
        if (s.porta10 <= 4)
            lnb.SwitchPort = static_cast<Byte>(s.porta10 - 1);
        else if (s.porta10 == 6)
            lnb.SwitchPort = 1;
        lnb.Switch = static_cast<Byte>((lnb.Switch & 0xFC) | 0x01);
    }
    // The list keeps a 1.1 input in a nibble: inputs above 16 cannot be held and are left out.
    if (s.porta11 >= 1 && s.porta11 <= 16) {
        // The 1.1 input takes the high nibble: porta10 2 and porta11 5 give 1 | (4 << 4) = 0x41.
        lnb.SwitchPort = static_cast<Byte>(lnb.SwitchPort | ((s.porta11 - 1) << 4));
        lnb.Switch = static_cast<Byte>((lnb.Switch & 0xFC) | 0x03);
    }
    return lnb;
}

void LNBScrittoVantage(const DatiLNB& lnb, SatelliteVantage& s) {
    Oscillatori(lnb, s);
    s.porta10 = s.porta11 = 0;
    // Both bits are tested before bit 0 alone, which would otherwise catch the 1.1 case and lose
    // porta11.
    if ((lnb.Switch & 0x03) == 0x03) {
        s.porta10 = static_cast<std::uint8_t>((lnb.SwitchPort & 0x03) + 1);
        s.porta11 = static_cast<std::uint16_t>((lnb.SwitchPort >> 4) + 1);
    } else if (lnb.Switch & 0x01) {
        s.porta10 = static_cast<std::uint8_t>((lnb.SwitchPort & 0x03) + 1);
    }
    s.motore = lnb.Switch & 0x08 ? 2 : lnb.Switch & 0x04 ? 1 : 0;
    s.tono22kHz = lnb.Alimentazione & 0x04 ? 1 : 0;
    s.alimentazione12V = lnb.Alimentazione & 0x08 ? 1 : 0;
}

Byte PolarizzazioneLettaVantage(std::uint8_t file) {
    constexpr std::array<Byte, 4> pol = {1, 0, 3, 2};
    return file < pol.size() ? pol[file] : 0;
}

std::uint8_t PolarizzazioneScrittaVantage(Byte polarizzazione) {
    // Swapping 0 with 1 and 2 with 3 undoes itself, so this table equals the one for reading.
    constexpr std::array<std::uint8_t, 4> pol = {1, 0, 3, 2};
    return pol[polarizzazione & 3u];
}

// The results leave the low two bits clear for the polarisation that the reader adds with OR.
Byte FecLettoVantage(std::uint8_t fec, bool variante22) {
    switch (fec) {
    case 1:
        return variante22 ? 0x10 : 0x1C;
    case 2:
        return 0x20;
    case 3:
        return 0x30;
    case 5:
        return 0x40;
    case 7:
        return 0x50;
    default:
        return 0;
    }
}

std::uint8_t FecScrittoVantage(const DatiTransponder& tp, bool variante22) {
    if (!variante22) return tp.DVBS2() ? 1 : 0;
    switch (tp.PolModFec >> 4) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 4:
        return 5;
    case 5:
        return 7;
    default:
        return 0;
    }
}
