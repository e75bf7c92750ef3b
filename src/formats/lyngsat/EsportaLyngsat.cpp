#include <optional>
#include <string>
#include <vector>

#include "formatcore/CodiciFec.h"
#include "formatcore/ElementiTralasciati.h"
#include "formatcore/ScritturaLista.h"
#include "formatcore/TestoScritto.h"
#include "formats/lyngsat/ListaLyngsat.h"
#include "model/Modello.h"

namespace {

const char* const FineRigaDAT = "\r\n";

// A name between double quotes, which it cannot hold: each one becomes an apostrophe, and a control character,
// which would end or split the line, the substitute character.
std::string NomeTraVirgolette(const std::string& testo) {
    std::string nome = SenzaControllo(testo);
    for (auto& c : nome)
        if (c == '"') c = '\'';
    return "\"" + nome + "\"";
}

// Tenths of a degree with one decimal and a point, whatever the locale: 192 is "19.2".
std::string Decimi(int decimi) {
    const std::string segno = decimi < 0 ? "-" : "";
    if (decimi < 0) decimi = -decimi;
    return segno + std::to_string(decimi / 10) + "." + std::to_string(decimi % 10);
}

std::string RigaSatellite(const DatiSatellite& s) {
    const bool ovest = s.Gradi > 1800;
    return ":SAT " + NomeTraVirgolette(s.Nome) + " " + Decimi(ovest ? 3600 - s.Gradi : s.Gradi) +
           (ovest ? " W" : " E") + FineRigaDAT;
}

std::string RigaTransponder(const DatiTransponder& tp) {
    static const char* const polarizzazioni[] = {"V", "H", "R", "L"};
    return ":TRP " + NumeroSenzaSegno(tp.TID) + " " + std::to_string(tp.Frequenza) + "00 " +
           NumeroSenzaSegno(tp.SymbolRate) + "0 " + NumeroSenzaSegno(tp.NID) + " " +
           polarizzazioni[tp.Polarizzazione()] + " 0 " + FrazioneFec(tp.PolModFec >> 4, UltimoFecDVBS, "1/1") +
           FineRigaDAT;
}

std::string RigaCanale(const DatiCanale& ch) {
    return ":CHN " + NomeTraVirgolette(ch.Nome) + " " + NumeroSenzaSegno(ch.SID) + " " +
           ((ch.Flag & FlagRadio) ? "R" : "T") + FineRigaDAT;
}

// The channels to write, by transponder, in channel-table order.
std::vector<std::vector<int>> CanaliPerTransponder(bool soloSelezionati) {
    const auto& m = Lista();
    std::vector<std::vector<int>> canali(m.TabTransponder.size());
    for (int c = 0; c < m.NumCanali(); ++c) {
        const int tp = m.TabCanali[c].IndiceTransponder;
        if (tp < 0 || tp >= m.NumTransponder()) continue;
        if (soloSelezionati && !CanaleSelezionato(c)) continue;
        canali[tp].push_back(c);
    }
    return canali;
}

// A satellite comes only with a transponder that has a channel to write, and a transponder only with its channels.
std::string TestoDAT(bool soloSelezionati) {
    const auto& m = Lista();
    const auto canali = CanaliPerTransponder(soloSelezionati);
    std::string testo;
    for (int s = 0; s < NumSlotSatelliti; ++s) {
        bool satelliteScritto = false;
        for (int t = 0; t < m.NumTransponder(); ++t) {
            if (m.TabTransponder[t].IndiceSatellite != s || canali[t].empty()) continue;
            if (!satelliteScritto) testo += RigaSatellite(m.TabSatelliti[s]);
            satelliteScritto = true;
            testo += ":NET " + NomeTraVirgolette(m.TabSatelliti[s].Nome) + " 0" + FineRigaDAT;
            testo += RigaTransponder(m.TabTransponder[t]);
            for (int c : canali[t])
                testo += RigaCanale(m.TabCanali[c]);
        }
    }
    return testo;
}

} // namespace

bool EsportaListaLyngsatDAT(const std::string& path, bool soloSelezionati) {
    return ScriviFileCostruito(path, soloSelezionati, CapienzaFormato{}, [&] {
        const std::string testo = TestoDAT(soloSelezionati);
        return std::optional(std::vector<Byte>(testo.begin(), testo.end()));
    });
}
