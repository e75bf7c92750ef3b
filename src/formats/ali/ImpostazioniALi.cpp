#include "formats/ali/ImpostazioniALi.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formats/ali/ModelliALi.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "model/Impostazioni.h"
#include "platform/desktop/CartellaProgramma.h"
#include "platform/file/Ini.h"

namespace {

// The leading number of a value rounded to the nearest whole number (halves to even), kept within [minimo,
// massimo] so that a stray value can neither overflow nor size a table beyond its bound.
std::int64_t Intero(const std::string& valore, std::int64_t minimo, std::int64_t massimo) {
    const double n = ArrotondaPari(NumeroIniziale(valore));
    if (std::isnan(n)) return 0;
    if (n <= static_cast<double>(minimo)) return minimo;
    if (n >= static_cast<double>(massimo)) return massimo;
    return static_cast<std::int64_t>(n);
}

} // namespace

std::string PercorsoFileALi(const std::string& nome) {
    return ConSeparatore(CartellaProgramma()) + nome;
}

std::string PercorsoImpostazioniALi() {
    return PercorsoFileALi(SettingsALi.empty() ? std::string("SettingsALi.ini") : SettingsALi);
}

ImpostazioniALi LeggiImpostazioniALi(std::int16_t tipo) {
    const auto& m = ModelloDi(tipo);
    const FileIni ini = FileIni::Carica(PercorsoImpostazioniALi());
    auto valore = [&](const char* chiave) { return ini.Leggi(m.sezione, chiave); };
    ImpostazioniALi s{m.cas, m.favNum, m.favOffset, m.logicNumber, m.fileSetting};
    if (auto v = valore("CAS"); !v.empty()) s.cas = NumeroIniziale(v) != 0;
    if (auto v = valore("LogicNumber"); !v.empty())
        s.logicNumber = static_cast<int>(
            Intero(v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    if (auto v = valore("FavNum"); !v.empty()) s.favNum = static_cast<int>(Intero(v, 0, MaxGruppiALi));
    if (auto v = valore("FavOffset"); !v.empty())
        s.favOffset = static_cast<std::int32_t>(
            Intero(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (auto v = valore("FileSetting"); !v.empty()) s.fileSetting = v;
    return s;
}
