/*
 * Writes the list as semicolon-separated lines: the file name, the headings, then one line per
 * exported channel. ScriviTestoCsv produces the text for both entry points, which differ in
 * whether it stays in memory or goes out to a file. RigaCsv adds its 17 fields in the order of
 * IntestazioneCsv, so the two must change together.
 */
#include "formats/tabelle/CampiTabella.h"
#include "formats/tabelle/ScritturaTabella.h"
#include "formats/tabelle/TabelleCanali.h"

#include "model/Modello.h"

namespace {

constexpr const char* IntestazioneCsv =
    "Numero;Nome Canale;SID;VPID;APID;PCR;PMT;Tipo;Freq.;S/R;Fec;Namespaces;Pos.;TID;"
    "NID;Provider;Satellite";

constexpr char SeparatoreCsv = ';';

std::string CampoCsv(const std::string& testo) {
    return CampoTabella(testo, SeparatoreCsv);
}

std::string TestoCsv(const std::string& testo) {
    return CellaTestoTabella(testo, SeparatoreCsv);
}

std::string RigaCsv(int i, const CanaleRisolto& c) {
    const auto& ch = c.ch;
    const auto& tp = c.tp;
    // The number is the place in the whole list: exporting a selection of the 3rd and 7th channels
    // gives 3 and 7, not 1 and 2.
    std::string r = std::to_string(i + 1);
    // The separator goes in front of the field, so an empty value still leaves its column and the
    // later ones stay in place.
    auto campo = [&r](const std::string& valore) { r += ";" + CampoCsv(valore); };
    auto testo = [&r](const std::string& t) { r += ";" + TestoCsv(t); };
    testo(NomeFinoA(ch.Nome, ch.LenNome, 23));
    campo(NumeroSenzaSegno(ch.SID));
    campo(ch.NumVPid ? std::to_string(ch.VPid.at(0)) : "");
    // The bits above the 13-bit PID are cut off: 0x4064 is written as 100.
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
    testo(c.provider ? NomeFinoA(c.provider->Nome, c.provider->LenNome, 255) : "");
    testo(c.sat ? NomeFinoA(c.sat->Nome, c.sat->LenNome, 255) : "Terrestrial");
    return r;
}

void ScriviTestoCsv(TestoTabella& t, bool soloSelezionati) {
    t.Riga(TestoCsv(NomeFileTabella()));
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
