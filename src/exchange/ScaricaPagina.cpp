#include "exchange/ScaricaPagina.h"

#include "formatcore/ConfineErrori.h"
#include "formatcore/PaginaHtmlIntera.h"
#include "model/AvvisiDelComando.h"
#include "model/Impostazioni.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/file/FileBinario.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/Messaggi.h"
#include "platform/http/ClientHttp.h"
#include "platform/programma/StatoProgramma.h"

int LimiteScaricamentoMs = 60000;

namespace {

// King Of Sat pages are cut at every LF and each piece ends in CR LF, so a CR before the LF stays at the end of
// its line; other pages are written whole.
std::string TestoPagina(const std::string& pagina, std::int16_t tipo) {
    if (tipo == WEB_SDX || tipo < WEB_KOS_TV || tipo > WEB_KOS_TUTTI) return pagina + "\r\n";
    std::string testo;
    std::size_t inizio = 0;
    for (std::size_t lf = pagina.find('\n'); lf != std::string::npos; lf = pagina.find('\n', inizio)) {
        testo.append(pagina, inizio, lf - inizio);
        testo += "\r\n";
        inizio = lf + 1;
    }
    return testo;
}

// A caption as the program shows it: without the mark of its access key ("&&" shows one "&").
std::string Didascalia(int etichetta) {
    const std::string& testo = TestiLabel[static_cast<std::size_t>(etichetta)];
    std::string mostrata;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] == '&' && ++i == testo.size()) break;
        mostrata += testo[i];
    }
    return Cp1252AUtf8(mostrata);
}

// Where the user gives the proxy a user name and a password: the settings dialog, by the captions it shows. A
// connection other than the named proxy's has first to become one.
std::string DoveSiDannoLeCredenziali() {
    std::string campi;
    if (ConnessioneDalleImpostazioni().tipo != ConnessioneHttp::Tipo::Proxy) campi = "\"" + Didascalia(320) + "\", ";
    campi += "\"" + Didascalia(321) + "\", \"" + Didascalia(322) + "\" e \"" + Didascalia(323) + "\"";
    return ", da impostare in " + Didascalia(58) + " > " + Didascalia(246) + ", riquadro \"Internet\": " + campi;
}

// An answer with an error status is told as the server gave it; a connection that failed (refused, timed out,
// unknown host) is told like a runtime error, with its number. A download refused before or while it ran (an address
// that is no web page's, a page beyond the limit) has no number. Each names its page. The import that downloads the
// pages tells them in its own message; outside one each is a box of its own, the server's answer with the critical
// icon.
void SegnalaRispostaErrata(const std::string& url, const RispostaHttp& r) {
    if (r.annullata) return;
    const std::string errore = Cp1252AUtf8(TestiLabel[9]);
    if (r.stato > 0) {
        AvvisaNelComando(RigaDellaPagina(url, errore + " N." + std::to_string(r.stato) + ", " + r.errore + "!"),
                         TipoMessaggio::Critico);
        return;
    }
    const std::string numero = r.numeroErrore != 0 ? " N." + std::to_string(r.numeroErrore) : std::string();
    const std::string dove = r.proxyVuoleCredenziali ? DoveSiDannoLeCredenziali() : std::string();
    AvvisaNelComando(RigaDellaPagina(url, errore + numero + ", " + r.errore + dove + "!"), TipoMessaggio::Esclamazione);
}

RispostaHttp RispostaPaginaVuota() {
    RispostaHttp r;
    r.errore = "La pagina \xC3\xA8 arrivata vuota e non \xC3\xA8 stata letta";
    return r;
}

// A page answered as a success is read only when it brings something and reached its end: a page that stopped
// before its end, where its transfer let it pass as whole, would bring part of its channels; an empty one, none, and
// no word of it. Either fails like a page that did not come.
RispostaHttp PaginaDaLeggere(RispostaHttp r) {
    if (!r.riuscita) return r;
    if (r.corpo.find_first_not_of(" \t\r\n") == std::string::npos) return RispostaPaginaVuota();
    if (!PaginaHtmlIntera(r.corpo)) return RispostaPaginaIncompleta();
    return r;
}

} // namespace

std::string RigaDellaPagina(const std::string& url, const std::string& testo) {
    return url + ": " + testo;
}

ConnessioneHttp ConnessioneDalleImpostazioni() {
    ConnessioneHttp c;
    c.tipo = TipoConnessione == 1   ? ConnessioneHttp::Tipo::Diretta
             : TipoConnessione == 2 ? ConnessioneHttp::Tipo::Proxy
                                    : ConnessioneHttp::Tipo::Sistema;
    c.proxy = Proxy;
    c.autenticazione = ProxyUsaAutenticazione;
    if (ProxyUsaAutenticazione) {
        c.utente = ProxyUserName;
        c.password = ProxyPassword;
    }
    return c;
}

std::string PrendiFileKOSWeb(const std::string& url, std::int16_t tipoPagina, bool* annullata) {
    RispostaHttp risposta;
    {
        ClessidraAttiva clessidra;
        risposta =
            ClientHttp().Scarica({url, ConnessioneDalleImpostazioni(), LimiteScaricamentoMs}, [] { return false; });
    }
    if (annullata) *annullata = risposta.annullata;
    risposta = PaginaDaLeggere(std::move(risposta));
    if (!risposta.riuscita) {
        SegnalaRispostaErrata(url, risposta);
        return {};
    }
    std::string percorso;
    EntroConfine([&] {
        FileTemporaneo pagina("KoSTmp", ".htm");
        const std::string testo = TestoPagina(risposta.corpo, tipoPagina);
        ScriviFileAtomico(pagina.Percorso(), std::vector<std::uint8_t>(testo.begin(), testo.end()));
        percorso = pagina.Trattieni();
    });
    return percorso;
}

namespace {
const AzzeramentoStato azzera([] { LimiteScaricamentoMs = 60000; });
} // namespace
