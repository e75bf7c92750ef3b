/*
 * Writes King Of Sat pages as HTML text from the transponders and channels a test describes, in
 * two layouts. PaginaDiProva goes through Transponder and Canale, PaginaOdiernaDiProva through
 * TransponderOdierno and CanaleOdierno. These helpers append to one vector of lines, so the order
 * of their calls is the order of the page. Unisci then joins the lines, and FileDiPagina can save
 * the result for code that reads a file. Values go in as given, without escaping, so a test can
 * put entities or tags in a cell.
 */
#include "support/PagineKoS.h"

#include <fstream>

#include "support/ModelloDiProva.h"

namespace {

// attributi follows the tag name directly, so a value that is not empty must bring its own leading
// space.
std::string Td(const std::string& testo, const std::string& attributi = "") {
    return "<td" + attributi + ">" + testo + "</td>";
}

// Adds one channel row of the older layout. A full row takes twelve lines, from the row's opening
// tag to the teletext cell, which also closes the row. nomeConColspan drops two lines and
// videoConColspan one, so a row with both has nine.
void Canale(std::vector<std::string>& righe, const CanaleDiPagina& c) {
    righe.push_back("<tr class=\"" + c.classe + "\">");
    // The span of 3 covers the name, logo and group columns, which keeps the later cells in their
    // places when the last two are left out.
    righe.push_back(Td(c.nome, c.nomeConColspan ? " class=\"A3\" colspan=\"3\"" : " class=\"A3\""));
    if (!c.nomeConColspan) {
        righe.push_back(Td("<img src=\"logo.png\">", " class=\"logo\""));
        righe.push_back(Td(c.gruppo, " class=\"genre\""));
    }
    righe.push_back(Td(c.provider, " class=\"pkg\""));
    righe.push_back(Td(c.accesso, " class=\"cryptage\""));
    righe.push_back(Td(c.sid, " class=\"s\""));
    // mpeg2 has no effect in this layout; mp4 shows as a background colour.
    std::string attributiVideo = c.mp4 ? " class=\"pid\" bgcolor=\"#DDFFDD\"" : " class=\"pid\"";
    // The video cell then stretches over the audio column, and c.audio is not written.
    if (c.videoConColspan) attributiVideo += " colspan=\"2\"";
    righe.push_back(Td(c.video, attributiVideo));
    if (!c.videoConColspan) righe.push_back(Td(c.audio, " class=\"apid\""));
    righe.push_back(Td(c.pmt, " class=\"pid\""));
    righe.push_back(Td(c.pcr, " class=\"pid\""));
    righe.push_back(Td(c.televideo, " class=\"pid\"") + "</tr>");
}

// A rigaFrequenza that is not empty replaces the whole line, closing tags of the row and table
// included, so a test that sets it must supply those itself if it wants them.
std::string RigaFrequenza(const TransponderDiPagina& t) {
    if (!t.rigaFrequenza.empty()) return t.rigaFrequenza;
    return Td(t.frequenza, " class=\"bld\"") + Td(t.polarizzazione, " class=\"bld\"") + Td(t.sistema) +
           Td(t.modulazione) + Td("<a href=\"sr.php\">" + t.symbolRate + "</a>", " class=\"bld\"") +
           Td(t.rete, " class=\"nw\"") + Td(t.nid) + Td(t.tid) + "</tr></table>";
}

void Transponder(std::vector<std::string>& righe, const TransponderDiPagina& t) {
    // The table and row opened here are closed by the default text of RigaFrequenza, not in this
    // function.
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

// The literals join into a single line of fourteen cells, in the order of the fourteen that
// CanaleOdierno writes for a channel; a column added to one has to be added to the other.
const char* const IntestazioneCanali =
    "  <td class=\"px3\"></td><td>Zap</td><td class=\"ch\">Name</td>"
    "<td class=\"w3-hide-small pays\">Country</td>"
    "<td class=\"w3-hide-small genre\">Category</td>"
    "<td class=\"w3-hide-small pack\">Packages</td><td class=\"cr\">Encryption</td>"
    "<td class=\"s\">SID</td><td class=\"w3-hide-small\">VPID</td><td>Audio</td>"
    "<td class=\"w3-hide-small pid\">PMT</td><td class=\"w3-hide-small pid\">PCR</td>"
    "<td class=\"w3-hide-small pid\">TXT</td><td class=\"maj\">Last updated</td>";

// Adds one channel row of the present layout, fifteen lines long. Here classe goes on the narrow
// first cell instead of the row, and the name cell is split over two lines. The two colspan flags
// are not read, so no cell is left out; country and date are constants.
void CanaleOdierno(std::vector<std::string>& righe, const CanaleDiPagina& c) {
    // mp4 wins when both flags are set; with neither, the class attribute just ends in a space.
    const std::string video = c.mp4 ? " mpeg4" : c.mpeg2 ? " mpeg2" : " ";
    righe.push_back("\t<tr bgcolor=\"white\"><td class=\"" + c.classe + " px3\"></td>");
    righe.push_back("\t<td width=\"18px\"><A HREF=\"#\"><img SRC=\"/zap.gif\" border=0></A></td>");
    righe.push_back("\t<td class=\"ch\">");
    righe.push_back("   " + c.nome + "</td>");
    righe.push_back("<td class=\"w3-hide-small pays\">Italy</td>");
    righe.push_back("<td class=\"w3-hide-small genre\">" + c.gruppo + "</td>");
    righe.push_back("<td class=\"w3-hide-small bq\">" + c.provider + "</td>");
    righe.push_back("<td class=\"cr\" \">" + c.accesso + "</td>");
    righe.push_back("<td class=\"s\">" + c.sid + "</td>");
    righe.push_back("<td class=\"w3-hide-small" + video + "\" width=\"5%\">" + c.video + "</td>");
    righe.push_back("<td width=\"8%\" class=\"\">" + c.audio + "&nbsp;</td>");
    // An empty PID still leaves a non-breaking space in its cell.
    for (const auto* pid : {&c.pmt, &c.pcr, &c.televideo})
        righe.push_back("<td class=\"w3-hide-small pid\">" + *pid + "&nbsp;</td>");
    righe.push_back("<td class=\"maj\"><a >2024-01-10</a></td></tr>");
}

// n ties the collapse image to the channel block below it, so it must differ between the
// transponders of a page: for n = 2 their ids are im2 and m2.
void TransponderOdierno(std::vector<std::string>& righe, const TransponderDiPagina& t, std::size_t n) {
    // symbolRate carries the rate and the FEC, parted at the first space: "22000 5/6" gives
    // "22000" and "5/6". Without a space the FEC is empty and substr(0, npos) keeps the whole text
    // as the rate.
    const std::size_t spazio = t.symbolRate.find(' ');
    const std::string fec = spazio == std::string::npos ? "" : t.symbolRate.substr(spazio + 1);
    righe.push_back("<table class=\"frq\"><tr bgcolor=\"" + t.colore + "\">");
    righe.push_back(" ");
    righe.push_back("\t<td class=\"pos\" dir=\"ltr\">" + t.posizione + "</td>");
    righe.push_back("\t<td width=\"20%\"><img src=\"/action_collapse.gif\" id=\"im" + std::to_string(n) +
                    "\"><span class=\"nbc\">" + std::to_string(t.canali.size()) + "</span><a class=\"bld\">" +
                    t.satellite + "</a></td>");
    righe.push_back("\t ");
    // The transponder number and the coverage area are the same for every transponder, and
    // rigaFrequenza is not consulted in this layout.
    righe.push_back("\t<td width=\"7%\" class=\"bld\">" + t.frequenza + "</td><td width=\"2%\" class=\"bld\">" +
                    t.polarizzazione + "</td><td class=\"w3-hide-small\"><a class=\"bld\">45</a></td>" +
                    "<td class=\"w3-hide-small\"><a class=\"bld\" href=\"beams.php?s=1&amp;b=2\">Europe</a></td>" +
                    "<td width=\"8%\" bgcolor=\"#FFFFAA\">" + t.sistema + "</td><td width=\"8%\">" + t.modulazione +
                    "</td><td width=\"8%\"><a class=\"bld\">" + t.symbolRate.substr(0, spazio) +
                    "</a> <a class=\"bld\">" + fec + "</a></td><td width=\"20%\" class=\"w3-hide-small\">" + t.rete +
                    "&nbsp;</td><td class=\"w3-hide-small\">" + t.nid + "</td><td class=\"w3-hide-small\">" + t.tid +
                    "</td>    <td dir=\"ltr\"><a href=\"contribution.php\"><img src=\"/edit.gif\"></a></td>");
    righe.push_back("  </tr></table>");
    righe.push_back("");
    righe.push_back("<div id=\"m" + std::to_string(n) + "\" style=\"visibility:visible; display:block;\">");
    righe.push_back("<table class=\"fl\">");
    righe.push_back(" <tr>");
    righe.push_back(IntestazioneCanali);
    righe.push_back(" </tr>");
    for (const auto& c : t.canali)
        CanaleOdierno(righe, c);
    righe.push_back("</table><div class=\"frqb\"></div></div> ");
    righe.push_back("");
}

std::string Unisci(const std::vector<std::string>& righe, const std::string& fineRiga) {
    std::string testo;
    for (const auto& r : righe)
        testo += r + fineRiga;
    return testo;
}

} // namespace

std::string PaginaOdiernaDiProva(const std::string& titolo, const std::vector<TransponderDiPagina>& transponder,
                                 const std::string& fineRiga, bool utf8) {
    std::vector<std::string> righe = {"<!DOCTYPE html>", "<html>", "<head>"};
    // This only declares the encoding: no text is converted, so the caller's strings must already
    // be in UTF-8 for the declaration to hold.
    if (utf8) righe.push_back("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />");
    // The heading table has the same class as the transponder tables, and its first cell the same
    // class as a position cell, so a page holds one more table of that kind than it has
    // transponders.
    righe.insert(righe.end(), {"<title>" + titolo + "</title>", "</head>", "<body>",
                               "<table class=\"frq\"><tr bgcolor=\"#999999\">", "\t<td class=\"pos\">Pos</td>",
                               "\t<td>Satellite</td><td>Frequency</td><td>Pol</td><td>Txp</td><td>Coverage area</td>"
                               "<td>Standard</td><td>Modulation</td><td>SR/FEC</td><td>Network, Bitrate</td>"
                               "<td>NID</td><td>TID</td>",
                               "</tr></table>"});
    for (std::size_t n = 0; n < transponder.size(); ++n)
        TransponderOdierno(righe, transponder[n], n);
    righe.push_back("</body>");
    righe.push_back("</html>");
    return Unisci(righe, fineRiga);
}

std::string PaginaDiProva(const std::string& titolo, const std::vector<TransponderDiPagina>& transponder,
                          const std::string& fineRiga) {
    // The page has two title lines. The first names no satellite and the test's own title comes
    // second, so a reader that stops at the first one finds no name or position.
    std::vector<std::string> righe = {
        "<html>",  "<head>", "<title> - TV - Frequencies - KingOfSat</title>", "<title>" + titolo + "</title>",
        "</head>", "<body>"};
    for (const auto& t : transponder)
        Transponder(righe, t);
    righe.push_back("</body>");
    righe.push_back("</html>");
    return Unisci(righe, fineRiga);
}

// For "Astra 1KR" and "19.2°E" the result is "Astra 1KR (19.2°E) - TV - Frequencies - KingOfSat".
std::string TitoloTv(const std::string& nome, const std::string& posizione) {
    return nome + " (" + posizione + ") - TV - Frequencies - KingOfSat";
}

std::string TitoloRadio(const std::string& nome, const std::string& posizione) {
    return nome + " (" + posizione + ") - Radio stations - Frequencies - KingOfSat";
}

std::string FileDiPagina(const std::string& testo, const std::string& nome) {
    const std::string percorso = CartellaTemporanea() + "/" + nome;
    // Binary mode keeps the line endings the test chose. The unnamed stream is destroyed at the
    // end of this statement, so the file is closed before its path is returned.
    std::ofstream(percorso, std::ios::binary) << testo;
    return percorso;
}
