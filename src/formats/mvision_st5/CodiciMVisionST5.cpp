/*
 * Translates LNB settings, switch inputs, FEC and conditional access between the list's records
 * and the ST-5 codes. LNBScrittoST5 splits on the top two bits of LNBType; the functions for
 * single and universal LNBs then look at the preset in the low six bits and, for preset 0, at the
 * stored frequencies. The reading functions start from bit fields the caller has already
 * extracted. No state is kept between calls.
 */
#include "formats/mvision_st5/CodiciMVisionST5.h"

#include <array>
#include <utility>

namespace {

constexpr Byte TipoUniversale = 0x40;
constexpr Byte TipoOcs = 0x80;

// Keeps the list's own frequencies beside the code, so a code that names no frequency still leaves
// the exact values in the record.
LNBMVisionST5 Memorizzato(bool alta, std::uint32_t codice, const DatiLNB& lnb) {
    return {alta, codice, static_cast<std::uint16_t>(lnb.LNBFreqL), static_cast<std::uint16_t>(lnb.LNBFreqH)};
}

// A single LNB of custom frequency L: the code that names L, or "any other".
LNBMVisionST5 SingoloPersonalizzato(const DatiLNB& lnb) {
    // 11200 and 11250 share a code; lo1 still tells them apart in the record.
    constexpr std::array<std::pair<std::uint16_t, std::pair<bool, std::uint32_t>>, 9> codici = {{
        {5150, {false, 2}},
        {5750, {false, 3}},
        {9750, {false, 4}},
        {10000, {false, 5}},
        {10600, {false, 6}},
        {10750, {false, 7}},
        {11200, {true, 0}},
        {11250, {true, 0}},
        {11300, {true, 1}},
    }};
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    for (auto [f, c] : codici)
        if (f == l) return Memorizzato(c.first, c.second, lnb);
    return Memorizzato(true, 5, lnb);
}

// The order of the two frequencies counts: 5150 with 10750 has its own code, 10750 with 5150 falls
// through to code 5.
LNBMVisionST5 DoppioPersonalizzato(const DatiLNB& lnb) {
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto h = static_cast<std::uint16_t>(lnb.LNBFreqH);
    if (l == 5150 && h == 10750) return Memorizzato(true, 2, lnb);
    if (l == 5150 && h == 11300) return Memorizzato(true, 3, lnb);
    if (l == 5150 && h == 5750) return Memorizzato(true, 4, lnb);
    return Memorizzato(true, 5, lnb);
}

// For preset 0 a second frequency of 0 means a single oscillator. Presets 1 to 8 bring their own
// frequency and ignore those in lnb; 10050 and 11475 have no code of their own and go out under
// code 5.
LNBMVisionST5 Singolo(const DatiLNB& lnb) {
    switch (lnb.LNBType & 0x3F) {
    case 0:
        return lnb.LNBFreqH == 0 ? SingoloPersonalizzato(lnb) : DoppioPersonalizzato(lnb);
    case 1:
        return {false, 2, 5150, 0};
    case 2:
        return {false, 4, 9750, 0};
    case 3:
        return {false, 5, 10000, 0};
    case 4:
        return {true, 5, 10050, 0};
    case 5:
        return {false, 6, 10600, 0};
    case 6:
        return {false, 7, 10750, 0};
    case 7:
        return {true, 0, 11250, 0};
    case 8:
        return {true, 5, 11475, 0};
    default:
        return Memorizzato(true, 5, lnb);
    }
}

LNBMVisionST5 Universale(const DatiLNB& lnb) {
    switch (lnb.LNBType & 0x3F) {
    case 0:
        if (lnb.LNBFreqL == 9750 && lnb.LNBFreqH == 10600) return Memorizzato(false, 0, lnb);
        if (lnb.LNBFreqL == 9750 && lnb.LNBFreqH == 10750) return Memorizzato(false, 1, lnb);
        return Memorizzato(true, 5, lnb);
    case 1:
        return {false, 0, 9750, 10600};
    case 2:
        return {false, 1, 9750, 10750};
    default:
        return {false, 0, 0, 0};
    }
}

// Codifiche bits and the list's systems; bit 4 takes both Nagravision systems, bit 7 every system without a bit.
constexpr std::array<std::pair<Byte, std::int32_t>, 7> CasConBit = {{
    {0x01, CodIrdeto},
    {0x02, CodVia},
    {0x04, CodSeca},
    {0x08, CodConax},
    {0x20, CodCrypto},
    {0x40, CodBeta},
    {0x10, CodNagra2},
}};

} // namespace

