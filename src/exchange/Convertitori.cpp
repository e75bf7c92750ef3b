#include "exchange/Convertitori.h"

#include <filesystem>
#include <system_error>

#include "exchange/ApriLista.h"
#include "model/AiutiPercorso.h"
#include "platform/CartellaProgramma.h"
#include "platform/Messaggi.h"
#include "platform/Processi.h"
#include "platform/StatoProgramma.h"

std::chrono::milliseconds LimiteConvertitore = std::chrono::minutes(2);

namespace {

const char* const CartellaConvertitori = "HNFTools";

} // namespace

std::string PercorsoConvertitore(const std::string& programma) {
    return ConSeparatore(CartellaProgramma()) + CartellaConvertitori + "/" + programma;
}

bool ConvertitorePresente(const std::string& programma) {
    if (EsisteFile(PercorsoConvertitore(programma))) return true;
    AvvisaMessaggio(TestoMsgConPercorso(26, std::string(CartellaConvertitori) + "/" + programma),
                    TipoMessaggio::Esclamazione);
    return false;
}

bool EseguiConvertitore(const std::string& programma, const std::string& sorgente, const std::string& destinazione) {
    if (!EseguiEAttendi(PercorsoConvertitore(programma), {sorgente, destinazione}, LimiteConvertitore)) return false;
    std::error_code e;
    const auto dimensione = std::filesystem::file_size(destinazione, e);
    return !e && dimensione > 0;
}

namespace {
const AzzeramentoStato azzera([] { LimiteConvertitore = std::chrono::minutes(2); });
} // namespace
