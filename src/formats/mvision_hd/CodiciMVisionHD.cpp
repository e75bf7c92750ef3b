/*
 * Translates between the list's fields and the packed codes of the receiver's image. The functions
 * come mostly in pairs, one for writing and one for reading, and the tables of a pair have to be
 * changed together or a value written will read back as another. They work only on their arguments
 * and the constant tables, so they can be called in any order. Values the image cannot express are
 * folded onto the nearest code it has.
 */
#include "formats/mvision_hd/CodiciMVisionHD.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "model/LNBSingoli.h"

namespace {

constexpr std::array<int, 8> FrequenzeStandard = {5150, 5750, 9750, 10000, 10600, 10750, 11250, 11300};
constexpr std::uint32_t TipoUniversale1 = 0, TipoUniversale2 = 1, TipoDoppio = 2, TipoStandard = 3, TipoAltro = 4;

// This receiver's oscillator for the list's code 7 (11200 MHz), which it does not know.
constexpr std::uint16_t OscillatoreCodice7 = 11250;

bool Standard(std::uint16_t frequenza) {
    return std::find(FrequenzeStandard.begin(), FrequenzeStandard.end(), frequenza) != FrequenzeStandard.end();
}

// A single oscillator: standard (kind 3) when the receiver's table holds it, else of its own (kind 4).
OscillatoriHD UnOscillatore(std::uint16_t frequenza) {
    return {Standard(frequenza) ? TipoStandard : TipoAltro, 0, frequenza};
}

// With LNBType 0 the frequencies are in the record itself, and a nonzero high one makes it a
// double LNB. Other types are codes looked up for their oscillator; a code without one keeps the
// stored low frequency as kind 4.
OscillatoriHD Singolo(const DatiLNB& lnb) {
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto h = static_cast<std::uint16_t>(lnb.LNBFreqH);
    if (lnb.LNBType == 0) return h != 0 ? OscillatoriHD{TipoDoppio, l, h} : UnOscillatore(l);
    if (lnb.LNBType == 7) return UnOscillatore(OscillatoreCodice7);
    if (const int oscillatore = OscillatoreLNBSingolo(lnb.LNBType); oscillatore != 0)
        return UnOscillatore(static_cast<std::uint16_t>(oscillatore));
    return {TipoAltro, 0, l};
}

// S2 FEC codes of the list's FEC (0 Auto, 1 1/2, 2 2/3, 3 3/4, 4 5/6, 5 7/8, 6 8/9, 7 3/5, 8 4/5, 9 9/10).
constexpr std::array<std::uint32_t, 10> CodiceS2 = {11, 0, 2, 4, 8, 9, 10, 6, 7, 11};
// Indexed by the four-bit code, so its 16 entries cover whatever the mask lets through. FEC 3 is
// written as code 4 and reads as 3 again, but FEC 0 goes out as 11 and comes back as 9.
constexpr std::array<Byte, 16> FecS2 = {1, 2, 2, 3, 3, 7, 7, 8, 4, 5, 6, 9, 9, 9, 9, 9};
// DVB-S: codes 1 to 4 are 2/3, 3/4, 5/6 and 7/8.
constexpr std::array<Byte, 5> FecS = {0, 2, 3, 4, 5};

// One bit of Codifiche for one system, used in both directions; 0x200 gathers what has no bit of
// its own.
constexpr std::array<std::pair<std::uint16_t, std::int32_t>, 10> CasLetti = {{
    {0x001, CodVia},
    {0x002, CodNagra2},
    {0x004, CodSeca},
    {0x008, CodCrypto},
    {0x010, CodIrdeto},
    {0x020, CodBeta},
    {0x040, CodConax},
    {0x080, CodPowerVU},
    {0x100, CodNDS},
    {0x200, CodUnknown},
}};

} // namespace

// The top two bits of LNBType choose the family: 0 single or double, 1 universal, 2 a pair stored
// in the record.
OscillatoriHD OscillatoriScrittiHD(const DatiLNB& lnb) {
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto h = static_cast<std::uint16_t>(lnb.LNBFreqH);
    switch (lnb.LNBType >> 6) {
    case 0:
        return Singolo(lnb);
    case 1:
        if (lnb.LNBType == 0x41) return {TipoUniversale1, 9750, 10600};
        if (lnb.LNBType == 0x42) return {TipoUniversale2, 9750, 10750};
        // A pair of its own normally goes out as the first universal kind; 9750 with 10750 is the
        // second kind, the same result as type 0x42.
        if (lnb.LNBType == 0x40) return {l == 9750 && h == 10750 ? TipoUniversale2 : TipoUniversale1, l, h};
        return {TipoUniversale1, 0, 0};
    case 2:
        return {TipoUniversale1, l, h};
    default:
        return {TipoUniversale1, 0, 0};
    }
}

