#include "formats/kos/RigaFrequenzaKoS.h"

#include "formats/kos/NumeriPagina.h"
#include "formats/kos/RecordKoS.h"
#include "formats/kos/RigheHtml.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"

namespace {

bool Contiene(const std::string& s, const char* t) {
    return s.find(t) != std::string::npos;
}

// Takes cells until one holds marcatore; nothing when the line ends first. A rest of the line without a cell end
// gives the same text each time, so the search ends there too.
std::optional<std::string> CellaCon(CelleRiga& celle, const char* marcatore) {
    for (;;) {
        bool fine = false;
        std::string cella = celle.Prossima(&fine);
        if (Contiene(cella, marcatore)) return cella;
        if (!fine) return std::nullopt;
    }
}

// The value of a "NID:"/"TID:" cell: written in the cell after the marker, or in the next cell. A row without the
// marker has no value.
std::string ValoreMarcato(CelleRiga& celle, const char* marcatore) {
    const auto cella = CellaCon(celle, marcatore);
    if (!cella) return "";
    return cella->size() > 4 ? cella->substr(4) : celle.Prossima();
}

void SistemaEModulazione(const std::string& sistema, const std::string& modulazione, DatiTransponder& tp) {
    tp.Pilot = 0;
    // The modulation of a DVB-S row says nothing new.
    if (MaiuscoloTesto(sistema) != "DVB-S2") return;
    const std::string m = MaiuscoloTesto(modulazione);
    if (m == "8PSK") {
        tp.PolModFec = static_cast<Byte>(tp.PolModFec + 0x0C);
        tp.Pilot = 1;
    } else if (m == "QPSK") {
        tp.PolModFec = static_cast<Byte>(tp.PolModFec + 0x04);
    }
}

void SymbolRateEFEC(const std::string& cella, DatiTransponder& tp) {
    const std::size_t spazio = cella.find(' ');
    tp.SymbolRate = Numero16(cella.substr(0, spazio));
    tp.PolModFec |= CodiceFEC(spazio == std::string::npos ? "" : cella.substr(spazio + 1));
}

// "Network, 38.0 Mb/s": the network's name, when the cell has one before its comma.
std::string NomeRete(const std::string& cella) {
    const std::size_t virgola = cella.find(',');
    return virgola != std::string::npos && virgola >= 1 ? cella.substr(0, virgola) : "";
}

// A cell's text decoded, without the control characters in front (while more than one is left) and without the
// spaces around it.
std::string TestoPulito(const std::string& cella) {
    std::string t = DecodificaHTML(cella);
    std::size_t via = 0;
    while (t.size() - via > 1 && static_cast<unsigned char>(t[via]) < 32)
        ++via;
    return TogliBlank(t.substr(via));
}

std::string Cella(std::string riga) {
    return EstraiTestoCella(riga);
}

} // namespace

std::optional<DatiTransponder> LeggiRigaFrequenza(const std::string& riga) {
    CelleRiga celle(riga);
    CelleFrequenza c;
    c.frequenza = celle.Prossima();
    c.polarizzazione = celle.Prossima();
    const auto sistema = CellaCon(celle, "DVB-S");
    if (!sistema) return std::nullopt;
    c.sistema = *sistema;
    c.modulazione = celle.Prossima();
    c.symbolRateFec = celle.Prossima();
    c.rete = celle.Prossima();
    c.nid = ValoreMarcato(celle, "NID:");
    c.tid = ValoreMarcato(celle, "TID:");
    return TransponderDelleCelle(c);
}

DatiTransponder TransponderDelleCelle(const CelleFrequenza& c) {
    auto tp = TransponderKoS();
    tp.Frequenza = Frequenza16(c.frequenza);
    tp.PolModFec = CodicePolarizzazione(c.polarizzazione);
    SistemaEModulazione(c.sistema, c.modulazione, tp);
    SymbolRateEFEC(c.symbolRateFec, tp);
    ImpostaNome(tp, NomeRete(c.rete));
    tp.NID = Numero16(c.nid);
    if (tp.NID == 0) tp.NID = -1;
    tp.ONID = tp.NID;
    tp.TID = Numero16(c.tid);
    return tp;
}

std::optional<DatiSatellite> SatelliteDelBouquet(const std::string& riga1, const std::string& riga2) {
    return SatelliteDelleCelle(Cella(riga1), Cella(riga2));
}

std::optional<DatiSatellite> SatelliteDelleCelle(const std::string& cellaPosizione, const std::string& cellaNome) {
    const std::string posizione = TestoPulito(cellaPosizione);
    const std::string nome = TestoPulito(cellaNome);
    if (posizione.empty() && nome.empty()) return std::nullopt;
    auto sat = SatelliteKoS();
    sat.Gradi = GradiPagina(posizione);
    if (Contiene(posizione, "W")) sat.Gradi = GradiOvest(sat.Gradi);
    ImpostaNome(sat, nome);
    return sat;
}
