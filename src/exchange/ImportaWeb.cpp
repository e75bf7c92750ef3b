#include "exchange/ImportaWeb.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>

#include "exchange/ScaricaPagina.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/ConfineErrori.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "model/ServiziVista.h"

namespace {

// Lines ending in CR LF, LF or CR; empty lines are no addresses.
std::vector<std::string> Indirizzi(const std::string& fileUrl) {
    std::ifstream f(fileUrl, std::ios::binary);
    std::vector<std::string> righe;
    std::string riga;
    while (std::getline(f, riga)) {
        while (!riga.empty() && riga.back() == '\r')
            riga.pop_back();
        if (!riga.empty()) righe.push_back(riga);
    }
    return righe;
}

std::int16_t Limita(std::int32_t valore) {
    return static_cast<std::int16_t>(std::min<std::int32_t>(valore, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

LettoreLista ParserPaginaWeb(std::int16_t tipoPagina) {
    std::int16_t codice = 0;
    switch (tipoPagina) {
    case WEB_KOS_TV:
    case WEB_KOS_TUTTI:
        codice = LISTA_KOS_TV;
        break;
    case WEB_KOS_RADIO:
        codice = LISTA_KOS_RADIO;
        break;
    case WEB_KOS_BOUQUET:
        codice = LISTA_KOS_BOUQUET;
        break;
    case WEB_SDX:
        codice = LISTA_SATCODX;
        break;
    default:
        return {};
    }
    const auto* f = FormatoDi(codice);
    return f && f->importa ? f->importa->leggi : LettoreLista{};
}

EsitoLettura ImportaPagineWeb(const std::string& fileUrl, std::int16_t tipoPagina,
                              const std::function<LettoreLista(std::int16_t)>& parserDi) {
    const auto indirizzi = Indirizzi(fileUrl);
    std::remove(fileUrl.c_str());
    const LettoreLista parser = parserDi(tipoPagina);
    auto& m = Lista();
    std::array<std::int32_t, 4> somme{};
    bool riuscita = false;
    for (const auto& url : indirizzi) {
        bool annullata = false;
        const std::string pagina = PrendiFileKOSWeb(url, tipoPagina, &annullata);
        if (annullata) break;
        if (pagina.empty()) continue;
        if (parser) {
            std::int16_t codice = 0;
            EsitoLettura esito;
            EntroConfine([&] { esito = parser(pagina, codice); });
            // Every kind counts a page read well, SatcoDX lists included.
            riuscita = riuscita || esito.Riuscito();
        }
        const std::array<std::int16_t, 4> contatori = {m.NumCanaliImportati, m.NumTransponderImportati,
                                                       m.NumSatellitiImportati, m.NumPreferitiImportati};
        for (std::size_t k = 0; k < somme.size(); ++k)
            if (contatori[k] != -1) somme[k] += contatori[k];
        // The next page's channels follow the last channel.
        const int righe = ServiziVista().NumeroRighe(Vista::Canali);
        m.CanaleCorrente = static_cast<std::int16_t>(std::max(righe - 1, 0));
        std::remove(pagina.c_str());
    }
    m.NumCanaliImportati = Limita(somme[0]);
    m.NumTransponderImportati = Limita(somme[1]);
    m.NumSatellitiImportati = Limita(somme[2]);
    m.NumPreferitiImportati = Limita(somme[3]);
    return EsitoLettura::Da(riuscita);
}
