#include "formatcore/NamespaceDVB.h"

#include "model/Esadecimale.h"

namespace {

// The position on the circle, 0 to 3599, without leading zeros: a west satellite counts from 3600 down, as the
// receivers' own scans do, so that its services stay grouped under its position (a negative 16-bit form would put
// FED4 where the receiver looks for CE4).
std::string PartePosizione(std::int16_t posizione) {
    const int sulCerchio = ((posizione % 3600) + 3600) % 3600;
    return EsadecimaleMaiuscolo(static_cast<std::uint32_t>(sulCerchio));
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
    return parte + EsadecimaleMaiuscolo(basso, 4);
}

std::string RiempiZeri(std::string testo, int lunghezza) {
    while (static_cast<int>(testo.size()) < lunghezza)
        testo.insert(testo.begin(), '0');
    return testo;
}
