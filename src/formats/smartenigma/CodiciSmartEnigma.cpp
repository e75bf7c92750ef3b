/*
 * Converts single fields between the packed codes of the file and the values of the list, mostly
 * in pairs of functions, one for each direction. Nothing is kept between calls, and the tables are
 * constant. Several file codes can fold into one list value, so reading and then writing a field
 * may give a different code with the same meaning. The satellite options word is shared: the
 * switch functions handle only their own bits of it.
 */
#include "formats/smartenigma/CodiciSmartEnigma.h"

#include <array>
#include <utility>

#include "model/LNBSingoli.h"

namespace {

// List FEC codes: 0 Auto, 1 1/2, 2 2/3, 3 3/4, 4 5/6, 5 7/8, 6 8/9, 7 3/5, 8 4/5, 9 9/10.
constexpr std::array<Byte, 8> FecDaFile = {0, 1, 2, 3, 8, 4, 5, 0};

// File bit, list bit; the file bits 0x0008 and 0x0200 are only read.
constexpr std::array<std::pair<std::uint32_t, std::int32_t>, 12> CasScritti = {{
    {0x0001, CodVia},
    {0x0002, CodNagra},
    {0x0004, CodSeca},
    {0x0010, CodConax},
    {0x0020, CodBeta},
    {0x0040, CodNDS},
    {0x0080, CodNagra2},
    {0x0100, CodIrdeto},
    {0x0400, CodXCrypt},
    {0x0800, CodCrypto},
    {0x1000, CodFireCrypt},
    {0x8000, CodUnknown},
}};

// The position is the list's language index and the value is the file's code. No entry is 0, which
// leaves 0 free to mean no language.
constexpr std::array<Byte, 24> CodiciLinguaSmart = {18, 21, 51, 20, 26, 15, 23, 44, 48, 30, 16, 46,
                                                    3,  9,  10, 17, 1,  24, 19, 41, 43, 45, 55, 11};

// The top two bits of LNBType hold the kind and the low six the subcode, so 0x41 is kind 1,
// subcode 1.
constexpr Byte TipoUniversale = 0x40;

int Tipo(Byte lnbType) {
    return lnbType >> 6;
}
int SottoCodice(Byte lnbType) {
    return lnbType & 0x3F;
}

} // namespace

std::uint32_t PolarizzazioneSmart(Byte polarizzazione) {
    // Flipping bit 0 swaps 0 with 1 and 2 with 3, which is why the same function serves both
    // directions.
    return (polarizzazione & 3u) ^ 1u;
}

Byte FecDaCodiceSmart(std::uint32_t codice) {
    return FecDaFile[codice & 7u];
}

std::uint32_t CodiceFecSmart(Byte fec) {
    // Codes 0 and 7 both hold 0 in the table, so the search skips them; automatic and any FEC
    // without an entry give 0.
    for (std::uint32_t c = 1; c < 7; ++c)
        if (FecDaFile[c] == fec) return c;
    return 0;
}

std::int32_t CasDaMascheraSmart(std::uint32_t maschera) {
    std::int32_t cas = 0;
    // Bit 0x8000 is kept out of the loop because the range test below covers it.
    for (auto [bit, cod] : CasScritti)
        if (bit != 0x8000 && (maschera & bit)) cas |= cod;
    // Folded into a bit that has its own file code: 0x0008 read here is written back as 0x0100.
    if (maschera & 0x0008) cas |= CodIrdeto;
    if (maschera & 0x0200) cas |= CodUnknown;
    if (maschera >= 0x8000) cas |= CodUnknown;
    return cas;
}

std::uint32_t MascheraCasSmart(std::int32_t cas) {
    // A channel without bits still gets a non-zero mask, which the reader takes as scrambled.
    if (cas == 0) return 0x8000;
    std::uint32_t maschera = 0;
    for (auto [bit, cod] : CasScritti)
        if (cas & cod) maschera |= bit;
    return maschera;
}

Byte AlimentazioneDaCodiceSmart(std::uint32_t codice, bool codificaVecchia) {
    if (codificaVecchia) {
        // In the older coding 1 and 4 mean the same, as do 2 and 5; every other code, 0 included,
        // gives 3.
        if (codice == 1 || codice == 4) return 1;
        if (codice == 2 || codice == 5) return 2;
        return 3;
    }
    switch (codice) {
    case 0:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    default:
        return 3;
    }
}

std::uint32_t CodiceAlimentazioneSmart(Byte alimentazione) {
    // Inverse of the newer coding only: 1 is written as 2, and 3 as 1, which the reader's default
    // case turns back into 3.
    constexpr std::array<std::uint32_t, 4> codici = {0, 2, 3, 1};
    return codici[alimentazione & 3u];
}

