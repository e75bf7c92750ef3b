/*
 * Converts settings texts to numbers, switches and colours, and values back to text. ValoreSwitch
 * tells through its return value whether a text is a switch at all, and the functions that take a
 * default or an existing setting build their own fallbacks on that. A malformed colour throws
 * instead.
 */
#include "model/ValoriImpostazioni.h"

#include <charconv>

#include "model/AiutiTesto.h"
#include "model/Esadecimale.h"

double NumeroImpostazione(const std::string& testo) {
    return ArrotondaPari(NumeroIniziale(testo));
}

bool ValoreSwitch(const std::string& testo, bool& valore) {
    std::string t = TogliBlank(testo);
    std::string m = MinuscoloTesto(t);
    if (m == "true" || m == "false") {
        valore = m == "true";
        return true;
    }
    if (t.empty()) return false;
    double n = 0;
    // from_chars does not accept a leading plus sign, so it is skipped here: "+1" is parsed as 1.
    const char* inizio = t.c_str() + (t[0] == '+' ? 1 : 0);
    auto r = std::from_chars(inizio, t.c_str() + t.size(), n);
    // The number must reach the end of the text, so "1x" is no switch.
    if (r.ec != std::errc() || r.ptr != t.c_str() + t.size()) return false;
    valore = n != 0;
    return true;
}

bool SwitchConDefault(const std::string& testo, bool predefinito) {
    if (testo.empty()) return predefinito;
    bool v;
    // v is read only after a successful parse: "0" gives false, while "abc" gives true.
    return !(ValoreSwitch(testo, v) && !v);
}

std::int16_t NumeroConDefault(const std::string& testo, std::int16_t predefinito) {
    bool v;
    if (testo.empty() || (ValoreSwitch(testo, v) && !v)) return predefinito;
    return NumeroInteroImpostazione<std::int16_t>(testo);
}

void SwitchComeLetto(const std::string& testo, bool& impostazione) {
    bool v;
    if (ValoreSwitch(testo, v)) impostazione = v;
}

std::int32_t ColoreEsadecimale(const std::string& testo) {
    std::string t = TogliBlank(testo);
    if (t.empty() || t.size() > 8) throw ErroreRuntime::TipoNonCorrispondente();
    std::uint32_t v = 0;
    auto r = std::from_chars(t.c_str(), t.c_str() + t.size(), v, 16);
    if (r.ec != std::errc() || r.ptr != t.c_str() + t.size()) throw ErroreRuntime::TipoNonCorrispondente();
    // Eight digits fill all 32 bits, so "FFFFFFFF" comes back as -1.
    return static_cast<std::int32_t>(v);
}

std::string TestoNumero(double valore) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, valore, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

std::string TestoSwitch(bool valore) {
    return valore ? "True" : "False";
}

std::string TestoColore(std::int32_t colore) {
    return EsadecimaleMaiuscolo(static_cast<std::uint32_t>(colore), 6);
}
