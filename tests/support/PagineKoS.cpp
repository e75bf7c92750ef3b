#include "support/PagineKoS.h"

#include <fstream>

#include "support/ModelloDiProva.h"

namespace {

std::string Td(const std::string& testo, const std::string& attributi = "") {
    return "<td" + attributi + ">" + testo + "</td>";
}

void Canale(std::vector<std::string>& righe, const CanaleDiPagina& c) {
    righe.push_back("<tr class=\"" + c.classe + "\">");
    righe.push_back(Td(c.nome, c.nomeConColspan ? " class=\"A3\" colspan=\"3\"" : " class=\"A3\""));
    if (!c.nomeConColspan) {
        righe.push_back(Td("<img src=\"logo.png\">", " class=\"logo\""));
        righe.push_back(Td(c.gruppo, " class=\"genre\""));
    }
    righe.push_back(Td(c.provider, " class=\"pkg\""));
    righe.push_back(Td(c.accesso, " class=\"cryptage\""));
    righe.push_back(Td(c.sid, " class=\"s\""));
    std::string attributiVideo = c.mp4 ? " class=\"pid\" bgcolor=\"#DDFFDD\"" : " class=\"pid\"";
    if (c.videoConColspan) attributiVideo += " colspan=\"2\"";
    righe.push_back(Td(c.video, attributiVideo));
    if (!c.videoConColspan) righe.push_back(Td(c.audio, " class=\"apid\""));
    righe.push_back(Td(c.pmt, " class=\"pid\""));
    righe.push_back(Td(c.pcr, " class=\"pid\""));
    righe.push_back(Td(c.televideo, " class=\"pid\"") + "</tr>");
}

std::string RigaFrequenza(const TransponderDiPagina& t) {
    if (!t.rigaFrequenza.empty()) return t.rigaFrequenza;
    return Td(t.frequenza, " class=\"bld\"") + Td(t.polarizzazione, " class=\"bld\"") + Td(t.sistema) +
           Td(t.modulazione) + Td("<a href=\"sr.php\">" + t.symbolRate + "</a>", " class=\"bld\"") +
           Td(t.rete, " class=\"nw\"") + Td(t.nid) + Td(t.tid) + "</tr></table>";
}

void Transponder(std::vector<std::string>& righe, const TransponderDiPagina& t) {
    righe.push_back("<table width=\"720\" class=\"frq\" bgcolor=\"white\"><tr bgcolor=\"" + t.colore + "\">");
    righe.push_back(Td(t.posizione, " class=\"pos\""));
    righe.push_back(Td("<a href=\"sat.php\">" + t.satellite + "</a>", " class=\"sat\""));
    righe.push_back(RigaFrequenza(t));
    righe.push_back("<div class=\"w3-rest\">");
    righe.push_back("<table class=\"fl\">");
    for (const auto& c : t.canali)
        Canale(righe, c);
    righe.push_back("</table>");
    righe.push_back("</div>");
    righe.push_back("");
}

} // namespace

std::string PaginaDiProva(const std::string& titolo, const std::vector<TransponderDiPagina>& transponder,
                          const std::string& fineRiga) {
    std::vector<std::string> righe = {
        "<html>",  "<head>", "<title> - TV - Frequencies - KingOfSat</title>", "<title>" + titolo + "</title>",
        "</head>", "<body>"};
    for (const auto& t : transponder)
        Transponder(righe, t);
    righe.push_back("</body>");
    righe.push_back("</html>");
    std::string testo;
    for (const auto& r : righe)
        testo += r + fineRiga;
    return testo;
}

std::string TitoloTv(const std::string& nome, const std::string& posizione) {
    return nome + " (" + posizione + ") - TV - Frequencies - KingOfSat";
}

std::string TitoloRadio(const std::string& nome, const std::string& posizione) {
    return nome + " (" + posizione + ") - Radio stations - Frequencies - KingOfSat";
}

std::string FileDiPagina(const std::string& testo, const std::string& nome) {
    const std::string percorso = CartellaTemporanea() + "/" + nome;
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}
