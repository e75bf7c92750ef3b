#include "formatcore/EstraiCampi.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr char Virgolette = '"';

bool SeparatoreXML(char c) {
    return c == ' ' || c == '/' || c == '=';
}

// Where a token begins and what ends it: a leading double quote encloses it.
struct Inizio {
    std::size_t posizione;
    bool traVirgolette;
};

Inizio InizioCampo(std::string_view riga) {
    const bool virgolette = !riga.empty() && riga.front() == Virgolette;
    return {virgolette ? std::size_t{1} : std::size_t{0}, virgolette};
}

// Collects the token from its start up to its end; fine gets the position where collecting stopped.
template <class FineToken>
std::string Raccogli(std::string_view riga, Inizio inizio, FineToken fineToken, std::size_t& fine) {
    std::size_t i = inizio.posizione;
    while (i < riga.size()) {
        const char c = riga[i];
        if (inizio.traVirgolette ? c == Virgolette : fineToken(c)) break;
        ++i;
    }
    fine = i;
    return std::string(riga.substr(inizio.posizione, i - inizio.posizione));
}

} // namespace

void PerOgniRiga(std::span<const std::uint8_t> testo, FineRiga fine,
                 const std::function<void(std::string_view)>& riga) {
    const char* const dati = reinterpret_cast<const char*>(testo.data());
    const std::string_view tutto(dati, testo.size());
    const bool ancheLF = fine == FineRiga::CRoLF;
    // Each kind of line end is looked for with find, which scans many bytes at a time; the next one found stays
    // valid until the lines pass it, so that every byte is looked at once for each kind.
    std::size_t prossimoCR = tutto.find('\r');
    std::size_t prossimoLF = ancheLF ? tutto.find('\n') : std::string_view::npos;
    auto cercaFine = [&](std::size_t da) {
        if (prossimoCR < da) prossimoCR = tutto.find('\r', da);
        if (prossimoLF < da) prossimoLF = tutto.find('\n', da);
        return std::min(prossimoCR, prossimoLF);
    };
    std::size_t inizio = 0;
    while (inizio < tutto.size()) {
        const std::size_t termine = cercaFine(inizio);
        if (termine == std::string_view::npos) {
            riga(tutto.substr(inizio));
            return;
        }
        riga(tutto.substr(inizio, termine - inizio));
        inizio = termine + (tutto[termine] == '\r' && termine + 1 < tutto.size() && tutto[termine + 1] == '\n' ? 2 : 1);
    }
}

std::vector<std::string> DividiRighe(std::span<const std::uint8_t> testo, FineRiga fine) {
    std::vector<std::string> righe;
    PerOgniRiga(testo, fine, [&](std::string_view r) { righe.emplace_back(r); });
    return righe;
}

std::string EstraiTokenXML(std::string_view& riga) {
    std::size_t fine = 0;
    std::string token = Raccogli(riga, InizioCampo(riga), SeparatoreXML, fine);
    for (std::size_t p = fine; p < riga.size(); ++p)
        if (SeparatoreXML(riga[p])) {
            riga.remove_prefix(p + 1);
            break;
        }
    return token;
}

std::string EstraiCampo(std::string_view& riga) {
    std::size_t fine = 0;
    std::string campo = Raccogli(
        riga, InizioCampo(riga), [](char c) { return c == ' '; }, fine);
    const std::size_t spazio = riga.find(' ', fine);
    if (spazio != std::string_view::npos) {
        const std::size_t resto = riga.find_first_not_of(' ', spazio);
        riga.remove_prefix(resto == std::string_view::npos ? riga.size() : resto);
    }
    return campo;
}

std::string EstraiCampoTab(std::string_view& riga) {
    const std::size_t tab = riga.find('\t');
    if (tab == std::string_view::npos) {
        std::string campo(riga);
        riga = riga.substr(riga.size());
        return campo;
    }
    std::string campo(riga.substr(0, tab));
    riga.remove_prefix(tab + 1);
    return campo;
}
