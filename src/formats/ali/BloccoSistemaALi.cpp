/*
 * Stamps the site coordinates and the favourite-group names into a database already laid out in
 * memory. The scan looks for the marker in four-byte steps, checks that the whole block fits in
 * the area, writes it in place and resumes behind it, so that repeated copies of the block are all
 * updated. The values come from the global settings and the open list, while the block's place and
 * its number of names come from the model's settings.
 */
#include "formats/ali/BloccoSistemaALi.h"

#include <algorithm>

#include "formats/ali/DatabaseALi.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"

namespace {

constexpr std::uint16_t BitOvestSud = 0x8000;

std::uint32_t Leggi32(const std::vector<std::uint8_t>& b, std::size_t pos) {
    return static_cast<std::uint32_t>(b[pos]) | (static_cast<std::uint32_t>(b[pos + 1]) << 8) |
           (static_cast<std::uint32_t>(b[pos + 2]) << 16) | (static_cast<std::uint32_t>(b[pos + 3]) << 24);
}

void Poni16(std::vector<std::uint8_t>& b, std::size_t pos, std::uint16_t v) {
    b[pos] = static_cast<std::uint8_t>(v);
    b[pos + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The coordinates are kept in tenths of a degree already.
std::uint16_t Coordinata(std::int16_t decimi, bool ovestSud) {
    // The flag goes into bit 15 above the tenths: 12.5 degrees is 125, or 0x807D with the flag
    // set.
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(decimi) + (ovestSud ? BitOvestSud : 0));
}

void ScriviSito(std::vector<std::uint8_t>& b, std::size_t pos, const ImpostazioniALi& s) {
    Poni16(b, pos, Coordinata(Longitudine, LongEstOvest));
    Poni16(b, pos + 2, Coordinata(Latitudine, LatNordSud));
    const auto& gruppi = Lista().TabPreferiti;
    // Keeps the index inside the list's groups: with favNum 8 and 5 groups, the last three fields
    // get "Fav group 6" to "Fav group 8".
    const int conNome = std::min<int>(s.favNum, static_cast<int>(gruppi.size()));
    for (int g = 0; g < s.favNum; ++g) {
        const std::string nome = g < conNome ? gruppi[g].Nome : "Fav group " + std::to_string(g + 1);
        const std::string campo = CampoNomeGruppoALi(nome);
        std::copy(campo.begin(), campo.end(), b.begin() + static_cast<std::ptrdiff_t>(pos + 4 + g * campo.size()));
    }
}

} // namespace

std::string CampoNomeGruppoALi(const std::string& nome) {
    // Cutting to 17 first leaves resize at least one byte to fill, so the field always ends in a
    // NUL.
    std::string campo = nome.substr(0, DimensioneNomeGruppoALi - 1);
    campo.resize(DimensioneNomeGruppoALi, '\0');
    return campo;
}

void ScriviBloccoSistemaALi(std::vector<std::uint8_t>& b, std::size_t base, std::size_t fine,
                            const ImpostazioniALi& s) {
    fine = std::min(fine, b.size());
    const auto inizioArea = static_cast<std::int64_t>(base);
    const auto fineArea = static_cast<std::int64_t>(fine);
    // Coordinates and names together: 148 bytes for 8 groups.
    const std::int64_t dimensione = 4 + static_cast<std::int64_t>(DimensioneNomeGruppoALi) * s.favNum;
    // Offsets 0-based; the scan tries end - 65536, end - 65532, ... up to end - 8.
    std::int64_t o = fineArea - static_cast<std::int64_t>(DimensioneSettoreALi);
    while (o < fineArea - 4) {
        // The range test must come before the read: in an area under 64 KB the scan starts before
        // base, perhaps below 0, and Leggi32 checks no bounds. This is also why the offsets are
        // signed.
        if (o < inizioArea || Leggi32(b, static_cast<std::size_t>(o)) != MarcaNodiALi) {
            o += 4;
            continue;
        }
        const std::int64_t sito = o + s.favOffset;
        if (sito < inizioArea || sito + dimensione > fineArea) {
            o += 4;
            continue;
        }
        ScriviSito(b, static_cast<std::size_t>(sito), s);
        // The scan goes on after the last name, kept on the receiver's own alignment.
        const std::int64_t q = sito + dimensione + 1;
        const std::int64_t p = q % 4 == 0 ? q : q - q % 4 + 1;
        // The maximum keeps the scan moving forward even when a negative favOffset puts the
        // block's end before the marker.
        o = std::max(p - 1, o + 4);
    }
}