OscillatoriSmart OscillatoriDaLNBSmart(const DatiLNB& lnb) {
    const auto l = static_cast<std::uint16_t>(lnb.LNBFreqL);
    const auto h = static_cast<std::uint16_t>(lnb.LNBFreqH);
    const int sotto = SottoCodice(lnb.LNBType);
    switch (Tipo(lnb.LNBType)) {
    case 0:
        // A subcode with a known oscillator fills both values with it; otherwise the frequencies
        // stored in the record are used.
        if (const auto oscillatore = static_cast<std::uint16_t>(OscillatoreLNBSingolo(sotto)); oscillatore != 0)
            return {oscillatore, oscillatore, false};
        return {l, h, false};
    case 1:
        if (sotto == 1) return {9750, 10600, true};
        if (sotto == 2) return {9750, 10750, true};
        if (sotto == 0) return {l, h, true};
        return {0, 0, true};
    case 2:
        return {l, h, true};
    default:
        return {0, 0, false};
    }
}

// The frequencies stay 0 when the type alone tells them: a double 9750/10600 becomes 0x41. A
// double 9750/10700 becomes 0x40 and keeps both numbers, as does a single oscillator for which
// CodiceLNBSingolo gives 0.
void LNBDaOscillatoriSmart(const OscillatoriSmart& o, DatiLNB& lnb) {
    lnb.LNBFreqL = 0;
    lnb.LNBFreqH = 0;
    if (!o.doppio) {
        lnb.LNBType = CodiceLNBSingolo(o.bassa);
        if (lnb.LNBType != 0) return;
    } else if (o.bassa == 9750 && (o.alta == 10600 || o.alta == 10750)) {
        lnb.LNBType = o.alta == 10600 ? TipoUniversale + 1 : TipoUniversale + 2;
        return;
    } else {
        lnb.LNBType = TipoUniversale;
    }
    lnb.LNBFreqL = static_cast<std::int16_t>(o.bassa);
    lnb.LNBFreqH = static_cast<std::int16_t>(o.alta);
}

std::uint32_t OpzioniSwitchSmart(const DatiLNB& lnb) {
    std::uint32_t o = 0;
    // Inputs are stored plus one, so that 0 means no switch: port 2 becomes 3 in bits 4-6, and the
    // high nibble goes to bits 7-12 likewise.
    if (lnb.Switch & 0x01) o |= ((lnb.SwitchPort & 3u) + 1) << 4;
    if (lnb.Switch & 0x02) o |= ((lnb.SwitchPort >> 4) + 1u) << 7;
    // The two motor bits exclude each other in the file; 0x08 wins when both are set.
    if (lnb.Switch & 0x08)
        o |= 2u << 16;
    else if (lnb.Switch & 0x04)
        o |= 1u << 16;
    return o;
}

void SwitchDaOpzioniSmart(std::uint32_t opzioni, DatiLNB& lnb) {
    lnb.Switch = 0;
    lnb.SwitchPort = 0;
    const std::uint32_t porta10 = (opzioni >> 4) & 7u;
    const std::uint32_t porta11 = (opzioni >> 7) & 0x3Fu;
    if (porta10 >= 1 && porta10 <= 4) {
        lnb.Switch = 1;
        lnb.SwitchPort = static_cast<Byte>(porta10 - 1);
    } else if (porta10 == 5 || porta10 == 6) {
        // Codes 5 and 6 select inputs 0 and 1 again, so they are written back as 1 and 2.
        lnb.Switch = 1;
        lnb.SwitchPort = static_cast<Byte>(porta10 - 5);
    }
    // The list keeps a 1.1 input in a nibble: inputs above 16 cannot be held and are left out.
    if (porta11 >= 1 && porta11 <= 16) {
        // The 1.0 input stays in the low nibble: input 16 is stored as 15 in the high one.
        lnb.SwitchPort = static_cast<Byte>(lnb.SwitchPort | ((porta11 - 1) << 4));
        lnb.Switch = 3;
    }
    const std::uint32_t motore = (opzioni >> 16) & 3u;
    // Switch is at most 3 here, so adding 4 or 8 sets a clear bit.
    if (motore == 1) lnb.Switch = static_cast<Byte>(lnb.Switch + 4);
    if (motore == 2) lnb.Switch = static_cast<Byte>(lnb.Switch + 8);
}

Byte CodiceLinguaSmartEnigma(Byte indice) {
    return indice < CodiciLinguaSmart.size() ? CodiciLinguaSmart[indice] : 0;
}

Byte IndiceLinguaAudioSmartEnigma(Byte codice) {
    if (codice == 0) return LinguaNessuna;
    for (std::size_t k = 0; k < CodiciLinguaSmart.size(); ++k)
        if (CodiciLinguaSmart[k] == codice) return static_cast<Byte>(k);
    return LinguaNessuna;
}
