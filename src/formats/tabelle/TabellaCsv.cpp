#include "formats/tabelle/CampiTabella.h"
#include "formats/tabelle/ScritturaTabella.h"
#include "formats/tabelle/TabelleCanali.h"

#include "model/Modello.h"

#include <string_view>

namespace {

constexpr const char* IntestazioneCsv =
    "Numero;Nome Canale;SID;VPID;APID;PCR;PMT;Tipo;Freq.;S/R;Fec;Namespaces;Pos.;TID;"
    "NID;Provider;Satellite";

// A spreadsheet runs a cell that begins with one of these as a formula; names come from web pages and other
// people's lists, so such a cell goes out behind an apostrophe, which the spreadsheet shows as text.
std::string CellaDiTesto(std::string testo) {
    if (!testo.empty() && std::string_view("=+-@\t\r").find(testo.front()) != std::string_view::npos)
        testo.insert(0, 1, '\'');
    return testo;
}

std::string RigaCsv(int i, const CanaleRisolto& c) {
    const auto& ch = c.ch;
    const auto& tp = c.tp;
    std::string r = std::to_string(i + 1);
    auto campo = [&r](const std::string& testo) { r += ";" + testo; };
    campo(CellaDiTesto(NomeFinoA(ch.Nome, ch.LenNome, 23)));
    campo(NumeroSenzaSegno(ch.SID));
    campo(ch.NumVPid ? std::to_string(ch.VPid.at(0)) : "");
    campo(ch.NumAPid ? std::to_string(ch.APid.at(0) & 0x1FFF) : "");
    campo(NumeroSenzaSegno(ch.PCR));
    campo(NumeroSenzaSegno(ch.PMT));
    campo(ch.Flag & FlagRadio ? "Radio" : "TV");
    campo(NumeroSenzaSegno(tp.Frequenza) + SuffissoPolarizzazione(tp.PolModFec));
    campo(NumeroSenzaSegno(tp.SymbolRate));
    campo(TestoFEC(tp.PolModFec));
    campo(c.sat ? NumeroNamespace(*c.sat, tp) : "");
    campo(c.sat ? TestoPosizioneTabella(c.sat->Gradi) : "");
    campo(NumeroSenzaSegno(tp.TID));
    campo(NumeroSenzaSegno(tp.NID));
    campo(c.provider ? CellaDiTesto(NomeFinoA(c.provider->Nome, c.provider->LenNome, 255)) : "");
    campo(c.sat ? CellaDiTesto(NomeFinoA(c.sat->Nome, c.sat->LenNome, 255)) : "Terrestrial");
    return r;
}

void ScriviTestoCsv(TestoTabella& t, bool soloSelezionati) {
    t.Riga(CellaDiTesto(NomeFileTabella()));
    t.Riga(IntestazioneCsv);
    PerOgniCanaleEsportato(soloSelezionati, [&](int i, const CanaleRisolto& c) { t.Riga(RigaCsv(i, c)); });
}

} // namespace

std::string TestoListaCsv(bool soloSelezionati) {
    TestoTabella t;
    ScriviTestoCsv(t, soloSelezionati);
    return t.testo;
}

bool EsportaListaCsv(const std::string& path, bool soloSelezionati) {
    return ScriviTabella(path, [&](TestoTabella& t) { ScriviTestoCsv(t, soloSelezionati); });
}
