#include <algorithm>
#include <cstdio>

#include "formats/tabelle/CampiTabella.h"
#include "formats/tabelle/ScritturaTabella.h"
#include "formats/tabelle/TabelleCanali.h"
#include "model/Modello.h"

namespace {

constexpr const char* IntestazioneTesto =
    "Numero\tNome Canale\t\tSID\tVPID\tAPID\tPCR\tPMT\tTipo\tFreq.\tS/R\tFec\tNameSp\tProvider\tPos.\tSatellite";

constexpr char SeparatoreTesto = '\t';

// The name, guarded as a spreadsheet that splits the line at its TABs would see it and quoted when it holds a quote,
// and the TABs that bring the next field to column 32 with tab stops every eight columns.
std::string NomeConTabulazioni(const DatiCanale& ch) {
    if (ch.LenNome == 0) return "\t\t\t";
    const std::string nome = CellaDiTesto(NomeFinoA(ch.Nome, ch.LenNome, 23));
    const std::string campo = CampoTabella(nome, SeparatoreTesto);
    if (nome.size() >= 23) return campo;
    return campo + std::string((23 - nome.size()) / 8, '\t');
}

// The blanks that fill the provider's cell to its width are part of the cell, inside its quotes.
std::string ProviderLargo15(const DatiProvider* p) {
    if (!p) return std::string(15, ' ');
    const std::string nome = CellaDiTesto(NomeFinoA(p->Nome, p->LenNome, 15));
    return CampoTabella(nome + std::string(15 - std::min<std::size_t>(nome.size(), 15), ' '), SeparatoreTesto);
}

std::string RigaTesto(int i, const CanaleRisolto& c) {
    const auto& ch = c.ch;
    const auto& tp = c.tp;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%04d", i + 1);
    std::string r = std::string(numero) + "\t" + NomeConTabulazioni(ch) + "\t";
    r += NumeroSenzaSegno(ch.SID) + "\t";
    r += (ch.NumVPid ? std::to_string(ch.VPid.at(0)) : "") + "\t";
    r += (ch.NumAPid ? std::to_string(ch.APid.at(0) & 0x1FFF) : "") + "\t";
    r += NumeroSenzaSegno(ch.PCR) + "\t";
    r += NumeroSenzaSegno(ch.PMT) + "\t";
    r += std::string(ch.Flag & FlagRadio ? "Radio" : "TV") + "\t";
    r += NumeroSenzaSegno(tp.Frequenza);
    if (c.sat)
        r += SuffissoPolarizzazione(tp.PolModFec) + "\t" + NumeroSenzaSegno(tp.SymbolRate) + "\t" +
             TestoFEC(tp.PolModFec) + "\t";
    else
        r += ' ' + TestoBanda(tp.SymbolRate) + "\t\t\t";
    r += (c.sat ? NumeroNamespace(*c.sat, tp) : "") + "\t";
    r += ProviderLargo15(c.provider) + "\t";
    if (!c.sat) return r + "Terrestrial";
    return r + TestoPosizioneTabella(c.sat->Gradi) + "\t" +
           CellaTestoTabella(NomeFinoA(c.sat->Nome, c.sat->LenNome, 255), SeparatoreTesto);
}

void ScriviTestoTesto(TestoTabella& t, bool soloSelezionati) {
    t.Riga(CellaTestoTabella(NomeFileTabella(), SeparatoreTesto));
    t.Riga("");
    t.Riga(IntestazioneTesto);
    t.Riga("");
    PerOgniCanaleEsportato(soloSelezionati, [&](int i, const CanaleRisolto& c) { t.Riga(RigaTesto(i, c)); });
}

} // namespace

std::string TestoListaTesto(bool soloSelezionati) {
    TestoTabella t;
    ScriviTestoTesto(t, soloSelezionati);
    return t.testo;
}

bool EsportaListaTesto(const std::string& path, bool soloSelezionati) {
    return ScriviTabella(path, [&](TestoTabella& t) { ScriviTestoTesto(t, soloSelezionati); });
}
