/*
 * Converts single satellite, transponder and channel records between the model and their
 * big-endian file fields, with a writer and a reader for each. Both sides run through the fields
 * in the same order without seeking, so a change to one has to be made in the other and in the
 * record lengths of the header. Small code tables translate the FEC, LNB, switch and
 * conditional-access values. Several model values share one file code, so a record written and
 * read back can come back simplified.
 */
#include "native/RecordDL9200.h"

#include <array>

#include "formatcore/CampiImportati.h"
#include "native/LetturaNativa.h"
#include "native/ScritturaNativa.h"

namespace {

// FEC numbers of the model (bits 4-7 of PolModFec).
enum : int { Fec12 = 1, Fec23 = 2, Fec34 = 3, Fec56 = 4, Fec78 = 5, Fec89 = 6, Fec35 = 7, Fec45 = 8, Fec910 = 9 };

// File FEC codes by transmission system; index = code, value = model FEC.
constexpr std::array<int, 6> FecDVBS = {0, Fec12, Fec23, Fec34, Fec56, Fec78};
// Code 0 repeats 2/3 as the fallback. The writer searches from code 1, so 2/3 goes out as 1, while
// a FEC the table lacks goes out as 0 and reads back as 2/3.
constexpr std::array<int, 6> Fec8PSK = {Fec23, Fec23, Fec34, Fec56, Fec89, Fec910};
// 1/2 sits at code 0, which a search from 1 does not reach; it is still written as 0 because that
// is what a failed search returns.
constexpr std::array<int, 8> FecQPSK = {Fec12, Fec35, Fec23, Fec34, Fec45, Fec56, Fec89, Fec910};

enum class Sistema { DVBS, S2_8PSK, S2_QPSK };

// The inverse of indexing the table: 3/4 in FecDVBS gives 3. Since 0 also means not found, entry 0
// of a table must stay an acceptable fallback.
template <std::size_t N> int CodiceFec(const std::array<int, N>& tabella, int fec, std::size_t primo) {
    for (std::size_t c = primo; c < N; ++c)
        if (tabella[c] == fec) return static_cast<int>(c);
    return 0;
}

// Bits 2-3 of PolModFec carry the system; 0x00 and 0x08 both count as DVB-S.
Sistema SistemaDi(const DatiTransponder& tp) {
    switch (tp.PolModFec & 0x0C) {
    case 0x0C:
        return Sistema::S2_8PSK;
    case 0x04:
        return Sistema::S2_QPSK;
    default:
        return Sistema::DVBS;
    }
}

// The top two bits of LNBType are the family, the low six a number within it. CodiceModello in
// LeggiSatelliteDL9200 is the way back, so the two change together: type 0x06 gives code 5, and
// code 5 gives number 6. Codes 8 and 9 are catch-alls that read back as number 1.
Byte CodiceLNB(const DatiLNB& lnb) {
    const int codice = lnb.LNBType & 0x3F;
    switch (lnb.LNBType & 0xC0) {
    case 0x00:
        switch (codice) {
        case 1:
            return 0;
        case 2:
            return 3;
        case 3:
            return 4;
        case 6:
            return 5;
        case 7:
            return 6;
        case 8:
            return 7;
        default:
            return 8;
        }
    case 0x40:
        return codice == 1 ? 1 : codice == 2 ? 2 : 9;
    case 0x80:
        // The same 6000 limit decides doppia in ScriviSatelliteDL9200; the two must agree, or the
        // type byte and the LNB code would contradict each other.
        return lnb.LNBFreqL < 6000 ? 8 : 9;
    default:
        return 0;
    }
}

// Reduces the switch flags to one code, with bit 8 taking precedence over bit 4 and both over the
// port codes 1-4. Switch 2 with SwitchPort 0x20 gives 3, which the reader returns as Switch 1,
// port 2.
Byte CodiceSwitch(const DatiLNB& lnb) {
    if (lnb.Switch & 8) return 6;
    if (lnb.Switch & 4) return 5;
    Byte codice = 0;
    if (lnb.Switch & 1) codice = static_cast<Byte>((lnb.SwitchPort & 3) + 1);
    // Comes after the test of bit 1, so this port wins when both bits are set; a high nibble of 4
    // or more leaves the earlier code standing.
    if ((lnb.Switch & 2) && (lnb.SwitchPort >> 4) < 4) codice = static_cast<Byte>((lnb.SwitchPort >> 4) + 1);
    return codice;
}

} // namespace

// larghezza must be at least 1, because the subtraction is unsigned.
void ScriviNomeDL9200(ScrittoreByte& w, const std::string& nome, std::size_t larghezza) {
    w.Testo(NomeTagliato(nome, larghezza - 1), larghezza);
}

