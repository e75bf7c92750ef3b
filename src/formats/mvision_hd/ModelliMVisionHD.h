// The two M-Vision HD models and where their database image keeps each table. The file does not name its model:
// the import or export code chosen by the user does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace hd {

constexpr std::size_t NumSatelliti = 100;
constexpr std::size_t DimSatellite = 28;
constexpr std::size_t DimTransponder = 16;
constexpr std::size_t PosCanali = 0xF000;
constexpr std::size_t DimCanale = 40;
constexpr int NumGruppi = 8;
constexpr std::size_t DimGruppo = 422;
constexpr int VociGruppo = 200;
constexpr std::uint16_t FineSatelliti = 0xFFFF;

} // namespace hd

struct ModelloMVisionHD {
    int transponder = 0; // T, the transponder capacity
    int canali = 0;      // N, the channel capacity
    std::size_t posTransponder = 0;
    std::size_t posOrdini = 0;
    std::size_t dimFile = 0;
    std::size_t posZeriCoda = 0; // the run of zero bytes in the tail; the rest of the fillers is 0xFF
    std::size_t dimZeriCoda = 0;

    std::size_t DimOrdine() const { return 2 * static_cast<std::size_t>(canali) + 6; }
    std::size_t PosOrdineRadio() const { return posOrdini + DimOrdine(); }
    std::size_t PosGruppi() const { return posOrdini + 2 * DimOrdine(); }
    std::size_t PosCopia() const { return PosGruppi() + hd::NumGruppi * hd::DimGruppo; }
    // What the reader needs of the image: everything up to the end of the favourite groups.
    std::size_t DimLetta() const { return PosCopia(); }
};

// The model of import or export code 30 (200HD) or 41 (300HD); none for any other code.
std::optional<ModelloMVisionHD> ModelloMVisionHDDi(std::int16_t codice);
