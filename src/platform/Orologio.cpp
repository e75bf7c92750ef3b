/*
 * Answers the date and time through a replaceable function, kept in a local static so that it is
 * built before its first use.
 */
#include "platform/Orologio.h"

#include "platform/StatoProgramma.h"
#include <ctime>

namespace {

DataOra OrologioDiSistema() {
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ora, &t);
    // std::tm counts years from 1900 and months from 0.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

std::function<DataOra()>& Orologio() {
    static std::function<DataOra()> orologio = OrologioDiSistema;
    return orologio;
}

} // namespace

DataOra Adesso() {
    return Orologio()();
}

void ImpostaOrologio(std::function<DataOra()> orologio) {
    Orologio() = orologio ? std::move(orologio) : OrologioDiSistema;
}

namespace {
const AzzeramentoStato azzera([] { ImpostaOrologio({}); });
} // namespace
