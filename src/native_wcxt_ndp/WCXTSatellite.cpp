/*
 * Translates between a satellite slot of the model and its 44-byte record in the image. Decoding
 * reads the fields in stored order, gives just a flag for the terrestrial pseudo-satellite, and
 * otherwise unpacks two Longs and two words into oscillators, power, switch and DiSEqC ID.
 * Encoding packs the same fields back, working out the LNB kind from type and frequencies. No
 * state is shared between calls: each one moves the reader or writer on by one record, so records
 * must be handled in image order.
 */
#include "native_wcxt_ndp/WCXTSatellite.h"

#include "model/LNBSingoli.h"

namespace {

// LNB kinds of the Long at +8.
constexpr std::uint32_t KindSingolo = 0;
constexpr std::uint32_t KindUniversale = 1;
constexpr std::uint32_t KindOCS = 2;
constexpr std::uint32_t KindUniversale10000 = 8;
constexpr std::uint32_t KindUniversale9550 = 13;

constexpr Byte TipoUniversale = 0x40;
constexpr Byte TipoOCS = 0x80;

constexpr std::uint32_t MascheraFreqBassa = 0x0FFFFFFF;

// The image leaves 28 bits for an oscillator, the model 16 signed ones: a value above 32767 is
// refused, not wrapped to a negative frequency.
std::int16_t Frequenza16(std::uint32_t v) {
    if (v > 32767) throw ErroreRuntime::Overflow();
    return static_cast<std::int16_t>(v);
}

// l8 holds the kind in its low 4 bits and the high oscillator above them: 0x00021AC0 gives kind 0
// and 0x21AC, 8620 MHz. The low oscillator is the low 28 bits of l12.
void DecodificaLNB(std::uint32_t l8, std::uint32_t l12, DatiLNB& lnb) {
    std::uint32_t kind = l8 & 0xF, alta = l8 >> 4, bassa = l12 & MascheraFreqBassa;
    // A type with a code of its own leaves both frequencies at 0; only personalizzato fills them.
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    auto personalizzato = [&](Byte tipo) {
        lnb.LNBType = tipo;
        lnb.LNBFreqL = Frequenza16(bassa);
        lnb.LNBFreqH = Frequenza16(alta);
    };
    switch (kind) {
    case KindSingolo:
        // 10000 and 10050 have a code of their own only on writing: they come back as custom single LNBs.
        for (Byte codice = 1; codice <= 8; ++codice) {
            if (codice == 3 || codice == 4) continue;
            if (alta == static_cast<std::uint32_t>(OscillatoreLNBSingolo(codice))) {
                lnb.LNBType = codice;
                return;
            }
        }
        personalizzato(0);
        return;
    case KindUniversale:
        if (bassa == 9750 && alta == 10600)
            lnb.LNBType = TipoUniversale | 1;
        else if (bassa == 9750 && alta == 10750)
            lnb.LNBType = TipoUniversale | 2;
        else
            personalizzato(TipoUniversale);
        return;
    case KindOCS:
        personalizzato(TipoOCS);
        return;
    // Kinds 8 and 13 come here too and keep their stored pair, from which CodificaLNB finds the
    // kind again.
    default:
        personalizzato(TipoUniversale);
    }
}

// The top 4 bits of l12 become the low two bits of the result, codes above 2 counting as 3.
Byte DecodificaAlimentazione(std::uint32_t l12, std::uint16_t w18) {
    std::uint32_t codice = l12 >> 28;
    Byte a = static_cast<Byte>(codice <= 2 ? codice : 3);
    if (w18 & 0x0002) a |= 0x04;
    if (w18 & 0x0400) a |= 0x08;
    return a;
}

void DecodificaSwitch(std::uint16_t parola, DatiLNB& lnb) {
    lnb.Switch = 0;
    lnb.SwitchPort = 0;
    unsigned porta = (parola >> 3) & 0x1F;
    if ((parola & 0x4) && porta != 0) {
        // A 1.1 port keeps the high nibble of SwitchPort: only ports 1 to 16 fit.
        if (porta > 16) throw ErroreRuntime::Overflow();
        lnb.Switch = 3;
        lnb.SwitchPort = static_cast<Byte>((porta - 1) * 16);
    } else if (!(parola & 0x4) && porta >= 1 && porta <= 4) {
        lnb.Switch = 1;
        lnb.SwitchPort = static_cast<Byte>(porta - 1);
    }
}

struct Oscillatori {
    std::uint32_t kind;
    std::int32_t bassa;
    std::int32_t alta;
};

Oscillatori CodificaLNB(const DatiLNB& lnb) {
    Byte famiglia = lnb.LNBType & 0xC0, codice = lnb.LNBType & 0x3F;
    if (famiglia == 0) {
        if (const int oscillatore = OscillatoreLNBSingolo(codice); oscillatore != 0)
            return {KindSingolo, oscillatore, oscillatore};
        // DecodificaLNB tests the high field of a single LNB, so a high frequency of 0 is replaced
        // by the low one.
        return {KindSingolo, lnb.LNBFreqL, lnb.LNBFreqH != 0 ? lnb.LNBFreqH : lnb.LNBFreqL};
    }
    if (famiglia == TipoOCS) return {KindOCS, lnb.LNBFreqL, lnb.LNBFreqH};
    if (codice == 1) return {KindUniversale, 9750, 10600};
    if (codice == 2) return {KindUniversale, 9750, 10750};
    // Every other universal type, codes of its own included, keeps the slot's own pair.
    std::uint32_t kind = KindUniversale;
    if (lnb.LNBFreqL == 10000 && lnb.LNBFreqH == 10450)
        kind = KindUniversale10000;
    else if (lnb.LNBFreqL == 9550 && lnb.LNBFreqH == 9925)
        kind = KindUniversale9550;
    return {kind, lnb.LNBFreqL, lnb.LNBFreqH};
}

std::uint16_t CodificaSwitch(const DatiSatellite& sat, const DatiLNB& lnb) {
    unsigned parola = (sat.DiSEqCID & 0x3Fu) << 10;
    // Only the low two bits count, so the 8 added for USALS is not taken for a port.
    if (lnb.Switch & 3) {
        if (lnb.Switch & 2)
            parola |= 0x4 | (((lnb.SwitchPort >> 4) + 1u) << 3);
        else
            parola |= ((lnb.SwitchPort & 3u) + 1u) << 3;
    }
    return static_cast<std::uint16_t>(parola);
}

} // namespace

