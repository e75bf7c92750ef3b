#include "formatcore/NamespaceDVB.h"

#include <cstdlib>

#include "model/Esadecimale.h"

namespace {

// The position on the circle, 0 to 3599, without leading zeros: a west satellite counts from 3600 down, as the
// receivers' own scans do, so that its services stay grouped under its position (a negative 16-bit form would put
// FED4 where the receiver looks for CE4).
std::string PartePosizione(std::int16_t posizione) {
    const int sulCerchio = ((posizione % 3600) + 3600) % 3600;
    return EsadecimaleMaiuscolo(static_cast<std::uint32_t>(sulCerchio));
}

// Polarisation codes of the list: 0 vertical, 1 horizontal, 2 right-hand, 3 left-hand circular.
bool BitPolarizzazione(std::uint8_t polModFec) {
    return (polModFec & 1) == 0;
}

} // namespace

bool NamespaceUnivoco(std::uint16_t onid, std::uint16_t tsid, std::int16_t posizione) {
    switch (onid) {
    case 0x0000:
    case 0x1111:
    case 0xFFFF:
        return false;
    case 0x0001:
        return posizione == 192;
    case 0x0002: {
        // TSID and ONID 2 name a transponder alone only within half a degree of 28.2 E; elsewhere, west included,
        // other networks reuse ONID 2 with the same TSIDs.
        const int p = posizione > 1800 ? posizione - 3600 : posizione;
        return std::abs(p - 282) < 6;
    }
    case 0x00B1:
        return tsid != 0x00B0;
    default:
        return onid < 0xFF00;
    }
}

std::string NamespaceConFrequenza(std::int16_t posizione, std::int32_t frequenzaMHz, std::uint8_t polModFec) {
    const std::uint32_t basso =
        (static_cast<std::uint32_t>(frequenzaMHz) & 0x7FFFu) | (BitPolarizzazione(polModFec) ? 0x8000u : 0u);
    return PartePosizione(posizione) + EsadecimaleMaiuscolo(basso, 4);
}

std::string CalcolaNamespace(std::int16_t posizione, std::int32_t frequenzaMHz, std::uint16_t onid, std::uint16_t tsid,
                             std::uint8_t polModFec) {
    if (NamespaceUnivoco(onid, tsid, posizione)) return PartePosizione(posizione) + "0000";
    return NamespaceConFrequenza(posizione, frequenzaMHz, polModFec);
}

std::string RiempiZeri(std::string testo, int lunghezza) {
    while (static_cast<int>(testo.size()) < lunghezza)
        testo.insert(testo.begin(), '0');
    return testo;
}
