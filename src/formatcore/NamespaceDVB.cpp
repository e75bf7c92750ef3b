#include "formatcore/NamespaceDVB.h"

#include <cstdio>

namespace {

std::string Esadecimale(unsigned valore) {
    char testo[16];
    std::snprintf(testo, sizeof testo, "%X", valore);
    return testo;
}

// East positions without leading zeros; west ones as the four digits of position - 3600 in 16 bits.
std::string PartePosizione(std::int16_t posizione) {
    if (posizione <= 1800) return Esadecimale(static_cast<std::uint16_t>(posizione));
    return RiempiZeri(Esadecimale(static_cast<std::uint16_t>(posizione - 3600)), 4);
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
        const int p = posizione > 1800 ? posizione - 3600 : posizione;
        return p - 282 < 6;
    }
    case 0x00B1:
        return tsid != 0x00B0;
    default:
        return onid < 0xFF00;
    }
}

std::string CalcolaNamespace(std::int16_t posizione, std::int32_t frequenza, std::uint16_t onid, std::uint16_t tsid,
                             std::uint8_t polModFec) {
    const std::string parte = PartePosizione(posizione);
    if (NamespaceUnivoco(onid, tsid, posizione)) return parte + "0000";
    const int polarizzazione = polModFec & 3;
    const std::uint32_t b = (polarizzazione == 0 || polarizzazione == 3) ? 1 : 0;
    const auto basso = static_cast<std::uint16_t>(static_cast<std::uint32_t>(frequenza) - 32768u * b);
    return parte + RiempiZeri(Esadecimale(basso), 4);
}

std::string RiempiZeri(std::string testo, int lunghezza) {
    while (static_cast<int>(testo.size()) < lunghezza)
        testo.insert(testo.begin(), '0');
    return testo;
}
