#include "webimport/VociSatelliti.h"

#include <cmath>
#include <cstdlib>

#include "exchange/ScaricaPagina.h"
#include "model/AiutiFormati.h"
#include "model/AiutiTesto.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/FileBinario.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/programma/StatoProgramma.h"

std::string CartellaFileSatelliti;

namespace {

const AzzeramentoStato azzera([] { CartellaFileSatelliti.clear(); });

// Lines ended by CR, LF or CR LF; no empty line after the last end.
std::vector<std::string> Righe(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find_first_of("\r\n", inizio), testo.size());
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + (testo.compare(fine, 2, "\r\n") == 0 ? 2 : 1);
    }
    return righe;
}

// A line whose first character other than a blank is ";" says something about the file, not a satellite.
bool RigaDiCommento(const std::string& riga) {
    const auto primo = riga.find_first_not_of(" \t");
    return primo != std::string::npos && riga[primo] == ';';
}

VoceSatellite Voce(const std::string& riga) {
    const std::string posizione = TestoPosizione(EstraiValoreAttributo("Position=", riga));
    const std::string nome = EstraiValoreAttributo("Name=", riga);
    VoceSatellite v;
    if (!TogliBlank(posizione).empty()) v.testo = posizione + " - ";
    v.testo += nome.empty() ? "No Name" : nome;
    v.url = EstraiValoreAttributo("URL=", riga);
    return v;
}

} // namespace

std::string FileSatelliti(std::int16_t tipo) {
    // "All King Of Sat satellites" are read through their TV pages: the TV list holds them with those pages'
    // addresses. The satellite editor's Satelliti.xst has no addresses to offer.
    static const char* const nomi[] = {"SatellitiKosTv.xst", "SatellitiKosRadio.xst", "SatellitiKosBouquet.xst",
                                       "SatellitiSdx.xst", "SatellitiKosTv.xst"};
    if (tipo < WEB_KOS_TV || tipo > WEB_KOS_TUTTI) return {};
    return (CartellaFileSatelliti.empty() ? CartellaProgramma() : CartellaFileSatelliti) + "/" + nomi[tipo];
}

std::string TestoPosizione(const std::string& valore) {
    if (valore.empty()) return {};
    const double v = NumeroIniziale(valore);
    const bool ovest = v > 1800;
    const double gradi = (ovest ? 3600 - v : v) / 10;
    // One decimal, rounded; written digit by digit so that the separator is "." in every locale.
    const long long decimi = std::llround(std::fabs(gradi) * 10);
    std::string testo = decimi != 0 && gradi < 0 ? "-" : "";
    testo += std::to_string(decimi / 10) + "." + std::to_string(decimi % 10);
    return testo + (ovest ? "W" : "E");
}

std::vector<VoceSatellite> LeggiVociSatelliti(const std::string& percorso) {
    std::vector<VoceSatellite> voci;
    if (!EsisteFileRegolare(percorso)) return voci;
    std::string testo;
    try {
        const auto dati = LeggiFileIntero(percorso);
        testo.assign(dati.begin(), dati.end());
    } catch (...) {
        return voci; // an unreadable file offers nothing, without a message
    }
    for (const auto& riga : Righe(testo))
        if (!RigaDiCommento(riga)) voci.push_back(Voce(riga));
    return voci;
}

std::string ScriviFileUrl(const std::vector<std::string>& indirizzi) {
    std::string testo;
    for (const auto& indirizzo : indirizzi)
        testo += indirizzo + "\r\n";
    FileTemporaneo file("UrlTmp", ".txt");
    ScriviFileAtomico(file.Percorso(), testo);
    return file.Trattieni();
}
