#include "native_wcxt_ndp/WCXTLettore.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "formatcore/ConfineErrori.h"
#include "formatcore/ListaLetta.h"
#include "model/Modello.h"
#include "model/ServiziAggiunta.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "native_wcxt_ndp/WCXTImmagine.h"
#include "platform/file/FileBinario.h"

const char* const GruppiPreferitiWCXT[16] = {
    "Fav.Sports", "Fav.Movies", "Fav.Music",  "Fav.Drama",  "Fav.News",   "Fav.Child",  "Fav.Radio",  "Fav.User-1",
    "Fav.User-2", "Fav.User-3", "Fav.User-4", "Fav.User-5", "Fav.User-6", "Fav.User-7", "Fav.User-8", "Fav.User-9",
};

namespace {

// The image's records as the reading frame places them: the pseudo-satellite's transponders are terrestrial, the
// sixteen fixed groups take the channels whose bits name them, TV channels before radio channels.
ListaLetta ComeListaLetta(const ImmagineWCXT& img) {
    ListaLetta l;
    std::vector<int> satellite;
    for (const auto& s : img.satelliti) {
        satellite.push_back(s.terrestre ? SatelliteLettoTerrestre : static_cast<int>(l.satelliti.size()));
        if (!s.terrestre) l.satelliti.push_back({s.sat, s.lnb});
    }
    for (std::size_t i = 0; i < img.transponder.size(); ++i)
        l.transponder.push_back({img.transponder[i], satellite[img.transponderLetti[i].satellite]});
    for (const char* nome : GruppiPreferitiWCXT)
        l.gruppi.emplace_back(nome);
    l.gruppiSenzaCanali = GruppiSenzaCanaliNuovi::ConVoci;
    for (const auto* sezione : {&img.tv, &img.radio})
        for (const auto& rec : *sezione) {
            const int canale = static_cast<int>(l.canali.size());
            l.canali.push_back({rec.ch, rec.transponder, -1});
            for (int g = 0; g < 16; ++g)
                if (rec.gruppi & (1u << g)) l.voci.push_back({g, canale});
        }
    return l;
}

} // namespace

bool LeggiListaWCXT(const std::string& path, const LayoutWCXT& l) {
    AzzeraContatoriImportazione(true);
    return LeggiConDecodificatore(path, [&](std::span<const std::uint8_t> dati) {
        ImmagineWCXT img;
        // This family tells the user why an image of its own layout was refused.
        EsitoImmagineWCXT esito{};
        if (EntroConfine([&] { esito = DecodificaImmagineWCXT(dati, l, img); }) != EsitoConfine::Riuscito)
            throw FileNonValido{};
        Richiedi(esito == EsitoImmagineWCXT::Letta);
        return ComeListaLetta(img);
    });
}