void ScriviSatelliteDL9200(ScrittoreByte& w, const DatiSatellite& sat, const DatiLNB& lnb) {
    const int famiglia = lnb.LNBType & 0xC0;
    const bool doppia = famiglia == 0x40 || (famiglia == 0x80 && lnb.LNBFreqL >= 6000);
    w.U8(doppia ? 1 : 0);
    w.U16BE(static_cast<std::uint16_t>(sat.Gradi));
    ScriviNomeDL9200(w, sat.Nome, 44);
    w.U8(CodiceLNB(lnb));
    w.U8(doppia ? 2 : 0);
    w.U8(CodiceSwitch(lnb));
    w.U16BE(0);
}

// All 52 bytes are consumed before tipo is looked at, which keeps the next record aligned even
// when the LNB and switch codes are ignored.
void LeggiSatelliteDL9200(LettoreByte& r, int tipo, DatiSatellite& sat, DatiLNB& lnb) {
    sat = DatiSatellite{};
    lnb = DatiLNB{};
    const Byte tipoLNB = r.U8();
    sat.Gradi = r.I16BE();
    Richiedi(sat.Gradi >= 0 && sat.Gradi <= 3599);
    ImpostaNome(sat, r.Testo(44));
    const Byte codice = r.U8();
    const Byte banda = r.U8();
    const Byte sw = r.U8();
    r.Salta(2);

    lnb.LNBType = tipoLNB == 1 ? 0x41 : 0x01;
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    lnb.SwitchPort = 0;
    lnb.Alimentazione = 3;
    // A basic type takes only the LNB family from the record; LNB number 1 and switch flag 8 stand
    // in for the codes read above.
    if (!TipoEsteso(tipo)) {
        lnb.Switch = 8;
        return;
    }
    static constexpr std::array<Byte, 10> CodiceModello = {1, 1, 2, 2, 3, 6, 7, 8, 1, 1};
    // Only the low six bits are replaced, so the family from the type byte stays. A code past the
    // table keeps number 1.
    if (codice < CodiceModello.size()) lnb.LNBType = static_cast<Byte>((lnb.LNBType & 0xC0) | CodiceModello[codice]);
    if (banda == 1)
        lnb.Alimentazione |= 4;
    else
        lnb.Alimentazione &= static_cast<Byte>(~4);
    if (sw == 6) {
        lnb.Switch = 8;
    } else if (sw == 5) {
        lnb.Switch = 4;
    } else if (sw >= 1 && sw <= 4) {
        lnb.Switch = 1;
        lnb.SwitchPort = static_cast<Byte>(sw - 1);
    } else {
        lnb.Switch = 0;
    }
}

void ScriviTransponderDL9200(ScrittoreByte& w, const DatiTransponder& tp, int numeroSatellite, int tipo) {
    w.U16BE(static_cast<std::uint16_t>(tp.NID));
    w.U16BE(static_cast<std::uint16_t>(tp.TID));
    w.U16BE(static_cast<std::uint16_t>(tp.Frequenza));
    w.U16BE(static_cast<std::uint16_t>(tp.SymbolRate));
    const int pol = tp.PolModFec & 3;
    // Polarities 0 and 2 share the file value 1, and 1 and 3 share 0; the reader gives back 0 and
    // 1, so the upper bit is not kept.
    w.U8(pol == 0 || pol == 2 ? 1 : 0);
    const int fec = tp.PolModFec >> 4;
    // A basic type is coded with the DVB-S table even for a DVB-S2 transponder, so a rate missing
    // there, such as 9/10, becomes 0.
    const Sistema sistema = TipoEsteso(tipo) ? SistemaDi(tp) : Sistema::DVBS;
    switch (sistema) {
    case Sistema::DVBS:
        w.U8(static_cast<Byte>(CodiceFec(FecDVBS, fec, 1)));
        break;
    case Sistema::S2_8PSK:
        w.U8(static_cast<Byte>(CodiceFec(Fec8PSK, fec, 1)));
        break;
    case Sistema::S2_QPSK:
        w.U8(static_cast<Byte>(CodiceFec(FecQPSK, fec, 1)));
        break;
    }
    w.U8(static_cast<Byte>(numeroSatellite));
    if (TipoEsteso(tipo)) {
        w.U8(sistema == Sistema::S2_8PSK ? 1 : sistema == Sistema::S2_QPSK ? 2 : 0);
        w.U8(tp.Pilot & 1);
    } else {
        w.U8(0);
        w.U8(0);
    }
    w.Riempi(3);
}

