#include "model/TastiAccesso.h"

#include <array>
#include <cstddef>

namespace {

// The kinds of place a key may come from, best first.
enum Provenienza { Segnato, Iniziale, InizioParola, Lettera, Cifra, NumProvenienze };

char Maiuscola(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsLettera(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsCifra(char c) {
    return c >= '0' && c <= '9';
}

// A caption as shown, and the position of the character its "&" marks (-1 for none).
struct Visibile {
    std::string testo;
    int segnato = -1;
};

Visibile SenzaSegni(const std::string& didascalia) {
    Visibile v;
    for (std::size_t i = 0; i < didascalia.size(); ++i) {
        if (didascalia[i] == '&' && i + 1 < didascalia.size()) {
            ++i;
            if (didascalia[i] != '&' && v.segnato < 0) v.segnato = static_cast<int>(v.testo.size());
        }
        v.testo += didascalia[i];
    }
    return v;
}

// The caption shown as v.testo with the character at posizione marked (none when -1).
std::string ConSegno(const std::string& testo, int posizione) {
    std::string d;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (static_cast<int>(i) == posizione) d += '&';
        if (testo[i] == '&') d += '&';
        d += testo[i];
    }
    return d;
}

// Where each kind of place lies in a caption.
std::array<std::vector<int>, NumProvenienze> Candidati(const Visibile& v) {
    std::array<std::vector<int>, NumProvenienze> c;
    if (v.segnato >= 0) c[Segnato].push_back(v.segnato);
    for (std::size_t i = 0; i < v.testo.size(); ++i) {
        const char car = v.testo[i];
        const int p = static_cast<int>(i);
        const bool inizio = i == 0 || v.testo[i - 1] == ' ';
        if (i == 0 && (IsLettera(car) || IsCifra(car))) c[Iniziale].push_back(p);
        if (inizio && i > 0 && IsLettera(car)) c[InizioParola].push_back(p);
        if (IsLettera(car)) c[Lettera].push_back(p);
        if (IsCifra(car)) c[Cifra].push_back(p);
    }
    return c;
}

} // namespace

char TastoAccesso(const std::string& didascalia) {
    const Visibile v = SenzaSegni(didascalia);
    return v.segnato < 0 ? char{0} : Maiuscola(v.testo[static_cast<std::size_t>(v.segnato)]);
}

std::vector<std::string> AssegnaTastiAccesso(const std::vector<std::string>& didascalie, std::string occupati) {
    for (char& c : occupati)
        c = Maiuscola(c);
    std::vector<Visibile> visibili;
    std::vector<std::array<std::vector<int>, NumProvenienze>> candidati;
    for (const auto& d : didascalie) {
        visibili.push_back(SenzaSegni(d));
        candidati.push_back(Candidati(visibili.back()));
    }
    std::vector<int> scelti(didascalie.size(), -1); // per caption, the position of its key
    // Kind by kind, so that a caption's own mark or first letter goes before another caption's later letter.
    for (std::size_t k = Segnato; k < NumProvenienze; ++k)
        for (std::size_t i = 0; i < visibili.size(); ++i)
            for (int p : candidati[i][k]) {
                const char tasto = Maiuscola(visibili[i].testo[static_cast<std::size_t>(p)]);
                if (scelti[i] >= 0 || occupati.find(tasto) != std::string::npos) continue;
                occupati += tasto;
                scelti[i] = p;
            }
    std::vector<std::string> risultato;
    for (std::size_t i = 0; i < visibili.size(); ++i)
        risultato.push_back(ConSegno(visibili[i].testo, scelti[i]));
    return risultato;
}
