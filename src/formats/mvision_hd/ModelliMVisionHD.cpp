/*
 * Gives the capacities and file offsets by which the two models differ. Another code yields
 * nothing, and ImportaListaMVisionHD then returns false.
 */
#include "formats/mvision_hd/ModelliMVisionHD.h"

#include "model/Record.h"

std::optional<ModelloMVisionHD> ModelloMVisionHDDi(std::int16_t codice) {
    switch (codice) {
    case LISTA_MVISION200HD:
        return ModelloMVisionHD{3000, 4700, 0x2000, 0x3F000, 0x4F000, 0x4A000, 19600};
    case LISTA_MVISION300HD:
        return ModelloMVisionHD{3500, 7700, 0x1000, 0x5F000, 0x7F000, 0x7D000, 8176};
    default:
        return std::nullopt;
    }
}
