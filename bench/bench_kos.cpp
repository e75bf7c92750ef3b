// A King Of Sat TV page of 2 MB (about 210 transponders and 4,300 channel rows, 150 providers, CR LF ends) read
// into an empty list, and the same page with LF ends and with CR CR LF ends as the download writes it; then a page
// of 2 MB whose frequency row is one line of 200,000 cells without a "DVB-S" cell, and one without any line end
// before its last ">", which the line joining must take in one pass.
// The pages of 256 KB, 512 KB and 1 MB before the 2 MB one show how the read grows. Goal: each under 50 ms.
// Then the check that a downloaded page of 2 MB reached its end, on the whole page and on the page cut before the
// close of its body, which it searches to the start. Goal: under 5 ms.
// Last, a web import of five pages of 64 KB merged into an open list of 3,750 to 30,000 channels (the model holds
// 32,767; the pages bring 700): what a page costs must not grow with the list it goes into, beyond what the views
// redraw. Goal: under 30 ms at 30,000 channels, the same pages into the smallest list taking about 20. The command
// puts its first page at the channel view's current row: the import runs once from the last row, and once from
// row 1, where the first page moves every channel of the list.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

#include "Banco.h"
#include "ListaAlLimite.h"
#include "exchange/ImportaWeb.h"
#include "exchange/ScaricaPagina.h"
#include "formatcore/InserimentoDelComando.h"
#include "formatcore/PaginaHtmlIntera.h"
#include "formats/kos/PaginaKoS.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"
#include "model/Undo.h"
#include "platform/http/ClientHttp.h"

