/*
 * Unpacks the bit fields of ALi nodes into list records, with one independent conversion for each
 * node kind and no shared state. A satellite yields its record and, through LNBDaNodo, its LNB
 * settings. A transponder first meets the terrestrial test, which decides how its frequency is
 * scaled and which fields are filled. Sixteen-bit fields take unsigned values as bit patterns, so
 * 50000 is held as -15536.
 */
#include "formats/ali/RecordDaNodiALi.h"

#include "formatcore/CampiImportati.h"
#include "formats/ali/NomeALi.h"

namespace {

// LNB kinds of the node's flag byte.
constexpr std::uint8_t MascheraTipoLNB = 0x60;
constexpr std::uint8_t LNBSingolo = 0x00;
constexpr std::uint8_t LNBCoppia = 0x20;
constexpr std::uint8_t LNBUniversale = 0x40;

constexpr std::int32_t SogliaTerrestreKHz = 15000;
constexpr std::uint16_t PidNessuno = 0x1FFF;

// A single LNB whose oscillator has a code of the list (11250 MHz standing for code 7, this receiver knowing no
// 11200 and no 11475); any other frequency is kept as a custom one.
Byte CodiceLNBSingoloALi(std::uint16_t freq) {
    switch (freq) {
    case 5150:
        return 1;
    case 9750:
        return 2;
    case 10000:
        return 3;
    case 10050:
        return 4;
    case 10600:
        return 5;
    case 10750:
        return 6;
    case 11250:
        return 7;
    default:
        return 0;
    }
}

// Works in stages: type and frequencies, Alimentazione, then the switch. The two frequencies are
// stored just where the type code does not already imply them, and stay 0 otherwise.
DatiLNB LNBDaNodo(const NodoSatelliteALi& n) {
    DatiLNB lnb{0, 0, 0, 0, 0, 0};
    const auto coppia = [&] {
        lnb.LNBFreqL = static_cast<std::int16_t>(n.freqBassa);
        lnb.LNBFreqH = static_cast<std::int16_t>(n.freqAlta);
    };
    switch (n.flagLNB & MascheraTipoLNB) {
    case LNBSingolo:
        lnb.LNBType = CodiceLNBSingoloALi(n.freqBassa);
        if (lnb.LNBType == 0) coppia();
        break;
    case LNBCoppia:
        lnb.LNBType = 0x80;
        coppia();
        break;
    case LNBUniversale:
        if (n.freqBassa == 9750 && n.freqAlta == 10600)
            lnb.LNBType = 0x41;
        else if (n.freqBassa == 9750 && n.freqAlta == 10750)
            lnb.LNBType = 0x42;
        else {
            lnb.LNBType = 0x40;
            coppia();
        }
        break;
    default:
        lnb.LNBType = 0x40;
        coppia();
        break;
    }
    // Bit 0 of flagLNB sets the two low bits together; bits 2 and 3 of flagToni keep their places.
    // flagLNB 0x41 with flagToni 4 gives 7.
    lnb.Alimentazione =
        static_cast<Byte>(((n.flagLNB & 1) ? 3 : 0) | ((n.flagToni & 4) ? 4 : 0) | ((n.flagToni & 8) ? 8 : 0));
    switch (n.parolaDiSEqC & 0x0F) {
    case 1:
    case 2:
        lnb.Switch = 1;
        break;
    case 3:
    case 4:
        lnb.Switch = 3;
        break;
    default:
        lnb.Switch = 0;
        break;
    }
    lnb.SwitchPort = static_cast<Byte>((n.parolaDiSEqC >> 4) & 0x0F);
    // Has to follow the switch above, which assigns lnb.Switch outright and would wipe these bits.
    if ((n.parolaPosizionatore & 7) == 1) lnb.Switch |= 4;
    if ((n.parolaPosizionatore & 7) == 2) lnb.Switch |= 8;
    return lnb;
}

// kHz to units of 100 kHz, halves to the even neighbour.
std::int64_t CentinaiaKHz(std::int64_t khz) {
    std::int64_t q = khz / 100;
    const std::int64_t r = khz % 100;
    // 474050 has an even quotient, 4740, and stays there; 474150 has an odd one, 4741, and goes up
    // to 4742.
    if (r > 50 || (r == 50 && (q & 1))) ++q;
    return q;
}

// The bandwidth code from the node's bandwidth word, or from the frequency band without one.
std::int16_t CodiceBanda(std::uint16_t parolaBanda, std::int64_t frequenza) {
    // Just the high byte counts: 0x0800 gives 8 and so code 0. The fallback limits are in units of
    // 100 kHz: 1770 is 177 MHz, 4740 is 474 MHz.
    switch (parolaBanda / 256) {
    case 8:
        return 0;
    case 7:
        return 1;
    case 6:
        return 2;
    case 5:
        return 3;
    default:
        return frequenza < 1770 ? 2 : frequenza < 4740 ? 1 : 0;
    }
}

} // namespace

