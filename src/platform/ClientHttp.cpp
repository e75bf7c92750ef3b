#include "platform/ClientHttp.h"
#include "platform/StatoProgramma.h"

namespace {

class NessunClient : public IClientHttp {
public:
    RispostaHttp Scarica(const RichiestaHttp&, const std::function<bool()>&) override {
        RispostaHttp r;
        r.errore = "Nessuna connessione disponibile";
        return r;
    }
};

NessunClient nessuno;
IClientHttp* attuale = &nessuno;

} // namespace

IClientHttp& ClientHttp() {
    return *attuale;
}

void ImpostaClientHttp(IClientHttp* client) {
    attuale = client ? client : &nessuno;
}

namespace {
const AzzeramentoStato azzera([] { ImpostaClientHttp(nullptr); });
} // namespace
