/*
 * Turns model values into the encoded fields of GoldBox channel, transponder and satellite
 * records. The functions share no state, so each can be called alone, but FrequenzaScrivibile has
 * to accept a frequency before Intermedia converts it, because Intermedia checks no upper limit.
 * CodiceCAS serves FlagCanale alone, for encrypted channels of the variants with a name table.
 */
#include "formats/goldbox/RecordGoldBox.h"

#include <cstdio>

#include "formats/goldbox/FormatoGoldBox.h"

namespace goldbox {

namespace {

// The conditional-access code of a Strong 4091-channel record: the first system of the list that the mask holds.
Byte CodiceCAS(std::int32_t cas) {
    struct Sistema {
        std::int32_t bit;
        Byte codice;
    };
    static constexpr Sistema sistemi[] = {
        {CodSeca, 0x20},   {CodNagra2 | CodNagra, 0x40},
        {CodBeta, 0x60},   {CodIrdeto, 0x80},
        {CodVia, 0xA0},    {CodPowerVU, 0xC0},
        {CodCrypto, 0xE0}, {CodUnknown, 0x08},
        {CodConax, 0x68},  {CodNDS, 0x88},
    };
    // Order decides when the mask holds several systems: CodSeca together with CodConax gives
    // 0x20, not 0x68.
    for (const auto& s : sistemi)
        if (cas & s.bit) return s.codice;
    return 0xC8;
}

} // namespace

Byte FlagCanale(const VarianteGoldBox& v, const DatiCanale& ch, bool inPreferiti) {
    Byte f = 4;
    if (ch.Flag & FlagBloccato) f |= 1;
    if (!v.strong) {
        if (ch.Flag & FlagSalta) f |= 0x82;
        if (inPreferiti) f |= 0x80;
        if (ch.CAS & CodVia) f |= 0x10;
    } else if (v.tcn) {
        if (ch.CAS == 0)
            f &= 0x1F;
        else
            f |= CodiceCAS(ch.CAS);
    }
    return f;
}

bool FrequenzaScrivibile(std::int16_t f) {
    return f <= 0 || (f >= 7603 && f <= 14894);
}

FrequenzaIntermedia Intermedia(std::int16_t f) {
    if (f <= 0) return {};
    const bool alta = f > LimiteBandaAlta;
    // Widened to 64 bits before multiplying: a difference of 3000 MHz is 3000000000 Hz, too much
    // for an int. A frequency below the oscillator gives a negative value, which the cast wraps.
    const std::int64_t hertz = (static_cast<std::int64_t>(f) - (alta ? OscillatoreAlto : OscillatoreBasso)) * 1000000;
    return {static_cast<std::uint32_t>(hertz), alta};
}

Byte PortaSatellite(const DatiLNB& lnb) {
    switch (lnb.Switch & 3) {
    case 0:
        return 0;
    case 1:
        return static_cast<Byte>((lnb.SwitchPort & 3) + 1);
    default:
        return static_cast<Byte>((lnb.SwitchPort >> 4) + 1);
    }
}

Byte MotoreSatellite(const DatiSatellite& sat, const DatiLNB& lnb) {
    // USALS alone has no position number: the byte says "no motor position".
    const int motore = lnb.Switch & 0x0C;
    return (motore == 4 || motore == 12) ? sat.DiSEqCID : Byte{0};
}

std::array<char, 5> TestoPosizione(std::int16_t valore) {
    // Brings negative values into 0 to 3599: -50 becomes 3550, past 1800, so it is written as 50
    // tenths west, "05.0W".
    const int gradi = ((valore % 3600) + 3600) % 3600;
    const bool est = gradi <= 1800;
    const int decimi = est ? gradi : 3600 - gradi;
    char testo[16];
    if (decimi < 1000)
        std::snprintf(testo, sizeof testo, "%02d.%d%c", decimi / 10, decimi % 10, est ? 'E' : 'W');
    else
        std::snprintf(testo, sizeof testo, "%03d.%c", (decimi + 5) / 10, est ? 'E' : 'W');
    return {testo[0], testo[1], testo[2], testo[3], testo[4]};
}

} // namespace goldbox
