#include "formats/humax/SatellitiHumax.h"

#include "model/AiutiPercorso.h"
#include "platform/CartellaProgramma.h"

namespace {

const char* const NomiPreset[] = {"Astra 1",      "Astra 2",     "HotBird",    "Eutelsat W2",  "Kopernicus 2",
                                  "Kopernicus 3", "Orion",       "Turksat 1C", "Intelsat 605", "Intelsat 707",
                                  "Hispasat",     "Thor",        "Sirius 2",   "Arabsat 2A",   "Amos 1",
                                  "Nilesat 101",  "Telecom 2B2D"};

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
    if (numero >= 1 && numero <= std::size(PosizioniPreset)) return PosizioniPreset[numero - 1];
    return std::nullopt;
}

SatellitiHNF::SatellitiHNF() : file_(FileIni::Carica(ConSeparatore(CartellaProgramma()) + "SatellitiHNF.ini")) {}

std::string SatellitiHNF::Nome(Byte numero) const {
    return file_.Leggi("NomiSat", std::to_string(numero));
}

std::string SatellitiHNF::Gradi(Byte numero) const {
    return file_.Leggi("GradiSat", std::to_string(numero));
}
