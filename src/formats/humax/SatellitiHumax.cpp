/*
 * Finds the name and the position of the satellite in a Humax antenna record, from built-in tables
 * and the ini file. The preset names are looked up by name code, everything else by satellite
 * number. The order of the sources differs too: a preset name wins over the ini file, but the ini
 * file wins over a built-in position.
 */
#include "formats/humax/SatellitiHumax.h"

#include "formatcore/NumeriTesto.h"
#include "model/AiutiPercorso.h"
#include "model/AiutiTesto.h"
#include "platform/desktop/CartellaProgramma.h"

namespace {

const char* const NomiPreset[] = {"Astra 1",      "Astra 2",     "HotBird",    "Eutelsat W2",  "Kopernicus 2",
                                  "Kopernicus 3", "Orion",       "Turksat 1C", "Intelsat 605", "Intelsat 707",
                                  "Hispasat",     "Thor",        "Sirius 2",   "Arabsat 2A",   "Amos 1",
                                  "Nilesat 101",  "Telecom 2B2D"};

// In tenths of a degree, entry 0 belonging to satellite number 1; 3590 is 1.0 degree west.
const std::int16_t PosizioniPreset[] = {130,  192,  160,  100,  70,   50,   34,   3590, 3550, 3520, 3420, 3380,
                                        3325, 3300, 2990, 235,  260,  282,  570,  305,  3285, 420,  450,  400,
                                        390,  360,  3560, 3530, 3490, 3475, 3450, 3255, 3169, 3150, 216,  330,
                                        530,  548,  620,  685,  3355, 3400, 3020, 705,  720,  750,  600,  90};

} // namespace

std::optional<std::string> NomePresetHumax(Byte codice) {
    if (codice < std::size(NomiPreset)) return NomiPreset[codice];
    return std::nullopt;
}

std::optional<std::int16_t> PosizionePresetHumax(Byte numero) {
    // 0 has to be refused before the subtraction; number 2 reads entry 1, which is 192.
    if (numero >= 1 && numero <= std::size(PosizioniPreset)) return PosizioniPreset[numero - 1];
    return std::nullopt;
}

SatellitiHNF::SatellitiHNF() : SatellitiHNF(ConSeparatore(CartellaProgramma()) + "SatellitiHNF.ini") {}

SatellitiHNF::SatellitiHNF(const std::string& percorso) : file_(FileIni::Carica(percorso)) {}

std::string SatellitiHNF::Nome(Byte numero) const {
    return file_.Leggi("NomiSat", std::to_string(numero));
}

std::string SatellitiHNF::Gradi(Byte numero) const {
    return file_.Leggi("GradiSat", std::to_string(numero));
}

std::string NomeSatelliteHumax(const AntennaHumax& a, const SatellitiHNF& ini) {
    if (auto preset = NomePresetHumax(a.codiceNome)) return *preset;
    if (!a.nome.empty()) return a.nome;
    // Trimmed, so that a value of blanks alone counts as missing.
    const std::string nome = TogliBlank(ini.Nome(a.numero));
    return nome.empty() ? std::string(" ") : nome;
}

std::int16_t GradiSatelliteHumax(const AntennaHumax& a, const SatellitiHNF& ini) {
    const std::string gradi = ini.Gradi(a.numero);
    // A text that is not empty wins, even "0".
    if (!gradi.empty()) return Campo16(gradi);
    return PosizionePresetHumax(a.numero).value_or(0);
}
