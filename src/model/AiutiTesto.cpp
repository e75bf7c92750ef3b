#include "model/AiutiTesto.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

// The texts this program reads numbers from always write the decimal point as ".", whatever the user's locale
// (the window toolkit switches the process to it), so the conversion runs in the "C" locale.
double LeggiDecimale(const std::string& cifre) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtod_l(cifre.c_str(), nullptr, c) : std::strtod(cifre.c_str(), nullptr);
}

unsigned char Maiuscola(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    switch (c) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return c;
    }
}

unsigned char Minuscola(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A:
        return 0x9A;
    case 0x8C:
        return 0x9C;
    case 0x8E:
        return 0x9E;
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

template <class F> std::string Mappa(const std::string& testo, F f) {
    std::string r = testo;
    for (auto& c : r)
        c = static_cast<char>(f(static_cast<unsigned char>(c)));
    return r;
}

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}
bool SaltoNumero(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

int ValoreCifra(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

// "&H" and "&O" numbers: a value that fits 16 bits is a signed 16-bit number, a longer one a signed 32-bit number.
double NumeroInBase(const std::string& t, std::size_t i, int base) {
    std::uint64_t v = 0;
    for (; i < t.size(); ++i) {
        if (SaltoNumero(t[i])) continue;
        int c = ValoreCifra(t[i], base);
        if (c < 0) break;
        v = (v * base + c) & 0xFFFFFFFFu;
    }
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace

std::string MaiuscoloTesto(const std::string& testo) {
    return Mappa(testo, Maiuscola);
}
std::string MinuscoloTesto(const std::string& testo) {
    return Mappa(testo, Minuscola);
}

bool UgualiMinuscolo(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscola(static_cast<unsigned char>(a[i])) != Minuscola(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool UgualiMaiuscolo(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Maiuscola(static_cast<unsigned char>(a[i])) != Maiuscola(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

std::string TogliBlankDestra(const std::string& testo) {
    auto fine = testo.find_last_not_of(' ');
    return fine == std::string::npos ? std::string() : testo.substr(0, fine + 1);
}

std::string TogliBlankSinistra(const std::string& testo) {
    auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

std::string TogliBlank(const std::string& testo) {
    return TogliBlankSinistra(TogliBlankDestra(testo));
}

std::string RaddoppiaAmpersand(const std::string& testo) {
    std::string r;
    r.reserve(testo.size() + 4);
    for (char c : testo) {
        r += c;
        if (c == '&') r += '&';
    }
    return r;
}

double NumeroIniziale(const std::string& t) {
    std::size_t i = 0;
    while (i < t.size() && SaltoNumero(t[i]))
        ++i;
    if (i + 1 < t.size() && t[i] == '&') {
        char b = t[i + 1];
        if (b == 'H' || b == 'h') return NumeroInBase(t, i + 2, 16);
        if (b == 'O' || b == 'o') return NumeroInBase(t, i + 2, 8);
        return 0;
    }
    // Gather the characters of the number without the blanks inside it, then read them.
    std::string n;
    auto prossimo = [&]() -> char {
        while (i < t.size() && SaltoNumero(t[i]))
            ++i;
        return i < t.size() ? t[i] : '\0';
    };
    char c = prossimo();
    if (c == '+' || c == '-') {
        n += c;
        ++i;
    }
    bool punto = false;
    bool cifre = false;
    for (c = prossimo(); Cifra(c) || (c == '.' && !punto); c = prossimo()) {
        if (c == '.')
            punto = true;
        else
            cifre = true;
        n += c;
        ++i;
    }
    if (!cifre) return 0;
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        std::size_t salva = i;
        std::string esponente = "e";
        ++i;
        c = prossimo();
        if (c == '+' || c == '-') {
            esponente += c;
            ++i;
        }
        bool cifreEsp = false;
        for (c = prossimo(); Cifra(c) && esponente.size() < 8; c = prossimo()) {
            esponente += c;
            cifreEsp = true;
            ++i;
        }
        if (cifreEsp)
            n += esponente;
        else
            i = salva;
    }
    return LeggiDecimale(n);
}

double ArrotondaPari(double valore) {
    return std::nearbyint(valore);
}

std::string NormalizzaNumero(std::string& testo) {
    testo = TogliBlank(testo);
    if (testo.empty()) return {};
    if (testo.size() > 2 && testo[0] == '0' && (testo[1] == 'x' || testo[1] == 'X')) {
        // The leading hexadecimal digits after "0x"; at most 16 of them are read, none reads as 0.
        std::uint64_t v = 0;
        for (std::size_t i = 2; i < testo.size() && i < 18; ++i) {
            int c = ValoreCifra(testo[i], 16);
            if (c < 0) break;
            v = v * 16 + static_cast<unsigned>(c);
        }
        return std::to_string(v);
    }
    double v = std::floor(NumeroIniziale(testo)) + 0.0; // no "-0"
    if (!std::isfinite(v)) return "0";
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

namespace {

struct Peso {
    std::uint16_t primario;
    std::uint8_t secondario;
};

// Collation weights of the code page: the base letter first, then the accent.
struct TabellaPesi {
    Peso p[256];
    TabellaPesi() {
        for (int c = 0; c < 256; ++c)
            p[c] = {static_cast<std::uint16_t>(c), 0};
        for (int d = 0; d < 10; ++d)
            p['0' + d] = {static_cast<std::uint16_t>(300 + d), 0};
        auto lettera = [&](unsigned char c, char base, int accento) {
            p[c] = {static_cast<std::uint16_t>(400 + 4 * (base - 'A')), static_cast<std::uint8_t>(accento)};
        };
        for (char l = 'A'; l <= 'Z'; ++l) {
            lettera(static_cast<unsigned char>(l), l, 0);
            lettera(static_cast<unsigned char>(l + 32), l, 0);
        }
        // Each run of the code page's accented capitals and its small letters, in the same order.
        const char* basi = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTS";
        for (int k = 0; k < 32; ++k) {
            char base = basi[k];
            if (base == '_') continue;
            int accento = 1 + k % 8;
            if (k < 31) lettera(static_cast<unsigned char>(0xC0 + k), base, accento);
            if (k == 31)
                lettera(0xDF, 'S', 9);
            else
                lettera(static_cast<unsigned char>(0xE0 + k), base, accento);
        }
        lettera(0xFF, 'Y', 2);
        lettera(0x8A, 'S', 3);
        lettera(0x9A, 'S', 3);
        lettera(0x8C, 'O', 9);
        lettera(0x9C, 'O', 9);
        lettera(0x8E, 'Z', 3);
        lettera(0x9E, 'Z', 3);
        lettera(0x9F, 'Y', 2);
    }
};

const TabellaPesi& Pesi() {
    static const TabellaPesi t;
    return t;
}

// Each character's base-letter weight as its rank among the weights the code page uses, from 1: fewer than 255
// weights exist, so a rank fits a byte and 0 stays free to end the name within its key.
struct RanghiPesi {
    std::uint8_t r[256];
    RanghiPesi() {
        const auto& t = Pesi().p;
        std::vector<std::uint16_t> pesi;
        for (const Peso& x : t)
            pesi.push_back(x.primario);
        std::sort(pesi.begin(), pesi.end());
        pesi.erase(std::unique(pesi.begin(), pesi.end()), pesi.end());
        for (int c = 0; c < 256; ++c)
            r[c] = static_cast<std::uint8_t>(
                1 + (std::lower_bound(pesi.begin(), pesi.end(), t[c].primario) - pesi.begin()));
    }
};

const RanghiPesi& Ranghi() {
    static const RanghiPesi r;
    return r;
}

} // namespace

int ConfrontaNomi(const std::string& a, const std::string& b) {
    const auto& t = Pesi().p;
    std::size_t n = std::min(a.size(), b.size());
    int accenti = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Peso& x = t[static_cast<unsigned char>(a[i])];
        const Peso& y = t[static_cast<unsigned char>(b[i])];
        if (x.primario != y.primario) return x.primario < y.primario ? -1 : 1;
        if (accenti == 0 && x.secondario != y.secondario) accenti = x.secondario < y.secondario ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return accenti;
}

// The key is the ranks of the base letters, a 0 byte, then the accents: compared byte by byte it orders names as
// ConfrontaNomi does (a shorter name whose letters lead a longer one ends with the 0 and goes first; the accents
// decide only between names of equal letters and length). The head keeps its first 16 bytes, 0 after the end.
TestaNome TestaChiaveNome(const std::string& nome) {
    const auto& rango = Ranghi().r;
    const auto& t = Pesi().p;
    unsigned char b[16] = {};
    std::size_t k = 0;
    for (std::size_t i = 0; i < nome.size() && k < 16; ++i)
        b[k++] = rango[static_cast<unsigned char>(nome[i])];
    if (k < 16) ++k; // the 0 that ends the letters
    for (std::size_t i = 0; i < nome.size() && k < 16; ++i)
        b[k++] = t[static_cast<unsigned char>(nome[i])].secondario;
    TestaNome testa;
    for (int i = 0; i < 8; ++i) {
        testa.alta = testa.alta << 8 | b[i];
        testa.bassa = testa.bassa << 8 | b[8 + i];
    }
    return testa;
}
