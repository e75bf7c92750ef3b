#include "model/Formattatore.h"

#include <charconv>
#include <clocale>
#include <cmath>

#include "model/AiutiTesto.h"
#include "platform/programma/ErroreRuntime.h"

namespace {

constexpr std::size_t LunghezzaMassima = 32767;
// A count taken from modifier text is capped, so that a hostile language text cannot ask for huge numbers.
constexpr int ZeriMassimi = 64;

enum TipoSegnaposto { TIPO_TESTO = 1, TIPO_INTERO = 2, TIPO_LUNGO = 3, TIPO_REALE = 4 };

// The picture of a place: no picture at all, or an integer part ("#" or zeros) with an optional fraction
// ("#" for at most one decimal, or a fixed number of zeros).
struct Figura {
    bool vuota = true;
    int zeriInteri = 0; // 0: "#"
    bool punto = false;
    int zeriDecimali = -1; // -1: "#"
};

int ValoreIntero(const std::string& testo) {
    double v = NumeroIniziale(testo);
    if (!(v > 0)) return 0;
    return v > ZeriMassimi ? ZeriMassimi : static_cast<int>(v);
}

Figura FiguraNumero(const std::string& modificatori, int tipo) {
    Figura f;
    const std::string& m = modificatori;
    auto punto = m.find('.');
    if (punto == std::string::npos || punto == m.size() - 1) {
        if (!m.empty() && m[0] == '0') {
            f.zeriInteri = ValoreIntero(m);
            f.vuota = f.zeriInteri == 0;
        } else {
            f.vuota = tipo == TIPO_TESTO;
        }
        return f;
    }
    f.vuota = false;
    f.punto = true;
    if (punto == 0) {
        if (m[1] == '0') f.zeriDecimali = ValoreIntero(m.substr(m.size() - 2));
        return f;
    }
    if (m[0] == '0') f.zeriInteri = ValoreIntero(m.substr(0, punto));
    if (m[punto + 1] == '0') f.zeriDecimali = ValoreIntero(m.substr(punto + 1));
    return f;
}

std::string SeparatoreDecimale() {
    const std::lconv* lc = std::localeconv();
    return lc && lc->decimal_point && *lc->decimal_point ? lc->decimal_point : ".";
}

// The plain decimal form of a real number: up to 15 significant digits, no trailing zeros.
std::string FormaSemplice(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

// The value written with the picture: the digits come from a fixed-point rendering rounded to the decimals the
// picture shows, then the integer part is padded or stripped of leading zeros and the fraction trimmed.
std::string ApplicaFigura(double v, bool intero, std::int64_t n, const Figura& f) {
    int decimali = !f.punto ? 0 : (f.zeriDecimali < 0 ? 1 : f.zeriDecimali);
    char buf[400];
    std::to_chars_result r;
    bool negativo;
    if (intero) {
        negativo = n < 0;
        std::uint64_t a = negativo ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
        r = std::to_chars(buf, buf + sizeof buf, a);
    } else {
        if (!std::isfinite(v)) return FormaSemplice(v);
        negativo = std::signbit(v);
        // Halves round away from zero, as number pictures do; the scaled value is exact enough below 2^53.
        double scala = std::pow(10.0, decimali);
        if (std::fabs(v) * scala < 9007199254740992.0) v = std::round(v * scala) / scala;
        r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, decimali);
        if (r.ec != std::errc()) return FormaSemplice(v);
    }
    std::string cifre(buf, r.ptr);
    std::string parteIntera = cifre;
    std::string frazione;
    if (auto p = cifre.find('.'); p != std::string::npos) {
        parteIntera = cifre.substr(0, p);
        frazione = cifre.substr(p + 1);
    }
    if (intero) frazione.assign(decimali, '0');
    bool nullo =
        parteIntera.find_first_not_of('0') == std::string::npos && frazione.find_first_not_of('0') == std::string::npos;
    auto primo = parteIntera.find_first_not_of('0');
    parteIntera = primo == std::string::npos ? std::string() : parteIntera.substr(primo);
    if (static_cast<int>(parteIntera.size()) < f.zeriInteri)
        parteIntera.insert(0, f.zeriInteri - parteIntera.size(), '0');
    if (f.punto && f.zeriDecimali < 0 && frazione == "0") frazione.clear();
    std::string risultato = (negativo && !nullo) ? "-" : "";
    risultato += parteIntera;
    if (f.punto) risultato += SeparatoreDecimale() + frazione;
    return risultato;
}

// A text that is wholly a number is formatted as that number under a number picture; any other text goes in
// unchanged.
bool TestoNumerico(const std::string& t, double& v) {
    auto s = TogliBlank(t);
    if (s.empty()) return false;
    const char* inizio = s.c_str();
    if (*inizio == '+') ++inizio;
    auto r = std::from_chars(inizio, s.c_str() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.c_str() + s.size();
}

std::string FormattaValore(const ValoreFormato& valore, const Figura& f) {
    if (const auto* testo = std::get_if<std::string>(&valore)) {
        double v;
        if (f.vuota || !TestoNumerico(*testo, v)) return *testo;
        return ApplicaFigura(v, false, 0, f);
    }
    if (const auto* n = std::get_if<std::int64_t>(&valore))
        return f.vuota ? std::to_string(*n) : ApplicaFigura(0, true, *n, f);
    double v = std::get<double>(valore);
    return f.vuota ? FormaSemplice(v) : ApplicaFigura(v, false, 0, f);
}

std::size_t ContaSegnaposti(const std::string& modello) {
    std::size_t conta = 0;
    for (std::size_t k = modello.find('%'); k != std::string::npos; k = modello.find('%', k)) {
        if (k + 1 < modello.size() && modello[k + 1] == '%') {
            k += 2;
        } else {
            ++conta;
            ++k;
        }
    }
    return conta;
}

std::string EspandiEscape(const std::string& modello) {
    std::string r;
    r.reserve(modello.size());
    for (std::size_t i = 0; i < modello.size(); ++i) {
        if (modello[i] != '\\') {
            r += modello[i];
            continue;
        }
        char dopo = i + 1 < modello.size() ? modello[i + 1] : '\0';
        switch (dopo) {
        case '\\':
            r += '\\';
            break;
        case 'n':
        case 'N':
            r += '\r';
            break;
        case 'r':
        case 'R':
            r += '\n';
            break;
        case 't':
        case 'T':
            r += '\t';
            break;
        default:
            throw ErroreRuntime(93, "Incorrect usage of '\\' in '" + modello + "'");
        }
        ++i;
    }
    return r;
}

} // namespace

std::string sPrintF(const std::string& modello, const std::vector<ValoreFormato>& argomenti) {
    if (modello.size() > LunghezzaMassima) throw ErroreRuntime::Overflow();
    std::size_t posti = ContaSegnaposti(modello);
    if (posti != argomenti.size())
        throw ErroreRuntime(450, "Mismatch of parameters for string '" + modello + "'. Expected " +
                                     std::to_string(posti) + ", but received " + std::to_string(argomenti.size()) +
                                     ".");
    const std::string espanso = EspandiEscape(modello);
    std::string uscita;
    std::size_t d = 0;
    std::size_t j = 0;
    for (;;) {
        std::size_t k = espanso.find('%', d);
        if (k == std::string::npos) {
            uscita.append(espanso, d, std::string::npos);
            return uscita;
        }
        std::size_t e = k + 1;
        int tipo = 0;
        for (; e < espanso.size() && tipo == 0; ++e) {
            char c = espanso[e];
            if (c == '%') break;
            if (c == 's')
                tipo = TIPO_TESTO;
            else if (c == 'd')
                tipo = TIPO_INTERO;
            else if (c == 'f')
                tipo = TIPO_REALE;
            else if (c == 'l') {
                if (e + 1 < espanso.size() && espanso[e + 1] == 'd') {
                    tipo = TIPO_LUNGO;
                    ++e;
                } else {
                    throw ErroreRuntime(93,
                                        "Unrecognized pattern '" + espanso.substr(e - 1, 3) + "' in '" + espanso + "'");
                }
            }
        }
        if (tipo == 0) {
            if (e >= espanso.size()) throw ErroreRuntime::Overflow();
            // "%%": one literal "%"; whatever stood between the two is dropped.
            uscita.append(espanso, d, k - d + 1);
            d = e + 1;
            continue;
        }
        // The place runs from k to e - 1; its modifiers lie between the "%" and the conversion letters.
        std::size_t lettere = tipo == TIPO_LUNGO ? 2 : 1;
        std::string modificatori = espanso.substr(k + 1, e - k - 1 - lettere);
        if (j >= argomenti.size()) throw ErroreRuntime::IndiceFuoriIntervallo();
        uscita.append(espanso, d, k - d);
        uscita += FormattaValore(argomenti[j], FiguraNumero(modificatori, tipo));
        ++j;
        d = e;
    }
}
