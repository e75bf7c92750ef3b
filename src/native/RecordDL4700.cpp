/*
 * Converts single satellites, transponders and channels between the model and the byte records
 * that the DL4700 and REC-Z47 files share. Each writer has a reader that takes the same fields in
 * the same order, so a change to one needs the same change in the other. FormatoPorte and
 * formatoZ47 select the parts where the two files differ. Frequencies, symbol rates and orbital
 * positions are packed decimal and big-endian, while the channel fields are little-endian. Values
 * that the model cannot hold refuse the file through Richiedi.
 */
#include "native/RecordDL4700.h"

#include <array>
#include <string>
#include <utility>

#include "formatcore/CampiImportati.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "native/LetturaNativa.h"
#include "native/ScritturaNativa.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

// Both in MHz. LNBDaOscillatori takes a secondo of 0 as an LNB with a single oscillator.
struct Oscillatori {
    int primo = 0;   // first LO, offset 18
    int secondo = 0; // second LO, offset 22
};

// The top two bits of LNBType choose the family and the low six the code within it. For dual LNBs
// the high oscillator comes first: type 0x41 gives 10600 and 9750. Types with no known pair give 0
// and 0.
Oscillatori OscillatoriDaLNB(const DatiLNB& lnb) {
    const int famiglia = lnb.LNBType & 0xC0;
    const int codice = lnb.LNBType & 0x3F;
    const int l = ValoreSenzaSegno(lnb.LNBFreqL);
    const int h = ValoreSenzaSegno(lnb.LNBFreqH);
    switch (famiglia) {
    case 0x00:
        if (codice >= 1 && codice <= 8) return {OscillatoreLNBSingolo(codice), 0};
        return {l, h};
    case 0x40:
        if (codice == 0) return {h, l};
        if (codice == 1) return {10600, 9750};
        if (codice == 2) return {10750, 9750};
        return {};
    case 0x80:
        return {h, l};
    default:
        return {};
    }
}

// The LNB that the two oscillators stand for; both in MHz, 0 to 65535.
void LNBDaOscillatori(DatiLNB& lnb, int primo, int secondo) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    // The two common pairs have type codes of their own, so the frequencies stay 0;
    // OscillatoriDaLNB finds them again from the code.
    if (secondo == 9750 && primo == 10600) {
        lnb.LNBType = 0x41;
    } else if (secondo == 9750 && primo == 10750) {
        lnb.LNBType = 0x42;
    } else if (secondo == 0) {
        // A single frequency without a code of its own gives type 0, and the value itself is then
        // kept in LNBFreqL.
        lnb.LNBType = CodiceLNBSingolo(primo);
        if (lnb.LNBType == 0) lnb.LNBFreqL = static_cast<std::int16_t>(primo);
    } else {
        lnb.LNBType = 0x40;
        lnb.LNBFreqL = static_cast<std::int16_t>(secondo);
        lnb.LNBFreqH = static_cast<std::int16_t>(primo);
    }
}

// The file has one switch mode where the model has a bit mask, so the highest bit set wins: Switch
// 3 gives 0x10, not 0x08. Bit 0x40 marks a west position, one beyond 1800.
Byte FlagSatellite(const DatiSatellite& sat, const DatiLNB& lnb) {
    Byte f = 0;
    if (lnb.Switch & 8)
        f = 0x20;
    else if (lnb.Switch & 4)
        f = 0x18;
    else if (lnb.Switch & 2)
        f = 0x10;
    else if (lnb.Switch & 1)
        f = 0x08;
    if (lnb.Alimentazione & 4) f |= 0x04;
    if (lnb.Alimentazione & 8) f |= 0x02;
    if (lnb.Alimentazione & 3) f |= 0x01;
    if (sat.Gradi > 1800) f |= 0x40;
    return f;
}

// Inverse of the mode chosen in FlagSatellite. Mode 0x10 gives both low bits, since the mode alone
// cannot tell a mask of 2 from one of 3.
Byte SwitchDaModo(Byte flag) {
    switch (flag & 0x38) {
    case 0x08:
        return 1;
    case 0x10:
        return 3;
    case 0x18:
        return 4;
    case 0x20:
        return 8;
    default:
        return 0;
    }
}

// A 1.1 port number (1-based) as the high nibble of SwitchPort; a number that does not fit refuses the file.
Byte PortaAlta(int numero) {
    Richiedi(numero <= 16);
    // Port 1 gives 0x00 and port 16 gives 0xF0. The callers pass only numbers above 0.
    return static_cast<Byte>((numero - 1) * 16);
}