SatelliteALi SatelliteDaNodoALi(const NodoSatelliteALi& n) {
    SatelliteALi s;
    s.sat = DatiSatellite{};
    ImpostaNome(s.sat, ConvertiNomeALi(n.nome, NomeDaALi));
    s.sat.Gradi = static_cast<std::int16_t>(n.posizione);
    // The low three bits are the ones LNBDaNodo tests for the positioner; the division drops them,
    // so 0x29 gives 5 here and 1 there.
    s.sat.DiSEqCID = static_cast<Byte>((static_cast<std::int16_t>(n.parolaPosizionatore) / 8) & 0xFF);
    s.lnb = LNBDaNodo(n);
    return s;
}

bool NodoDVBTALi(const NodoSatelliteALi& n) {
    return ConvertiNomeALi(n.nome, NomeDaALi) == "DVB-T";
}

bool TransponderTerrestreALi(const NodoTransponderALi& n, bool satTerrestre) {
    return satTerrestre || n.frequenza32 > SogliaTerrestreKHz;
}

std::optional<DatiTransponder> TransponderDaNodoALi(const NodoTransponderALi& n, bool conTerrestri, bool satTerrestre) {
    DatiTransponder tp;
    tp.GMTError = GMTErrorAssente;
    if (TransponderTerrestreALi(n, satTerrestre)) {
        const std::int64_t f = CentinaiaKHz(n.frequenza32);
        if (f < 0 || f > 0xFFFF) return std::nullopt;
        tp.Frequenza = static_cast<std::int16_t>(f);
        // Takes f, not tp.Frequenza, whose signed form can be negative and would fall under the
        // lowest limit.
        tp.SymbolRate = CodiceBanda(n.parolaBanda, f);
        return tp;
    }
    // Terrestrial nodes have returned already, so a 32-bit value that gets here is at most 15000
    // and is kept unscaled.
    const std::int64_t f = conTerrestri ? n.frequenza32 : n.frequenza16;
    if (f < 0 || f > 0xFFFF) return std::nullopt;
    tp.Frequenza = static_cast<std::int16_t>(f);
    tp.SymbolRate = static_cast<std::int16_t>(n.symbolRate);
    tp.PolModFec = (n.parolaPolarizzazione & 3) == 0 ? 1 : 0;
    tp.TID = static_cast<std::int16_t>(n.tid);
    tp.NID = static_cast<std::int16_t>(n.nid);
    tp.ONID = tp.NID;
    return tp;
}

DatiCanale CanaleDaNodoALi(const NodoProgrammaALi& n) {
    DatiCanale ch;
    ch.CAS = 0;
    ch.VEcm = -1;
    ch.AEcm = -1;
    ch.ExtraNDF = -1;
    ch.IndiceProvider = -1;
    // BitHDALi shares its word with the PMT PID, masked out below: 0x8101 means HD and PMT 0x101.
    if (n.parolaPMT & BitHDALi) ch.TunerVideo = (n.parolaOpzioni & 0x100) ? 4 : 2;
    ImpostaNome(ch, n.nome.empty() ? NomeCanaleVuoto : ConvertiNomeALi(n.nome, NomeDaALi));
    ch.SID = static_cast<std::int16_t>(n.sid);
    ch.NumVPid = 1;
    ch.TipoVPid = {255};
    // parolaPID packs two 13-bit PIDs, video from bit 6 and PCR from bit 19, above the flag bits
    // 0x10 and 0x20 tested at the end.
    ch.VPid = {static_cast<std::int16_t>((n.parolaPID >> 6) & 0x1FFF)};
    for (std::uint16_t w : n.audio) {
        if ((w & 0x1FFF) == PidNessuno) continue;
        std::int16_t pid = static_cast<std::int16_t>(w & 0x1FFF);
        if (w & 0x2000) pid |= PidAC3;
        if (w & 0x8000) pid |= PidDTS;
        // NumAPid is one byte, so stopping at 255 entries keeps the count from wrapping.
        if (ch.APid.size() == 255) break;
        ch.APid.push_back(pid);
        ch.LinguaAPid.push_back(LinguaNessuna);
    }
    ch.NumAPid = static_cast<Byte>(ch.APid.size());
    ch.Volume = static_cast<Byte>((n.parolaOpzioni >> 3) & 0x1F);
    ch.Audio = static_cast<Byte>((n.parolaTeletext >> 27) & 0x1F);
    if ((n.parolaModoAudio & 0x6000) == 0) ch.Audio |= 0x20;
    if ((n.parolaModoAudio & 0x6000) == 0x2000) ch.Audio |= 0x40;
    // Both 0 and the null PID stand for no teletext.
    const auto televideo = static_cast<std::int16_t>((n.parolaTeletext >> 14) & 0x1FFF);
    if (televideo != 0 && televideo != PidNessuno) {
        ch.NumTPid = 1;
        ch.TPid = {televideo};
        ch.TipoTPid = {255};
    }
    ch.PCR = static_cast<std::int16_t>((n.parolaPID >> 19) & 0x1FFF);
    ch.PMT = static_cast<std::int16_t>(n.parolaPMT & 0x1FFF);
    ch.Flag = 0;
    // Inverted, unlike the other flags: a clear bit 0x10 marks radio.
    if (!(n.parolaPID & 0x10)) ch.Flag |= FlagRadio;
    if (n.parolaOpzioni & 2) ch.Flag |= FlagBloccato;
    if (n.parolaOpzioni & 4) ch.Flag |= FlagSalta;
    if (n.parolaPID & 0x20) ch.Flag |= FlagCodificato;
    return ch;
}
