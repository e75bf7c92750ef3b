/*
 * Makes serial ports through one replaceable function, shared by the whole program and put back to
 * the POSIX maker when the program's state is reset.
 */
#include "platform/seriale/FabbricaPortaSeriale.h"

#include "platform/programma/StatoProgramma.h"
#include "platform/seriale/PortaSerialePosix.h"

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
    // Calling an empty std::function throws, so one is never stored here.
    Fabbrica() = fabbrica ? std::move(fabbrica) : PortaDiSistema;
}
