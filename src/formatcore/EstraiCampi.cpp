#include "formatcore/EstraiCampi.h"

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

Inizio InizioCampo(const std::string& riga) {
    const bool virgolette = !riga.empty() && riga.front() == Virgolette;
    return {virgolette ? std::size_t{1} : std::size_t{0}, virgolette};
}

// Collects the token from its start up to its end; fine gets the position where collecting stopped.
template <class FineToken>
std::string Raccogli(const std::string& riga, Inizio inizio, FineToken fineToken, std::size_t& fine) {
    std::size_t i = inizio.posizione;
    while (i < riga.size()) {
        const char c = riga[i];
        if (inizio.traVirgolette ? c == Virgolette : fineToken(c)) break;
        ++i;
    }
    fine = i;
    return riga.substr(inizio.posizione, i - inizio.posizione);
}

} // namespace

std::vector<std::string> DividiRighe(std::span<const std::uint8_t> testo, FineRiga fine) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::uint8_t c = testo[i];
        const bool termina = c == '\r' || (c == '\n' && fine == FineRiga::CRoLF);
        if (!termina) {
            ++i;
            continue;
        }
        righe.emplace_back(testo.begin() + static_cast<std::ptrdiff_t>(inizio),
                           testo.begin() + static_cast<std::ptrdiff_t>(i));
        i += c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n' ? 2 : 1;
        inizio = i;
    }
    if (inizio < testo.size()) righe.emplace_back(testo.begin() + static_cast<std::ptrdiff_t>(inizio), testo.end());
    return righe;
}

std::string EstraiTokenXML(std::string& riga) {
    std::size_t fine = 0;
    std::string token = Raccogli(riga, InizioCampo(riga), SeparatoreXML, fine);
    for (std::size_t p = fine; p < riga.size(); ++p)
        if (SeparatoreXML(riga[p])) {
            riga.erase(0, p + 1);
            break;
        }
    return token;
}

std::string EstraiCampo(std::string& riga) {
    std::size_t fine = 0;
    std::string campo = Raccogli(
        riga, InizioCampo(riga), [](char c) { return c == ' '; }, fine);
    const std::size_t spazio = riga.find(' ', fine);
    if (spazio != std::string::npos) {
        const std::size_t resto = riga.find_first_not_of(' ', spazio);
        riga.erase(0, resto == std::string::npos ? riga.size() : resto);
    }
    return campo;
}

std::string EstraiCampoTab(std::string& riga) {
    const std::size_t tab = riga.find('\t');
    std::string campo;
    if (tab == std::string::npos) {
        campo.swap(riga);
        return campo;
    }
    campo = riga.substr(0, tab);
    riga.erase(0, tab + 1);
    return campo;
}
