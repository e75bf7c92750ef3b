/*
 * Exports the channel list as text, one CRLF-terminated line per channel in list order. The count
 * is checked inside the builder passed to ScriviFileCostruito, before the text is made; an empty
 * optional from there means that no content was produced.
 */
#include "formats/zodiac/EsportaZodiac.h"

#include "formatcore/ScritturaLista.h"

#include "formats/zodiac/RigaZodiac.h"
#include "model/Modello.h"
#include "model/ServiziVista.h"
#include <utility>

namespace {

// Channels on terrestrial transponders count toward the limit although they are not written.
int CanaliDaContare(bool soloSelezionati) {
    return soloSelezionati ? ServiziVista().ContaSelezionati(Vista::Canali) : Lista().NumCanali();
}

std::vector<Byte> Testo(bool soloSelezionati) {
    const auto& m = Lista();
    std::string testo;
    // Room for about 170 characters a line, merely to avoid repeated reallocation.
    testo.reserve(static_cast<std::size_t>(m.NumCanali()) * 170);
    for (int i = 0; i < m.NumCanali(); ++i) {
        if (soloSelezionati && !CanaleSelezionato(i)) continue;
        const auto& ch = m.TabCanali[static_cast<std::size_t>(i)];
        const auto& tp = TransponderDelCanale(ch);
        // Such a transponder has no entry in the satellite table, so the channel is left out
        // before that table is indexed.
        if (tp.IndiceSatellite >= NumSlotSatelliti) continue;
        testo += RigaZodiac(ch, tp, m.TabSatelliti[tp.IndiceSatellite]);
        testo += "\r\n";
    }
    return {testo.begin(), testo.end()};
}

} // namespace

bool EsportaListaZodiac(const std::string& percorso, bool soloSelezionati) {
    return ScriviFileCostruito(percorso, soloSelezionati, CapienzaFormato{}, [&]() -> std::optional<std::vector<Byte>> {
        // The limit is inclusive: 4000 channels pass and 4001 are refused.
        if (CanaliDaContare(soloSelezionati) > LimiteCanaliZodiac) {
            AvvisaLimite(45, LimiteCanaliZodiac);
            return std::nullopt;
        }
        return Testo(soloSelezionati);
    });
}