LNBMVisionST5 LNBScrittoST5(const DatiLNB& lnb) {
    switch (lnb.LNBType >> 6) {
    case 0:
        return Singolo(lnb);
    case 1:
        return Universale(lnb);
    case 2:
        return Memorizzato(true, 5, lnb);
    default:
        return {false, 0, 0, 0};
    }
}

// Frequencies are cleared first and copied from the record for custom types alone; with a preset
// they stay 0 whatever the record holds.
void LNBLettoST5(const LNBMVisionST5& f, DatiLNB& lnb) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    auto memorizza = [&] {
        lnb.LNBFreqL = static_cast<std::int16_t>(f.lo1);
        lnb.LNBFreqH = static_cast<std::int16_t>(f.lo2);
    };
    if (!f.tabellaAlta) {
        // Indexed by code. Code 3 is 5750, which has no preset, so it becomes type 0 and needs the
        // stored frequency.
        constexpr std::array<Byte, 8> tipi = {TipoUniversale + 1, TipoUniversale + 2, 1, 0, 2, 3, 5, 6};
        lnb.LNBType = tipi[f.codice & 7u];
        if ((f.codice & 7u) == 3) memorizza();
        return;
    }
    switch (f.codice & 7u) {
    case 0:
        lnb.LNBType = 7;
        return;
    case 1:
        lnb.LNBType = 0;
        break;
    case 2:
    case 3:
    case 4:
        lnb.LNBType = TipoOcs;
        break;
    default:
        // These codes name no frequency, so the second oscillator decides: 0 makes a custom single
        // LNB, another value a custom universal one.
        lnb.LNBType = f.lo2 == 0 ? 0 : TipoUniversale;
        break;
    }
    memorizza();
}

// Inputs count from 1 in the file, and values out of range mean no switch. With p = 2 and q = 3,
// SwitchPort becomes 0x21. The mask leaves the Switch bits above bit 1 as the caller set them.
void SwitchLettoST5(std::uint32_t p, std::uint32_t q, DatiLNB& lnb) {
    const bool porta10 = p >= 1 && p <= 4;
    lnb.Switch = static_cast<Byte>(lnb.Switch & ~0x03);
    lnb.SwitchPort = 0;
    if (q >= 1 && q <= 16) {
        // Bit 0 is set here even without a valid p; the low port is then 0.
        lnb.Switch |= 0x03;
        lnb.SwitchPort = static_cast<Byte>(((q - 1) << 4) | (porta10 ? p - 1 : 0));
    } else if (porta10) {
        lnb.Switch |= 0x01;
        lnb.SwitchPort = static_cast<Byte>(p - 1);
    }
}

// The list numbers these five rates without gaps, so file codes 5 and 7 become 4 and 5.
Byte FecLettoST5(std::uint32_t codice, bool marcato) {
    switch (codice) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 3;
    case 5:
        return 4;
    case 7:
        return 5;
    default:
        return marcato ? 9 : 0;
    }
}

// A value of 0 or less still sets bit 7, so the byte is not zero; the reader takes a zero byte as
// not scrambled.
Byte CodificheST5(std::int32_t cas) {
    if (cas <= 0) return 0x80;
    Byte codifiche = 0;
    for (auto [bit, cod] : CasConBit)
        if (cas & cod) codifiche |= bit;
    if (cas & CodNagra) codifiche |= 0x10;
    if (cas & (CodAlpha | CodNDS | CodPowerVU | CodSkyCrypt | CodFireCrypt | CodXCrypt | CodUnknown)) codifiche |= 0x80;
    return codifiche;
}

// Does not fully undo CodificheST5: CodNagra goes out as 0x10 and comes back as CodNagra2, and
// systems that share 0x80 come back as CodUnknown.
std::int32_t CasDaCodificheST5(Byte codifiche) {
    std::int32_t cas = 0;
    for (auto [bit, cod] : CasConBit)
        if (codifiche & bit) cas |= cod;
    if (codifiche & 0x80) cas |= CodUnknown;
    return cas;
}
