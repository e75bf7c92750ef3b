/*
 * Reads, writes, checks and fills the plain block in front of a packed list. Reading and writing
 * walk the fields in the same order, which is the file's layout, so a change to one must be made
 * in the other. Validation compares the tag and record sizes with the constants that are also used
 * to fill a new block, and the reader runs it before unpacking.
 */
#include "formats/smartenigma/InfoSmartEnigma.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint16_t DimSatelliteScritto = 28;
constexpr std::uint16_t DimTransponderScritto = 76;
constexpr std::uint16_t DimCanaleScritto = 276;
// Accepted when reading, while new blocks always carry 276.
constexpr std::uint16_t DimCanaleLungo = 300;
// The 196 header bytes and the 4 bytes that the reader skips after them.
constexpr std::uint16_t DimHeaderScritto = 200;
constexpr std::uint16_t DimVoceScritta = 4;
constexpr std::uint16_t GruppiScritti = 8;
// By the reader's formula this is 8 bytes and 300 entries of 4. It is also above 808, so a written
// list is read with the newer LNB power coding.
constexpr std::uint16_t DimGruppoScritto = 1208;

template <std::size_t N> void LeggiBlocco(LettoreByte& r, std::array<std::uint8_t, N>& campo) {
    auto b = r.Blocco(N);
    std::copy(b.begin(), b.end(), campo.begin());
}

// The unused end stays zero, and a text of N bytes or more is cut without a closing NUL.
template <std::size_t N> std::array<std::uint8_t, N> Testo(const char* testo) {
    std::array<std::uint8_t, N> campo{};
    std::memcpy(campo.data(), testo, std::min(N, std::strlen(testo)));
    return campo;
}

} // namespace

InfoSmartEnigma LeggiInfoSmartEnigma(LettoreByte& r) {
    InfoSmartEnigma i;
    LeggiBlocco(r, i.Sigla);
    LeggiBlocco(r, i.NomeDatabase);
    i.Lunghezza = r.U32LE();
    // Fourteen 16-bit fields; with 4+24+4 bytes before and 4 after, they make the 64 of the block.
    for (auto* campo : {&i.TotSatelliti, &i.TotTransponder, &i.TotCanaliTV, &i.TotCanaliRadio, &i.DimSatellite,
                        &i.DimTransponder, &i.DimCanale, &i.DimHeader, &i.DimVocePreferito, &i.NumGruppi, &i.DimGruppo,
                        &i.Riservato1, &i.Riservato2, &i.Riservato3})
        *campo = r.U16LE();
    i.Riservato4 = r.U32LE();
    return i;
}

void ScriviInfoSmartEnigma(ScrittoreByte& w, const InfoSmartEnigma& i) {
    w.Blocco(i.Sigla);
    w.Blocco(i.NomeDatabase);
    w.U32LE(i.Lunghezza);
    for (auto campo : {i.TotSatelliti, i.TotTransponder, i.TotCanaliTV, i.TotCanaliRadio, i.DimSatellite,
                       i.DimTransponder, i.DimCanale, i.DimHeader, i.DimVocePreferito, i.NumGruppi, i.DimGruppo,
                       i.Riservato1, i.Riservato2, i.Riservato3})
        w.U16LE(campo);
    w.U32LE(i.Riservato4);
}

bool InfoSmartEnigmaValida(const InfoSmartEnigma& i) {
    // Four bytes are compared, so the NUL after the three letters must be there too.
    const bool sigla = i.Sigla == Testo<4>("SDX") || i.Sigla == Testo<4>("CDX");
    // The group count and size are not tested here; LeggiSpacchettato checks them before using
    // them.
    return sigla && i.DimSatellite == DimSatelliteScritto && i.DimTransponder == DimTransponderScritto &&
           (i.DimCanale == DimCanaleScritto || i.DimCanale == DimCanaleLungo) && i.DimHeader == DimHeaderScritto &&
           i.DimVocePreferito == DimVoceScritta;
}

InfoSmartEnigma InfoSmartEnigmaScritta(std::uint32_t lunghezza, std::uint16_t satelliti, std::uint16_t transponder,
                                       std::uint16_t canaliTV, std::uint16_t canaliRadio) {
    InfoSmartEnigma i;
    i.Sigla = Testo<4>("SDX");
    i.NomeDatabase = Testo<24>("CXDatabaseV1.00.sdx");
    i.Lunghezza = lunghezza;
    i.TotSatelliti = satelliti;
    i.TotTransponder = transponder;
    i.TotCanaliTV = canaliTV;
    i.TotCanaliRadio = canaliRadio;
    i.DimSatellite = DimSatelliteScritto;
    i.DimTransponder = DimTransponderScritto;
    i.DimCanale = DimCanaleScritto;
    i.DimHeader = DimHeaderScritto;
    i.DimVocePreferito = DimVoceScritta;
    i.NumGruppi = GruppiScritti;
    i.DimGruppo = DimGruppoScritto;
    // The other reserved fields keep the zero of their initialisers.
    i.Riservato1 = 100;
    return i;
}