// The low oscillator decides the type, and zero means a single LNB whose frequency is in lo. Both
// frequencies are cleared first, because a type that implies them, such as 0x41 for 9750 and
// 10600, leaves them at zero.
void LNBLettoHD(std::uint16_t bassa, std::uint16_t lo, DatiLNB& lnb) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    if (bassa == 5150) {
        lnb.LNBType = 0x80;
        lnb.LNBFreqL = 5150;
        lnb.LNBFreqH = static_cast<std::int16_t>(lo);
    } else if (bassa == 9750) {
        lnb.LNBType = lo == 10600 ? 0x41 : 0x42;
    } else if (bassa != 0) {
        lnb.LNBType = 0x40;
        lnb.LNBFreqL = static_cast<std::int16_t>(bassa);
        lnb.LNBFreqH = static_cast<std::int16_t>(lo);
    } else {
        // A code of the list's table only for an oscillator this receiver holds standard: 11250 stays its own.
        lnb.LNBType = Standard(lo) ? CodiceLNBSingolo(lo) : Byte{0};
        if (lnb.LNBType == 0) lnb.LNBFreqL = static_cast<std::int16_t>(lo);
    }
}

// Values 0 and 3 change places while 1 and 2 stay, so applying it twice gives the start value.
std::uint32_t CodiceAlimentazioneHD(std::uint32_t valore) {
    constexpr std::array<std::uint32_t, 4> scambio = {3, 1, 2, 0};
    return scambio[valore & 3u];
}

// Bit 0 is the polarisation, bits 1-4 the FEC code, bits 21-23 the system and bit 24 the pilot.
// PolModFec 0x35 with polarisation 1 has FEC 3, so code 4: 0x400000 + 8 + 1 = 0x400009, which
// PolModFecLettoHD turns back into 0x35.
std::uint32_t ModulazioneHD(const DatiTransponder& tp) {
    std::uint32_t m = 0;
    const int pol = tp.Polarizzazione();
    if (pol == 1 || pol == 3) m |= 1;
    const int fec = tp.PolModFec >> 4;
    switch (tp.PolModFec & 0x0C) {
    case 0x04:
        m |= (2u << 21) | (CodiceS2[fec < 10 ? fec : 0] << 1);
        break;
    case 0x0C:
        m |= (1u << 21) | (CodiceS2[fec < 10 ? fec : 0] << 1);
        break;
    default:
        // DVB-S: the codes the reader knows for this system, so that the FEC comes back.
        for (std::uint32_t c = 1; c < FecS.size(); ++c)
            if (FecS[c] == fec) m |= c << 1;
        break;
    }
    if (tp.Pilot & 1) m |= 1u << 24;
    return m;
}

Byte PolModFecLettoHD(std::uint32_t modulazione) {
    Byte p = modulazione & 1u ? 1 : 0;
    const std::uint32_t sistema = (modulazione >> 21) & 7u;
    const std::uint32_t codice = (modulazione >> 1) & 0xFu;
    if (sistema == 1 || sistema == 2) {
        p |= sistema == 1 ? 0x0C : 0x04;
        return static_cast<Byte>(p | (FecS2[codice] << 4));
    }
    return static_cast<Byte>(p | ((codice < FecS.size() ? FecS[codice] : 0) << 4));
}

std::uint16_t CodificheHD(std::int32_t cas) {
    if (cas <= 0) return 0x200;
    std::uint16_t c = 0;
    // 0x200 is skipped here because it is set below, together with the systems that have no bit.
    // CodNagra shares 0x002 with CodNagra2 and therefore reads back as CodNagra2.
    for (auto [bit, cod] : CasLetti)
        if (bit != 0x200 && (cas & cod)) c |= bit;
    if (cas & CodNagra) c |= 0x002;
    if (cas & (CodAlpha | CodSkyCrypt | CodFireCrypt | CodXCrypt | CodUnknown)) c |= 0x200;
    return c;
}

std::int32_t CasDaCodificheHD(std::uint16_t codifiche) {
    std::int32_t cas = 0;
    for (auto [bit, cod] : CasLetti)
        if (codifiche & bit) cas |= cod;
    return cas;
}

// Rounds the distance from the band's base to whole MHz, then divides by the channel width: 5060
// is 32 MHz above 4740, and 32 / 8 + 21 gives channel 25. Frequencies far below the first base
// would give a negative number, hence the clamp to 0-255.
std::uint32_t CanaleTerrestreHD(int frequenza) {
    auto canale = [&](int base, int larghezza, int primo) {
        const int arrotondato = static_cast<int>(std::nearbyint((frequenza - base) / 10.0));
        return arrotondato / larghezza + primo;
    };
    int c;
    if (frequenza < 1770)
        c = canale(505, 7, 2);
    else if (frequenza < 4740)
        c = canale(1770, 7, 5);
    else
        c = canale(4740, 8, 21);
    return static_cast<std::uint32_t>(std::clamp(c, 0, 255));
}