SatelliteWCXT DecodificaSatelliteWCXT(LettoreByte& r) {
    SatelliteWCXT s;
    std::int16_t id = r.I16LE();
    r.Salta(2);
    std::int16_t posizione = r.I16LE();
    r.Salta(2);
    std::uint32_t l8 = r.U32LE(), l12 = r.U32LE();
    std::uint16_t parolaSwitch = r.U16LE(), w18 = r.U16LE();
    std::string nome = r.Testo(24);
    // Tested after the name is read, so that the reader already stands at the next record.
    if (id >= IdTerrestreMinWCXT && id <= IdTerrestreMaxWCXT) {
        s.terrestre = true;
        return s;
    }
    ImpostaNome(s.sat, nome);
    // Negative positions wrap into the circle of 3600: -130 becomes 3470, which
    // CodificaSatelliteWCXT writes as -130 again.
    if (posizione < -3599 || posizione > 3599) throw ErroreRuntime::Overflow();
    s.sat.Gradi = static_cast<std::int16_t>(posizione < 0 ? posizione + 3600 : posizione);
    DecodificaLNB(l8, l12, s.lnb);
    s.lnb.Alimentazione = DecodificaAlimentazione(l12, w18);
    DecodificaSwitch(parolaSwitch, s.lnb);
    // Must follow DecodificaSwitch, which resets Switch to 0 and would wipe the 8.
    if (s.sat.Gradi > 0) s.lnb.Switch += 8; // USALS
    s.sat.DiSEqCID = static_cast<Byte>((parolaSwitch >> 10) & 0x3F);
    return s;
}

void CodificaSatelliteWCXT(ScrittoreByte& w, const DatiSatellite& sat, const DatiLNB& lnb) {
    w.U16LE(static_cast<std::uint16_t>(sat.Gradi));
    w.U16LE(0);
    w.U16LE(static_cast<std::uint16_t>(sat.Gradi <= 1800 ? sat.Gradi : sat.Gradi - 3600));
    w.U16LE(0);
    auto osc = CodificaLNB(lnb);
    w.U32LE(osc.kind | (static_cast<std::uint32_t>(osc.alta) << 4));
    w.U32LE((static_cast<std::uint32_t>(osc.bassa) & MascheraFreqBassa) |
            (static_cast<std::uint32_t>(lnb.Alimentazione & 3) << 28));
    w.U16LE(CodificaSwitch(sat, lnb));
    w.U16LE(static_cast<std::uint16_t>(((lnb.Alimentazione & 0x04) ? 0x0002 : 0x0004) |
                                       ((lnb.Alimentazione & 0x08) ? 0x0400 : 0)));
    ScriviNomeWCXT(w, sat.Nome, sat.LenNome, 24);
}

void CodificaSatelliteTerrestreWCXT(ScrittoreByte& w) {
    w.U16LE(static_cast<std::uint16_t>(IdTerrestreWCXT));
    w.Riempi(6, 0);
    w.U32LE(0x00021AC0); // single LNB, 8620 MHz
    w.U32LE(0x300005B4); // 1460 MHz, power on
    w.U16LE(0);
    w.U16LE(0x0804);
    w.Testo("TERR.Italy", 24, 0);
}
