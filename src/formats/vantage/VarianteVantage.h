// The four variants of Vantage and MediaBox list files: the number of records of each table, the form of the
// satellite and channel records, and where each table lies. Byte 12 of a file (the first byte of the settings
// block) tells its variant.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vantage {

constexpr std::size_t PosImpostazioni = 12;
constexpr std::size_t DimContatori = 12;
constexpr std::size_t DimCanale = 32;
constexpr int NumGruppi = 9;
constexpr std::size_t DimGruppo = 820;
constexpr int VociGruppo = 400;
constexpr std::size_t DimTransponder = 16;
constexpr int NumProvider = 400;
constexpr std::size_t DimNome = 16;

} // namespace vantage

struct VarianteVantage {
    int numero = 22; // 22, 37, 38 or 39
    int satelliti = 0;
    std::size_t dimSatellite = 0; // 36 or 48
    int canali = 0;
    int transponder = 0;
    std::size_t dimImpostazioni = 0;

    bool SatelliteLungo() const { return dimSatellite == 48; }
    // Variant 22 keeps the channel's status and name right after the PCR PID; the others put a reserved word first.
    bool FormaCanale22() const { return numero == 22; }
    std::size_t PosContatori() const { return vantage::PosImpostazioni + dimImpostazioni; }
    std::size_t PosSatelliti() const { return PosContatori() + vantage::DimContatori; }
    std::size_t PosCanali() const { return PosSatelliti() + static_cast<std::size_t>(satelliti) * dimSatellite; }
    std::size_t PosGruppi() const { return PosCanali() + static_cast<std::size_t>(canali) * vantage::DimCanale; }
    std::size_t PosTransponder() const { return PosGruppi() + vantage::NumGruppi * vantage::DimGruppo; }
    std::size_t PosProvider() const {
        return PosTransponder() + static_cast<std::size_t>(transponder) * vantage::DimTransponder;
    }
    std::size_t DimFile() const { return PosProvider() + vantage::NumProvider * vantage::DimNome; }
};

// The variant of a file whose byte 12 is codiceModello: 2, 3 and 4 give 37, 38 and 39, anything else 22.
VarianteVantage VarianteDaCodiceModello(std::uint8_t codiceModello);
// The variant of its number; none for a number that is not a variant.
std::optional<VarianteVantage> VarianteVantageDi(int numero);
