/*
 * Translates single fields of a DVB2000 record between the file's coding and the model's, in pairs
 * for reading and writing. Unknown FEC values become 0 in both directions.
 */
#include "formats/dvb2000/RecordDVB2000.h"

#include <algorithm>

#include "model/AiutiTesto.h"

namespace dvb2000 {

bool TagValido(std::span<const std::uint8_t> record) {
    return record.size() >= 4 && record[0] == 'D' && record[1] == 'V' && record[2] == 'S' && record[3] == 'O';
}

Byte FecDaCodice(Byte codice) {
    switch (codice) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 6:
        return 4;
    case 7:
        return 5;
    default:
        return 0;
    }
}

Byte CodiceDaFec(Byte fec) {
    static constexpr Byte codici[] = {0, 2, 3, 4, 6, 7};
    // The position is the model's FEC, so this table must mirror FecDaCodice: FEC 4 gives code 6,
    // which reads back as 4.
    return fec < std::size(codici) ? codici[fec] : Byte{0};
}

Byte PolarizzazioneDaByte(Byte b) {
    return (b & 1) ? 0 : 1;
}

Byte ByteDaPolarizzazione(Byte polarizzazione) {
    // Vertical and right circular share the file's "vertical".
    return (polarizzazione == 0 || polarizzazione == 2) ? 1 : 0;
}

std::string NomeDaCampo(std::span<const std::uint8_t> campo) {
    const auto nul = std::find(campo.begin(), campo.end(), std::uint8_t{0});
    if (nul == campo.begin()) return {};
    if (nul != campo.end()) return std::string(campo.begin(), nul);
    return TogliBlankDestra(std::string(campo.begin(), campo.end()));
}

std::string CampoDaNome(const DatiCanale& ch) {
    // A name of 24 characters or more fills the field without a NUL, a case NomeDaCampo accepts.
    std::string campo = ch.Nome.substr(0, LunghezzaNome);
    campo.resize(LunghezzaNome, '\0');
    return campo;
}

} // namespace dvb2000