// A 1.0 port number (1-based, a switch has four) as the low bits of SwitchPort; any other number refuses the
// file, since a save could only keep it modulo 4.
Byte PortaBassa(int numero) {
    Richiedi(numero >= 1 && numero <= 4);
    return static_cast<Byte>(numero - 1);
}

// A packed-decimal frequency in hundredths of its unit, as the unsigned 16-bit value the model keeps.
int ValoreCentesimi(std::uint32_t campo) {
    // The division drops the hundredths: field 0x01172750 decodes to 1172750 and gives 11727.
    // Callers store the result in a signed 16-bit field, and ValoreSenzaSegno brings back values
    // above 32767.
    const auto v = DecodificaBCD(campo) / 100;
    Richiedi(v <= 65535);
    return static_cast<int>(v);
}

std::uint32_t CentesimiBCD(int valore) {
    return CodificaBCD(std::int64_t{valore} * 100, 8);
}

} // namespace

// Puts the lowest decimal digit in the lowest nibble: 10600 in hundredths is 1060000, which
// becomes 0x01060000. A negative value, or one with more than cifre digits, throws instead of
// being cut.
std::uint32_t CodificaBCD(std::int64_t valore, int cifre) {
    if (valore < 0) throw ErroreRuntime::Overflow();
    std::uint32_t campo = 0;
    for (int i = 0; i < cifre; ++i) {
        campo |= static_cast<std::uint32_t>(valore % 10) << (4 * i);
        valore /= 10;
    }
    if (valore != 0) throw ErroreRuntime::Overflow();
    return campo;
}

// Reads from the highest non-zero nibble down and stops at the first that is not a decimal digit,
// keeping what it has so far: 0x12A4 gives 12.
std::int64_t DecodificaBCD(std::uint32_t campo) {
    int cifra = 7;
    while (cifra > 0 && ((campo >> (4 * cifra)) & 0xF) == 0)
        --cifra;
    std::int64_t valore = 0;
    for (; cifra >= 0; --cifra) {
        const auto c = (campo >> (4 * cifra)) & 0xF;
        if (c > 9) break;
        valore = valore * 10 + c;
    }
    return valore;
}

void ScriviSatelliteQV(ScrittoreByte& w, int slot, const DatiSatellite& sat, const DatiLNB& lnb, FormatoPorte porte) {
    w.U8(static_cast<Byte>(slot + 1));
    const auto nome = NomeTagliato(sat.Nome, 16);
    w.U8(static_cast<Byte>(nome.size()));
    w.Testo(nome, 16);
    const auto lo = OscillatoriDaLNB(lnb);
    w.U32BE(CentesimiBCD(lo.primo));
    w.U32BE(CentesimiBCD(lo.secondo));
    w.U8(sat.DiSEqCID);
    w.U8(FlagSatellite(sat, lnb));
    // A port is written only when its switch bit is set, and counts from 1, so that 0 can mean no
    // port.
    const Byte porta10 = (lnb.Switch & 1) ? static_cast<Byte>((lnb.SwitchPort & 3) + 1) : 0;
    const Byte porta11 = (lnb.Switch & 2) ? static_cast<Byte>((lnb.SwitchPort >> 4) + 1) : 0;
    if (porte == FormatoPorte::Unico) {
        // In the single-byte form the 1.0 port takes the low three bits and the 1.1 port the upper
        // five: ports 2 and 3 give 2 + 3 x 8 = 26.
        w.U8(static_cast<Byte>(porta10 | (porta11 * 8)));
        w.U8(0);
    } else {
        w.U8(porta10);
        w.U8(porta11);
    }
    // The model counts 0 to 3599 eastward; the file stores the distance and leaves the side to
    // flag 0x40. A Gradi of 3550 is written as 50 west.
    const int posizione = sat.Gradi > 1800 ? 3600 - sat.Gradi : sat.Gradi;
    w.U16BE(static_cast<std::uint16_t>(CodificaBCD(posizione, 4)));
}