// PolModFec is put together from three bytes. In an extended type, polarity 0, FEC 5 and system 1
// give 1 | 0x0C | 9 << 4 = 0x9D, which the writer splits into the same three bytes.
DatiTransponder LeggiTransponderDL9200(LettoreByte& r, int tipo, int& numeroSatellite) {
    DatiTransponder tp;
    tp.NID = r.I16BE();
    // The record has a single network number, so it fills both fields.
    tp.ONID = tp.NID;
    tp.TID = r.I16BE();
    tp.Frequenza = r.I16BE();
    tp.SymbolRate = r.I16BE();
    const Byte pol = r.U8();
    const Byte fec = r.U8();
    numeroSatellite = r.U8();
    const Byte sistema = r.U8();
    const Byte pilot = r.U8();
    r.Salta(3);

    int bit = pol == 0 ? 1 : 0;
    auto dvbs = [&] {
        if (fec < FecDVBS.size()) bit |= FecDVBS[fec] << 4;
    };
    if (!TipoEsteso(tipo)) {
        dvbs();
    } else {
        switch (sistema) {
        case 0:
            dvbs();
            break;
        case 1:
            bit |= 0x0C | (fec < Fec8PSK.size() ? Fec8PSK[fec] : Fec23) << 4;
            break;
        case 2:
            bit |= 0x04 | (fec < FecQPSK.size() ? FecQPSK[fec] : Fec12) << 4;
            break;
        // An unknown system leaves the polarity alone in the byte, with FEC 0.
        default:
            break;
        }
        tp.Pilot = pilot == 1 ? 1 : 0;
    }
    tp.PolModFec = static_cast<Byte>(bit);
    tp.GMTError = GMTErrorAssente;
    return tp;
}

std::uint8_t ByteCASDL9200(std::int32_t cas) {
    std::uint8_t b = 0;
    if (cas & CodSeca) b |= 0x01;
    if (cas & CodVia) b |= 0x02;
    if (cas & CodIrdeto) b |= 0x04;
    if (cas & CodNDS) b |= 0x08;
    if (cas & CodConax) b |= 0x10;
    if (cas & CodCrypto) b |= 0x20;
    if (cas & CodPowerVU) b |= 0x40;
    // Both Nagra codes share this bit, and CASDaByteDL9200 turns it into CodNagra2, so CodNagra
    // does not survive a round trip.
    if (cas & (CodNagra | CodNagra2)) b |= 0x80;
    return b;
}

std::int32_t CASDaByteDL9200(std::uint8_t b) {
    std::int32_t cas = 0;
    if (b & 0x01) cas |= CodSeca;
    if (b & 0x02) cas |= CodVia;
    if (b & 0x04) cas |= CodIrdeto;
    if (b & 0x08) cas |= CodNDS;
    if (b & 0x10) cas |= CodConax;
    if (b & 0x20) cas |= CodCrypto;
    if (b & 0x40) cas |= CodPowerVU;
    if (b & 0x80) cas |= CodNagra2;
    return cas;
}

void ScriviCanaleDL9200(ScrittoreByte& w, const DatiCanale& ch, int numeroTransponder, int tipo) {
    w.U16BE(static_cast<std::uint16_t>(numeroTransponder));
    w.U16BE(static_cast<std::uint16_t>(ch.SID));
    ScriviNomeDL9200(w, ch.Nome, LunghezzaNomeGruppoDL9200);
    w.U16BE(static_cast<std::uint16_t>(ch.PMT));
    w.U16BE(CampoPid(ch.VPid, ch.NumVPid, NessunPidDL9200));
    w.U16BE(CampoPid(ch.APid, ch.NumAPid, NessunPidDL9200));
    w.U16BE(static_cast<std::uint16_t>(ch.PCR));
    w.U8(0);
    // Either source marks the channel as scrambled, so the mark is kept for a basic type too,
    // whose conditional-access byte below is 0.
    w.U8(ch.CAS > 0 || (ch.Flag & FlagCodificato) ? 1 : 0);
    w.U8(ch.Flag & FlagBloccato ? 1 : 0);
    w.U8(TipoEsteso(tipo) ? ByteCASDL9200(ch.CAS) : 0);
    w.Riempi(4);
}

// The record does not tell TV from radio; the caller has to know which of the two channel tables
// it is reading and pass radio accordingly.
DatiCanale LeggiCanaleDL9200(LettoreByte& r, bool radio, int& numeroTransponder) {
    numeroTransponder = r.U16BE();
    const std::int16_t sid = r.I16BE();
    const auto nome = r.Testo(LunghezzaNomeGruppoDL9200);
    const std::int16_t pmt = r.I16BE();
    const auto video = r.U16BE();
    const auto audio = r.U16BE();
    const std::int16_t pcr = r.I16BE();
    r.U8();
    const Byte codificato = r.U8();
    const Byte bloccato = r.U8();
    const Byte cas = r.U8();
    r.Salta(4);

    DatiCanale ch = CanaleDaFile(nome, video, audio);
    ch.SID = sid;
    ch.PMT = pmt;
    ch.PCR = pcr;
    ch.CAS = CASDaByteDL9200(cas);
    ch.Flag =
        static_cast<Byte>((codificato ? FlagCodificato : 0) | (bloccato ? FlagBloccato : 0) | (radio ? FlagRadio : 0));
    return ch;
}
