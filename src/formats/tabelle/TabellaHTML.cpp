/*
 * Builds one HTML page from the list: style rules, a title bar, a colour legend, then the channels
 * in groups headed by their satellite. ScriviTestoHTML drives the order and feeds a TestoTabella,
 * which either keeps the text or passes it on to a file. ApriGruppo and RigaCanale share an
 * unwritten contract: the first opens a table that the rows go into, and whoever comes after the
 * last row closes it. Headings and rows sit in separate tables, so their column widths have to
 * agree.
 */
#include <string_view>
#include <utility>

#include "formats/tabelle/CampiTabella.h"
#include "formats/tabelle/ScritturaTabella.h"
#include "formats/tabelle/TabelleCanali.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"
#include "model/Testi.h"

namespace {

struct RegolaStile {
    const char* selettore;
    // An initializer_list does not own its elements. The arrays behind these live as long as
    // RegoleStile because the rules are initialised in place; a rule built in a function and
    // copied out would point at dead storage.
    std::initializer_list<const char*> proprieta;
};

const RegolaStile RegoleStile[] = {
    {"BODY", {"FONT-SIZE: 10px;", "COLOR: #ffffff;", "FONT-FAMILY: Arial;", "TEXT-DECORATION: none"}},
    {".menu", {"FONT-SIZE: 10px;", "COLOR: #ffffcc;", "FONT-FAMILY: Arial;", "TEXT-DECORATION: none"}},
    {".opt",
     {"FONT-WEIGHT: bold;", "FONT-SIZE: 11px;", "COLOR: #ffffcc;", "FONT-FAMILY: Arial;", "TEXT-DECORATION: none"}},
    {".f", {"FONT-SIZE: xx-small;", "FONT-FAMILY: Arial;", "TEXT-ALIGN: center"}},
    {".fl", {"FONT-SIZE: xx-small;", "FONT-FAMILY: Arial;", "TEXT-ALIGN: left"}},
    {".i",
     {"BORDER-RIGHT: silver inset;", "BORDER-TOP: silver inset;", "BORDER-LEFT: gray outset;",
      "BORDER-BOTTOM: silver inset"}},
};

// The same colours are written out again in ColoriRiga, and #4646AA is the background of the
// channel table in ApriGruppo. Change them together or the legend no longer explains the rows.
const std::pair<const char*, const char*> VociLegenda[] = {
    {"#4646AA", "TV FTA"},      {"#333377", "TV Crypt"},    {"#996699", "Radio FTA"},
    {"#773377", "Radio Crypt"}, {"#C3E3FF", "Terrestrial"}, {"#FFFFAA", "DVB-S2"},
};

const std::pair<std::int32_t, const char*> TestiCodifica[] = {
    {CodVia, "Viaccess"},         {CodSeca, "Mediaguard"},  {CodIrdeto, "Irdeto"},       {CodNagra, "Nagravision"},
    {CodNagra2, "Nagravision 2"}, {CodAlpha, "Alphacrypt"}, {CodBeta, "Betacrypt"},      {CodConax, "Conax"},
    {CodCrypto, "Cryptoworks"},   {CodNDS, "Videoguard"},   {CodPowerVU, "PowerVU"},     {CodSkyCrypt, "SkyCrypt"},
    {CodFireCrypt, "FireCrypt"},  {CodXCrypt, "XCrypt"},    {CodUnknown, "Sconosciuta"},
};

// Sixteen headings, matching the sixteen cells of RigaCanale and the colspan of the group's title.
// The widths are repeated there cell by cell, which is what lines up the two tables.
const char* const TesteColonne[] = {
    "  <td width=4%>Numero</td>",   "  <td width=13%>Nome Canale</td>", "  <td width=10%>Codifica</td>",
    "  <td width=5%>SID</td>",      "  <td width=4%>VPID</td>",         "  <td width=6%>Audio</td>",
    "  <td width=4%>PMT</td>",      "  <td width=4%>PCR</td>",          "  <td width=4%>TXT</td>",
    "  <td width=4%>Tipo</td>",     "  <td width=5%>Frequenza</td>",    "  <td width=4%>S/R</td>",
    "  <td width=3%>FEC</td>",      "  <td width=4%>TID</td>",          "  <td width=4%>NID</td>",
    "  <td width=6%>Provider</td>",
};

std::string TitoloPagina() {
    const auto& m = Lista();
    if (!m.NomeFileLista.empty()) return NomeFileTabella();
    // A list without a file name gets a label instead, ending in .ndp for that list type and in
    // .ndf for the others.
    return TestiLabel[18] + (m.TipoListaAperta == LISTA_NDP ? ".ndp" : ".ndf");
}

// titolo goes into the markup twice as it stands, so the caller must escape it first.
void Testata(TestoTabella& t, const std::string& titolo) {
    t.Riga("<html>");
    t.Riga("<head><title>" + titolo + "</title></head>");
    t.Riga("<style type=text/css>");
    for (const auto& r : RegoleStile) {
        t.Riga(r.selettore);
        t.Riga("{");
        for (const char* p : r.proprieta)
            t.Riga(std::string("    ") + p);
        t.Riga("}");
    }
    t.Riga("</style>");
    t.Riga("<body bgcolor=#000000 text=#ffffff>");
    t.Riga("<table bgcolor=#ffffcc border=0 cellspacing=0 width=100%>");
    t.Riga("  <tbody><tr>");
    t.Riga("      <td align=center valign=middle><b><font color=#333333>" + titolo + "</font></b></td>");
    t.Riga("    </tr>");
    t.Riga("  </tbody></table>");
    t.Riga("<br>");
}

void Legenda(TestoTabella& t) {
    for (const char* r :
         {"<table align=center border=0 cellpadding=0 cellspacing=0 width=100%>", "    <tbody><tr bgcolor=#555555>",
          "      <td><center>Legenda</center></td>", "    </tr>", "    <tr bgcolor=#777777>", "      <td>",
          "       <table class=fl border=0 width=100%>", "        <tbody><tr>"})
        t.Riga(r);
    for (const auto& [colore, testo] : VociLegenda) {
        t.Riga(std::string("          <td bgcolor=") + colore + " width=3%>&nbsp;</td>");
        t.Riga(std::string("          <td width=12%>") + testo + "</td>");
    }
    for (const char* r :
         {"        </tr>", "       </tbody></table>", "     </td>", "    </tr>", "</tbody></table>", "<br>"})
        t.Riga(r);
}

// Splits off the last character, the direction letter, to put a degree sign before it as a
// character reference. The text must not be empty, or size() - 1 would wrap round.
std::string PosizionePagina(std::int16_t gradi) {
    const std::string testo = TestoPosizioneTabella(gradi); // "19.2E"
    return testo.substr(0, testo.size() - 1) + "&#xB0;" + testo.back();
}

void ApriGruppo(TestoTabella& t, const DatiSatellite* sat, bool primo) {
    // Ends the last row and the channel table of the group before. RigaCanale leaves its row open,
    // which HTML allows, because the next row closes it implicitly.
    if (!primo) t.Riga("</tr></tbody></table><br>");
    t.Riga("<table class=fl bgcolor=#4646AA border=1 bordercolor=#000000 cellspacing=0 width=100%>");
    if (!sat)
        t.Riga("<tbody><tr bgcolor=#BBBBBB><td colspan=16><a class=menu><font color=#000000>Terrestrial</font></a>"
               "</td></tr></table>");
    else
        t.Riga("<tbody><tr bgcolor=#666666><td colspan=16><a class=menu>" +
               CodificaXML(NomeFinoA(sat->Nome, sat->LenNome, 255)) + " (" + PosizionePagina(sat->Gradi) +
               ")</a></td></tr></table>");
    t.Riga("<table class=f align=center bgcolor=#000000 border=0 cellpadding=0 cellspacing=1 width=100%>");
    t.Riga(" <tbody><tr bgcolor=#555566>");
    for (const char* c : TesteColonne)
        t.Riga(c);
    t.Riga(" </tr>");
    t.Riga("</tbody></table>");
    t.Riga("<table class=fl bgcolor=#4646AA border=1 bordercolor=#000000 cellspacing=0 width=100%>");
    t.Riga("<tbody><tr bgcolor=#666666 colspan=16></tr>");
}

// Background attribute and font colour of a row. The first match wins: terrestrial, then DVB-S2,
// then radio or TV, so a scrambled radio channel on DVB-S2 gets #FFFFAA and not #773377. A nonzero
// CAS counts as scrambled even without the flag. The empty attribute of a clear TV channel lets
// the table's own background show.
std::pair<std::string, std::string> ColoriRiga(const CanaleRisolto& c) {
    const bool radio = c.ch.Flag & FlagRadio;
    const bool codificato = (c.ch.Flag & FlagCodificato) || c.ch.CAS != 0;
    if (!c.sat) return {" bgcolor=#C3E3FF", "#000000"};
    if (c.tp.DVBS2()) return {" bgcolor=#FFFFAA", "#000000"};
    if (radio) return {codificato ? " bgcolor=#773377" : " bgcolor=#996699", "#FFFFFF"};
    return {codificato ? " bgcolor=#333377" : "", "#FFFFFF"};
}

// The result is ready-made markup with the ampersand already escaped, so it must not go through
// CodificaXML again. With the CodVia and CodIrdeto bits set, it names Viaccess and Irdeto, in
// table order. Without CAS bits, the flag alone decides between unknown and FTA.
std::string TestoCodifica(const DatiCanale& ch) {
    if (ch.CAS == 0) return ch.Flag & FlagCodificato ? "Sconosciuta" : "FTA";
    std::string testo;
    for (const auto& [bit, nome] : TestiCodifica)
        if (ch.CAS & bit) testo += (testo.empty() ? "" : " &amp; ") + std::string(nome);
    return testo;
}

// Lists the audio PIDs in one cell, with a line break after each when there are several. A word of
// 0x4064 gives 100 followed by AC3, since bit 0x4000 is the mark and the low 13 bits are the PID.
std::string TestoAudio(const DatiCanale& ch) {
    std::string testo;
    for (int k = 0; k < ch.NumAPid; ++k) {
        testo += std::to_string(ch.APid.at(k) & 0x1FFF);
        const Byte lingua = ch.LinguaAPid.at(k);
        // The bound keeps a code beyond the language table from indexing past its end; such a PID
        // is shown without a language.
        if (lingua != LinguaNessuna && lingua < NumCodiciLingua)
            testo += " <font color=#d0ffd0>" + CodificaXML(MinuscoloTesto(CodiciLingua[lingua])) + "</font>";
        if (ch.APid.at(k) & 0x4000) testo += " AC3";
        if (ch.NumAPid > 1) testo += "<br>";
    }
    return testo;
}

void RigaCanale(TestoTabella& t, int i, const CanaleRisolto& c) {
    const auto& ch = c.ch;
    const auto& tp = c.tp;
    const auto [attributo, colore] = ColoriRiga(c);
    // apertura must stop right after "color=", because the colour and the closing bracket are
    // added here. The colour is captured by an explicit copy, as lambdas could not capture
    // structured bindings before C++20. valore is not escaped here.
    auto cella = [&, colore = colore](std::string_view apertura, const std::string& valore) {
        t.RigaDa(apertura, colore, ">", valore, "</font></td>");
    };
    const char* destra4 = "<td width=4% align=right><font color=";
    t.RigaDa("<tr", attributo, "><td width=4% align=right><font color=", colore, ">", std::to_string(i + 1),
             "</font></td>");
    cella("<td width=13%><font color=", CodificaXML(NomeFinoA(ch.Nome, ch.LenNome, 255)));
    cella("<td width=10%><font color=", TestoCodifica(ch));
    cella("<td width=5% align=right><font color=", NumeroSenzaSegno(ch.SID));
    cella(destra4, ch.NumVPid ? std::to_string(ch.VPid.at(0) & 0x1FFF) : "&nbsp;");
    cella("<td width=6% align=right><font color=", ch.NumAPid ? TestoAudio(ch) : "&nbsp;");
    cella(destra4, NumeroSenzaSegno(ch.PMT));
    cella(destra4, NumeroSenzaSegno(ch.PCR));
    cella(destra4, ch.NumTPid ? std::to_string(ch.TPid.at(0) & 0x1FFF) : "&nbsp;");
    cella("<td width=4% align=center><font color=", ch.Flag & FlagRadio ? "Radio" : "TV");
    if (c.sat) {
        cella("<td width=5% align=right><font color=",
              (tp.Frequenza > 0 ? std::to_string(tp.Frequenza) : "&nbsp;") + SuffissoPolarizzazione(tp.PolModFec));
        cella(destra4, NumeroSenzaSegno(tp.SymbolRate));
        const std::string fec = TestoFEC(tp.PolModFec);
        cella("<td width=3% align=center><font color=", fec.empty() ? "&nbsp;" : fec);
        cella(destra4, NumeroSenzaSegno(tp.TID));
        cella(destra4, NumeroSenzaSegno(tp.NID));
    } else {
        // A terrestrial row fills the same five columns as a satellite one, so the provider stays
        // in the sixteenth. The S/R column carries the bandwidth text taken from SymbolRate.
        t.Riga("<td width=5% align=right>&nbsp;</td>");
        cella(destra4, TestoBanda(tp.SymbolRate));
        t.Riga("<td width=3% align=center>&nbsp;</td>");
        t.Riga("<td width=4% align=right>&nbsp;</td>");
        t.Riga("<td width=4% align=right>&nbsp;</td>");
    }
    // Every text that comes from the list is escaped; the provider is cut to its 15 characters first.
    cella("<td width=6%><font color=",
          c.provider ? CodificaXML(NomeFinoA(c.provider->Nome, c.provider->LenNome, 15)) : "&nbsp;");
}

void ScriviTestoHTML(TestoTabella& t, bool soloSelezionati) {
    Testata(t, CodificaXML(TitoloPagina()));
    Legenda(t);
    int slotCorrente = -1;
    bool gruppoAperto = false;
    PerOgniCanaleEsportato(soloSelezionati, [&](int i, const CanaleRisolto& c) {
        const int slot = c.tp.IndiceSatellite;
        // Groups follow runs of channels, not satellites: slots 0, 0, 1, 0 give three groups, the
        // last with the heading of the first again. The second test opens a group even when the
        // first channel's slot is -1, the starting value.
        if (slot != slotCorrente || slotCorrente == -1) {
            ApriGruppo(t, c.sat, !gruppoAperto);
            slotCorrente = slot;
            gruppoAperto = true;
        }
        RigaCanale(t, i, c);
    });
    // With no channel exported no table was opened, so there is nothing to close.
    if (gruppoAperto) t.Riga("</tr></tbody></table><br>");
    t.Riga("<hr>");
    t.Riga("</body></html>");
}

} // namespace

std::string TestoListaHTML(bool soloSelezionati) {
    // A page of a full list runs to tens of megabytes: grown by doubling, it would be copied again and again and
    // its last doubling would take twice the room it needs. A channel's row takes a little over a kilobyte.
    constexpr std::size_t BytePerCanale = 1200;
    TestoTabella t;
    // Counts the whole list even for a selection, so the room may be more than needed: 1000
    // channels reserve 1,204,096 bytes, the 4096 being for what surrounds the rows.
    t.testo.reserve(BytePerCanale * static_cast<std::size_t>(Lista().NumCanali()) + 4096);
    ScriviTestoHTML(t, soloSelezionati);
    return t.testo;
}

bool EsportaListaHTML(const std::string& path, bool soloSelezionati) {
    return ScriviTabella(path, [&](TestoTabella& t) { ScriviTestoHTML(t, soloSelezionati); });
}