// The record's own number is read and dropped, since transponders refer to satellites by their
// position in the section.
SatelliteQV LeggiSatelliteQV(LettoreByte& r, FormatoPorte porte) {
    SatelliteQV s;
    r.U8();
    const auto lunghezza = r.U8();
    ImpostaNome(s.sat, TestoConLunghezza(r, lunghezza, 16));
    const int primo = ValoreCentesimi(r.U32BE());
    const int secondo = ValoreCentesimi(r.U32BE());
    s.sat.DiSEqCID = r.U8();
    const Byte flag = r.U8();
    const Byte porta1 = r.U8();
    const Byte porta2 = r.U8();
    const auto posizione = DecodificaBCD(r.U16BE());

    // A west position of 0 is the same place as 0 east.
    if (flag & 0x40) {
        Richiedi(posizione <= 3600);
        s.sat.Gradi = static_cast<std::int16_t>((3600 - posizione) % 3600);
    } else {
        Richiedi(posizione <= 3599);
        s.sat.Gradi = static_cast<std::int16_t>(posizione);
    }

    auto& lnb = s.lnb;
    LNBDaOscillatori(lnb, primo, secondo);
    lnb.Alimentazione = static_cast<Byte>(((flag & 1) ? 3 : 0) + ((flag & 4) ? 4 : 0) + ((flag & 2) ? 8 : 0));
    lnb.Switch = SwitchDaModo(flag);
    lnb.SwitchPort = 0;
    // The mode decides which port counts: the 1.1 port in mode 0x10, the 1.0 port otherwise. A
    // port of 0 leaves the switch as the mode gave it; any other port also sets its bits in
    // Switch.
    const bool modo11 = (flag & 0x38) == 0x10;
    if (porte == FormatoPorte::Unico) {
        const int p = modo11 ? (porta1 & 0xF8) / 8 : porta1 & 7;
        if (p > 0) {
            lnb.SwitchPort = modo11 ? PortaAlta(p) : PortaBassa(p);
            lnb.Switch |= modo11 ? 3 : 1;
        }
    } else if (modo11) {
        if (porta2 > 0) {
            lnb.SwitchPort = PortaAlta(porta2);
            lnb.Switch |= 3;
        }
    } else if (porta1 > 0) {
        lnb.SwitchPort = PortaBassa(porta1);
        lnb.Switch |= 1;
    }
    return s;
}

void ScriviTransponderQV(ScrittoreByte& w, const DatiTransponder& tp) {
    w.U8(static_cast<Byte>(tp.IndiceSatellite + 1));
    const int pol = tp.PolModFec & 3;
    // The file has one bit of polarisation: codes 0 and 2 become 1 and read back as 0, codes 1 and
    // 3 become 0 and read back as 1.
    w.U8(pol == 0 || pol == 2 ? 1 : 0);
    w.U32BE(CentesimiBCD(ValoreSenzaSegno(tp.Frequenza)));
    w.U32BE(CentesimiBCD(ValoreSenzaSegno(tp.SymbolRate)));
    const int fec = tp.PolModFec >> 4;
    // Only FEC codes 1 to 5 exist in the file; others are written as 0, and the reader applies the
    // same range.
    w.U8(fec >= 1 && fec <= 5 ? static_cast<Byte>(fec) : 0);
    w.U8(0);
}

DatiTransponder LeggiTransponderQV(LettoreByte& r, int& numeroSatellite) {
    auto tp = TransponderImportato();
    numeroSatellite = r.U8();
    const Byte pol = r.U8();
    tp.Frequenza = static_cast<std::int16_t>(ValoreCentesimi(r.U32BE()));
    tp.SymbolRate = static_cast<std::int16_t>(ValoreCentesimi(r.U32BE()));
    const Byte fec = r.U8();
    r.U8();
    tp.PolModFec = static_cast<Byte>((pol != 0 ? 0 : 1) | (fec >= 1 && fec <= 5 ? fec << 4 : 0));
    return tp;
}

// CodNagra and CodNagra2 share bit 0x40, which CASDaParolaZ47 turns into CodNagra2. Bit 0x400 is
// set only when no system in the table matches; an unlisted system beside a listed one is dropped.
std::uint16_t ParolaCASZ47(std::int32_t cas) {
    struct Bit {
        std::int32_t cas;
        std::uint16_t parola;
    };
    static constexpr Bit bit[] = {{CodSeca, 0x1},    {CodVia, 0x2},       {CodIrdeto, 0x4},    {CodConax, 0x8},
                                  {CodCrypto, 0x10}, {CodBeta, 0x20},     {CodNagra, 0x40},    {CodNagra2, 0x40},
                                  {CodNDS, 0x80},    {CodPowerVU, 0x100}, {CodSkyCrypt, 0x200}};
    std::uint16_t parola = 0;
    for (const auto& b : bit)
        if (cas & b.cas) parola |= b.parola;
    if (parola == 0 && cas != 0) parola = 0x400;
    return parola;
}

std::int32_t CASDaParolaZ47(std::uint16_t parola) {
    struct Bit {
        std::uint16_t parola;
        std::int32_t cas;
    };
    static constexpr Bit bit[] = {{0x1, CodSeca},      {0x2, CodVia},        {0x4, CodIrdeto},   {0x8, CodConax},
                                  {0x10, CodCrypto},   {0x20, CodBeta},      {0x40, CodNagra2},  {0x80, CodNDS},
                                  {0x100, CodPowerVU}, {0x200, CodSkyCrypt}, {0x400, CodUnknown}};
    std::int32_t cas = 0;
    for (const auto& b : bit)
        if (parola & b.parola) cas |= b.cas;
    return cas;
}