namespace {

std::string Td(const std::string& testo, const char* attributi = "") {
    return std::string("<td") + attributi + ">" + testo + "</td>";
}

void Riga(std::string& pagina, const std::string& riga, const char* fine) {
    pagina += riga;
    pagina += fine;
}

// The start of a channel's row.
const char* const RigaCanale = "<tr class=\"v\">";

void Canale(std::string& p, int n, const char* fine) {
    const std::string numero = std::to_string(n);
    Riga(p, RigaCanale, fine);
    Riga(p, Td("<a href=\"/canale-" + numero + ".php\">Canale numero " + numero + "</a>", " class=\"A3\""), fine);
    Riga(p, Td("<img src=\"/logo/" + numero + ".png\">", " class=\"logo\""), fine);
    Riga(p, Td(n % 4 ? "Generale" : "Sport", " class=\"genre\""), fine);
    Riga(p, Td("<a href=\"/pack.php\">Provider " + std::to_string(n % 150) + "</a>", " class=\"pkg\""), fine);
    Riga(p, Td(n % 3 ? "Viaccess 5.0<br>Nagravision 3" : "Clear", " class=\"cryptage\""), fine);
    Riga(p, Td(std::to_string(n % 30000 + 1), " class=\"s\""), fine);
    Riga(p, Td(std::to_string(100 + n % 7000), n % 2 ? " class=\"pid\" bgcolor=\"#DDFFDD\"" : " class=\"pid\""), fine);
    Riga(p, Td("201 eng<br>202 ger<br>203 fra", " class=\"apid\""), fine);
    Riga(p, Td("256", " class=\"pid\""), fine);
    Riga(p, Td("0", " class=\"pid\""), fine);
    Riga(p, Td("575", " class=\"pid\"") + "</tr>", fine);
}

// primo: the page's first transponder and its first channel are the primo-th of the site, so that pages of different
// primo bring different channels.
std::string Pagina(std::size_t dimensione, const char* fine, int primo = 0) {
    std::string p;
    Riga(p, "<html><head>", fine);
    Riga(p, "<title>Astra 1KR (19.2&deg;E) - TV - Frequencies - KingOfSat</title>", fine);
    Riga(p, "</head><body>", fine);
    int canale = primo;
    for (int t = primo / 20; p.size() < dimensione; ++t) {
        Riga(p, "<table width=\"720\" class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"#d2d2d2\">", fine);
        Riga(p, Td("19.2&deg;E", " class=\"pos\""), fine);
        Riga(p, Td("<a href=\"/sat-astra1kr.php\">Astra 1KR</a>", " class=\"sat\""), fine);
        Riga(p,
             Td(std::to_string(10700 + t * 7) + ".25", " class=\"bld\"") + Td(t % 2 ? "H" : "V") + Td("DVB-S2") +
                 Td("8PSK") + Td("<a href=\"/sr.php\">27500</a> 3/4", " class=\"bld\"") + Td("Network, 50.1 Mb/s") +
                 Td("NID:1") + Td("TID:" + std::to_string(1000 + t)) + "</tr></table>",
             fine);
        Riga(p, "<div class=\"w3-rest\">", fine);
        Riga(p, "<table class=\"fl\">", fine);
        for (int c = 0; c < 20; ++c)
            Canale(p, canale++, fine);
        Riga(p, "</table>", fine);
        Riga(p, "</div>", fine);
    }
    Riga(p, "</body></html>", fine);
    return p;
}

void NienteDaPreparare() {}

// The web's pages as a server holds them: each address its page, whole, at once.
class ServerDiPagine : public IClientHttp {
public:
    ServerDiPagine() { ImpostaClientHttp(this); }
    ~ServerDiPagine() override { ImpostaClientHttp(nullptr); }
    ServerDiPagine(const ServerDiPagine&) = delete;
    ServerDiPagine& operator=(const ServerDiPagine&) = delete;
    RispostaHttp Scarica(const RichiestaHttp& r, const std::function<bool()>&) override {
        const auto p = pagine.find(r.url);
        return p == pagine.end() ? RispostaHttp{false, 404, "", "Not Found"} : RispostaHttp{true, 200, p->second, ""};
    }
    std::map<std::string, std::string> pagine;
};

// A web import of PagineWeb pages of 64 KB (140 new channels each) merged into an open list of n channels, the first
// page at punto, every later one after the last channel as the import puts them: the page loop, timed from the list
// of addresses to the counters summed.
constexpr int PagineWeb = 5;

// An open list of n channels on 64 satellites, the last of which is the pages' own, with room for the pages'
// channels, and its undo history begun as when it was opened.
void ListaPiena(int n) {
    ListaAlLimite(n / 8, n, 100);
    auto& m = Lista();
    ImpostaNome(m.TabSatelliti[NumSlotSatelliti - 1], "Astra 1KR");
    m.TabSatelliti[NumSlotSatelliti - 1].Gradi = 192;
    m.ListaAperta = true;
    m.ModalitaUnione = true;
    AzzeraUndo();
    SalvaStatoIniziale();
}

double ImportaWebInListaDi(int n, PuntoInserimento punto, ServerDiPagine& server, bool& riuscita) {
    const std::string indirizzi =
        (std::filesystem::temp_directory_path() / ("vestrelle-bench-kos-" + std::to_string(::getpid()) + ".txt"))
            .string();
    std::string elenco;
    int righeCanale = 0;
    for (const auto& [url, pagina] : server.pagine) {
        elenco += url + "\r\n";
        for (std::size_t p = pagina.find(RigaCanale); p != std::string::npos; p = pagina.find(RigaCanale, p + 1))
            ++righeCanale;
    }
    std::int16_t canaliAttesi = 0;
    const double ms = MiglioreDi(
        5,
        [&] {
            ListaPiena(n);
            std::ofstream(indirizzi, std::ios::binary) << elenco;
        },
        [&] {
            const InserimentoDelComando delComando(punto);
            const EsitoLettura esito = ImportaPagineWeb(indirizzi, WEB_KOS_TV);
            canaliAttesi = static_cast<std::int16_t>(n + Lista().NumCanaliImportati);
            riuscita = esito.Riuscito() && Lista().NumCanaliImportati == righeCanale && riuscita;
        });
    riuscita = riuscita && Lista().NumCanali() == canaliAttesi;
    return ms;
}

void ListaVuota() {
    Lista().Reimposta();
    SvuotaLista();
    Lista().ModalitaUnione = true;
}

} // namespace

int main() {
    MessaggiMuti muti;
    CaricaCodiciLingua();
    constexpr std::size_t DueMB = 2 * 1024 * 1024;
    TabellaBanco tabella("King Of Sat TV pages of 256 KB to 2 MB read into an empty list (sizes in KB)");
    for (const auto& [nome, fine] :
         {std::pair("CR LF", "\r\n"), std::pair("LF", "\n"), std::pair("CR CR LF", "\r\r\n")}) {
        Punti p{{256, 512, 1024, 2048}, {}};
        bool letta = true;
        for (int kb : p.dimensioni) {
            const std::string pagina = Pagina(static_cast<std::size_t>(kb) * 1024, fine);
            p.ms.push_back(
                MiglioreDi(5, ListaVuota, [&] { letta = ImportaPaginaKoS(pagina, TipoPaginaKoS::Tv) && letta; }));
        }
        tabella.Riga(std::string("page with ") + nome + " ends, " + std::to_string(Lista().NumCanali()) +
                         " channels read",
                     p, 50, letta && Lista().NumCanali() > 0);
    }
    std::string celle = "<title>Astra (19.2E)</title>\r\n<table class=\"frq\" bgcolor=\"white\"><tr "
                        "bgcolor=\"#d2d2d2\">\r\n<td>19.2E</td>\r\n<td>Astra</td>\r\n";
    for (int i = 0; i < 200000; ++i)
        celle += "<td>x</td>";
    celle += "\r\n";
    tabella.RigaSingola("one line of 200,000 cells (2 MB)",
                        MiglioreDi(5, ListaVuota, [&] { ImportaPaginaKoS(celle, TipoPaginaKoS::Tv); }), 50);
    std::string righe = "<title>Astra (19.2E)</title>\r\n";
    while (righe.size() < DueMB)
        righe += "  testo senza fine del tag\r\n";
    righe += ">\r\n";
    tabella.RigaSingola("2 MB of lines joined into one tag",
                        MiglioreDi(5, ListaVuota, [&] { ImportaPaginaKoS(righe, TipoPaginaKoS::Tv); }), 50);
    const std::string intera = Pagina(DueMB, "\n");
    const std::string tagliata = intera.substr(0, intera.rfind("</body>"));
    struct PaginaControllata {
        const char* nome;
        const std::string& testo;
        bool intera;
    };
    for (const PaginaControllata& pagina : {PaginaControllata{"whole", intera, true},
                                            PaginaControllata{"cut before its body's close", tagliata, false}}) {
        bool esito = !pagina.intera;
        const double ms = MiglioreDi(5, NienteDaPreparare, [&] { esito = PaginaHtmlIntera(pagina.testo); });
        tabella.RigaSingola(std::string("end of a 2 MB page checked, ") + pagina.nome, ms, 5, esito == pagina.intera);
    }
    ServerDiPagine server;
    for (int k = 0; k < PagineWeb; ++k)
        server.pagine["http://banco.invalid/pagina" + std::to_string(k)] = Pagina(64 * 1024, "\n", 1000 * k);
    TabellaBanco web("A web import of " + std::to_string(PagineWeb) +
                     " King Of Sat pages of 64 KB merged into an open list of n channels");
    struct Inserimento {
        const char* dove;
        PuntoInserimento punto;
    };
    for (const Inserimento& inserimento : {Inserimento{"after the last row", PuntoInserimento::InCoda()},
                                           Inserimento{"from row 1", PuntoInserimento::AllaRiga(1)}}) {
        bool riuscita = true;
        const Punti p = MisuraCrescita(
            DimensioniFinoA(30000), [&](int n) { return ImportaWebInListaDi(n, inserimento.punto, server, riuscita); });
        web.Riga(std::string("the pages read, 140 new channels each, ") + inserimento.dove, p, 30, riuscita);
    }
}
