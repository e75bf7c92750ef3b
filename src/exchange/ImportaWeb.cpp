#include "exchange/ImportaWeb.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>

#include "exchange/DialogoImportaWeb.h"
#include "exchange/EsitoImportazione.h"
#include "exchange/ScaricaPagina.h"
#include "exchange/TabellaFormati.h"
#include "formatcore/AvvisiLettura.h"
#include "formatcore/ConfineErrori.h"
#include "formatcore/GruppiFissi.h"
#include "formatcore/InserimentoDelComando.h"
#include "model/IndiciImportazione.h"
#include "model/ListaSalvata.h"
#include "model/Modello.h"
#include "model/Record.h"
#include "platform/http/ClientHttp.h"
#include "platform/http/IndirizzoProxy.h"

namespace {

const char* const PaginaNonLetta = "La pagina non \xC3\xA8 stata letta!";
const char* const PaginaSenzaDati = "Nessun dato importato dalla pagina!";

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

// The pages of the web dialog, with the page loop for the kind chosen there.
SorgenteImportazione PagineScelte() {
    std::int16_t tipo = WEB_KOS_TV;
    std::string fileUrl = ScegliPagineWeb(tipo);
    return {std::move(fileUrl),
            [tipo](const std::string& percorso, std::int16_t&) { return ImportaPagineWeb(percorso, tipo); }};
}

// A named proxy that is no proxy address would fail every page alike: why, told once in the import's own
// message; empty when the connection can be tried.
std::string ProxyNonUtilizzabile() {
    const ConnessioneHttp c = ConnessioneDalleImpostazioni();
    if (c.tipo != ConnessioneHttp::Tipo::Proxy) return {};
    const ProxyLetto letto = LeggiIndirizzoProxy(c.proxy);
    return letto.valido ? std::string() : letto.errore;
}

enum class PaginaLetta { ConDati, SenzaDati, NonLetta };

// The line that names a page read in the import's message, before what its reader said of it: a page that could not
// be read, or gave nothing, is named as one that could not be downloaded is; a page read is named by its address
// alone when its reader said something of it, else not at all.
std::string RigaDellaPaginaLetta(const std::string& url, PaginaLetta letta, bool conAvvisi) {
    switch (letta) {
    case PaginaLetta::NonLetta:
        return RigaDellaPagina(url, PaginaNonLetta);
    case PaginaLetta::SenzaDati:
        return RigaDellaPagina(url, PaginaSenzaDati);
    case PaginaLetta::ConDati:
        break;
    }
    return conAvvisi ? url : std::string();
}

// The import counters of the page just read: channels, transponders, satellites and groups (-1: not counted).
std::array<std::int16_t, 4> ContatoriDellaPagina() {
    const auto& m = Lista();
    return {m.NumCanaliImportati, m.NumTransponderImportati, m.NumSatellitiImportati, m.NumPreferitiImportati};
}

bool ContatoQualcosa() {
    return std::ranges::any_of(ContatoriDellaPagina(), [](std::int16_t n) { return n > 0; });
}

// Reads one downloaded page into the list. A page its reader took gave nothing when it counted nothing and changed no
// record of the list (a notice served as a page, a page of another site, a list without a record): the records are
// judged as for an import that brought nothing, since a merge may change some without counting them. What the page
// changed is known from what it wrote, so a page costs the same on any list.
PaginaLetta LeggiPagina(const LettoreLista& parser, const std::string& pagina) {
    ListaSalvata prima;
    const GruppiFissiAggiunti fissi;
    std::int16_t codice = 0;
    EsitoLettura esito;
    EntroConfine([&] { esito = parser(pagina, codice); });
    if (!esito.Riuscito()) return PaginaLetta::NonLetta;
    return ContatoQualcosa() || RecordCambiati(prima, fissi) ? PaginaLetta::ConDati : PaginaLetta::SenzaDati;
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
    const std::string proxyErrato = ProxyNonUtilizzabile();
    if (!proxyErrato.empty()) AvvisaMotivoLettura(proxyErrato);
    auto& m = Lista();
    std::array<std::int32_t, 4> somme{};
    bool riuscita = false;
    bool interrotta = false;
    // A kind the program cannot read downloads nothing; nor does a proxy that is no address.
    const LettoreLista parser = proxyErrato.empty() ? parserDi(tipoPagina) : LettoreLista{};
    // Only the first page goes to the point the command chose; each later page's channels follow the last channel,
    // and the rows of the pages before stay selected with them.
    std::optional<InserimentoDelComando> inCoda;
    // Each page is an import of its own; they look their records up in one set of indexes, which follows whatever
    // a page writes or a failed page puts back, instead of indexing the list again for every page.
    const IndiciCondivisi indici;
    for (std::size_t i = 0; parser && i < indirizzi.size(); ++i) {
        bool annullata = false;
        const std::string pagina = PrendiFileKOSWeb(indirizzi[i], tipoPagina, &annullata);
        if (annullata) {
            interrotta = true;
            break;
        }
        if (pagina.empty()) continue;
        // Pages read stay read: a later page that fails, SatcoDX lists included, does not undo them.
        PaginaLetta letta = PaginaLetta::NonLetta;
        LetturaNominata([&] { letta = LeggiPagina(parser, pagina); },
                        [&](bool conAvvisi) { return RigaDellaPaginaLetta(indirizzi[i], letta, conAvvisi); });
        std::remove(pagina.c_str());
        riuscita = riuscita || letta != PaginaLetta::NonLetta;
        const auto contatori = ContatoriDellaPagina();
        for (std::size_t k = 0; k < somme.size(); ++k)
            if (contatori[k] != -1) somme[k] += contatori[k];
        if (!inCoda) inCoda.emplace(PuntoInserimento::InCoda());
    }
    m.NumCanaliImportati = Limita(somme[0]);
    m.NumTransponderImportati = Limita(somme[1]);
    m.NumSatellitiImportati = Limita(somme[2]);
    m.NumPreferitiImportati = Limita(somme[3]);
    EsitoLettura esito = EsitoLettura::Da(riuscita);
    esito.interrotta = interrotta;
    return esito;
}

RigheFormati RigheFormatiWeb() {
    FormatoLista f;
    f.codice = LISTA_WEB;
    f.importa = FacciaImporta{
        .titolo = "Web",
        .sorgente = PagineScelte,
        // A list of addresses given without the dialog holds TV pages.
        .leggi = [](const std::string& fileUrl, std::int16_t&) { return ImportaPagineWeb(fileUrl, WEB_KOS_TV); },
    };
    return {f};
}
