/*
 * Hands out serial ports through a replaceable factory: each request calls the function currently
 * held, which builds a PortaSerialePosix until another is set.
 */
#include "platform/FabbricaPortaSeriale.h"

#include "platform/PortaSerialePosix.h"
#include "platform/StatoProgramma.h"

namespace {

std::unique_ptr<IPortaSeriale> PortaDiSistema() {
    return std::make_unique<PortaSerialePosix>();
}

std::function<std::unique_ptr<IPortaSeriale>()>& Fabbrica() {
    static std::function<std::unique_ptr<IPortaSeriale>()> fabbrica = PortaDiSistema;
    return fabbrica;
}

const AzzeramentoStato azzera([] { ImpostaFabbricaPortaSeriale({}); });

} // namespace

std::unique_ptr<IPortaSeriale> NuovaPortaSeriale() {
    return Fabbrica()();
}

void ImpostaFabbricaPortaSeriale(std::function<std::unique_ptr<IPortaSeriale>()> fabbrica) {
    // Calling an empty std::function throws, so an empty argument selects PortaDiSistema.
    Fabbrica() = fabbrica ? std::move(fabbrica) : PortaDiSistema;
}