void ScriviCanaleQV(ScrittoreByte& w, const DatiCanale& ch, int numeroTransponder, bool formatoZ47) {
    w.U16LE(static_cast<std::uint16_t>(ch.SID));
    w.U16LE(static_cast<std::uint16_t>(numeroTransponder));
    w.U16LE(static_cast<std::uint16_t>(ch.PMT));
    w.U16LE(CampoPid(ch.VPid, ch.NumVPid, NessunPidQV));
    w.U16LE(CampoPid(ch.APid, ch.NumAPid, NessunPidQV));
    w.U16LE(static_cast<std::uint16_t>(ch.PCR));
    const auto nome = NomeTagliato(ch.Nome, 16);
    w.U8(static_cast<Byte>(nome.size()));
    w.Testo(nome, 16);
    // Example: a locked, scrambled TV channel gives 0x04 + 0x02 + 0x01 = 0x07. A CAS above 0
    // counts as scrambled even when FlagCodificato is not set.
    Byte flag = (ch.Flag & FlagRadio) ? 0x08 : 0x04;
    if (ch.Flag & FlagBloccato) flag |= 0x02;
    if ((ch.Flag & FlagCodificato) || ch.CAS > 0) flag |= 0x01;
    if (formatoZ47 && (ch.TunerVideo & 1)) flag |= 0x10;
    w.U8(flag);
    w.U8(0);
    const int modo = ch.Audio & 0x60;
    w.U8(modo == 0x20 ? 1 : modo == 0x40 ? 2 : 0);
    if (formatoZ47) {
        w.U16LE(ParolaCASZ47(ch.CAS));
        // Number 0 is the "No Name" record, so no provider (-1) becomes 0 and provider 4 becomes
        // 5.
        w.U16LE(static_cast<std::uint16_t>(ch.IndiceProvider < 0 ? 0 : ch.IndiceProvider + 1));
    }
}

CanaleQV LeggiCanaleQV(LettoreByte& r, bool formatoZ47) {
    CanaleQV c;
    const std::int16_t sid = r.I16LE();
    c.numeroTransponder = r.U16LE();
    const std::int16_t pmt = r.I16LE();
    const auto video = r.U16LE();
    const auto audio = r.U16LE();
    const std::int16_t pcr = r.I16LE();
    const auto lunghezza = r.U8();
    const auto nome = TestoConLunghezza(r, lunghezza, 16);
    const Byte flag = r.U8();
    r.U8();
    const Byte modo = r.U8();

    auto& ch = c.ch;
    // This assignment replaces the whole channel, so the remaining fields have to be set after it.
    ch = CanaleDaFile(nome, video, audio);
    ch.SID = sid;
    ch.PMT = pmt;
    ch.PCR = pcr;
    ch.Flag = static_cast<Byte>(((flag & 0x08) ? FlagRadio : 0) | ((flag & 0x02) ? FlagBloccato : 0) |
                                ((flag & 0x01) ? FlagCodificato : 0));
    ch.Audio = modo == 1 ? 0x20 : modo == 2 ? 0x40 : 0;
    if (formatoZ47) {
        ch.TunerVideo = (flag & 0x10) ? 1 : 0;
        ch.CAS = CASDaParolaZ47(r.U16LE());
        c.numeroProvider = r.I16LE();
    }
    return c;
}

// A wrong marker means that the position in the file is off, so it is refused as a layout error.
void LeggiMarker(LettoreByte& r, std::uint32_t marker) {
    Richiedi(r.U32LE() == marker, EsitoLettura::Formato);
}

// Begins by closing the satellite section, which the caller opened and must leave open.
// numeroTransponder holds numbers from 0 that must match the order of the records written here:
// list order without the terrestrial ones. canali must name no channel on a terrestrial
// transponder, since that has no record.
void ScriviTransponderECanaliQV(ScrittoreByte& w, const std::vector<int>& canali,
                                const std::vector<int>& numeroTransponder, bool formatoZ47) {
    const auto& m = Lista();
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    for (const auto& tp : m.TabTransponder)
        if (!tp.Terrestre()) ScriviTransponderQV(w, tp);
    w.U32LE(MarkerChiusura);
    w.U32LE(MarkerApertura);
    for (int i : canali) {
        const auto& ch = m.TabCanali[i];
        ScriviCanaleQV(w, ch, numeroTransponder[ch.IndiceTransponder] + 1, formatoZ47);
    }
    w.U32LE(MarkerChiusura);
}
