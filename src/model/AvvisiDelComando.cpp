#include "model/AvvisiDelComando.h"

#include "platform/StatoProgramma.h"

namespace {

AvvisiDelComando* tenuti = nullptr;
const AzzeramentoStato azzera([] { tenuti = nullptr; });

const char* const FineRiga = "\r\n";

} // namespace

AvvisiDelComando::AvvisiDelComando() : precedenti_(tenuti) {
    tenuti = this;
}

AvvisiDelComando::~AvvisiDelComando() {
    tenuti = precedenti_;
    if (detti_ || testi_.empty()) return;
    if (tenuti) {
        tenuti->testi_.insert(tenuti->testi_.end(), testi_.begin(), testi_.end());
        return;
    }
    try {
        Dici();
    } catch (...) {
        // A box that cannot be shown as the command unwinds changes nothing of the list.
    }
}

std::string AvvisiDelComando::Prima(const std::string& dopo) const {
    detti_ = true;
    std::string testo;
    for (const auto& t : testi_)
        testo += (testo.empty() ? "" : FineRiga) + t;
    if (!dopo.empty()) testo += (testo.empty() ? "" : FineRiga) + dopo;
    return testo;
}

std::string AvvisiDelComando::Dopo(const std::string& esito) const {
    detti_ = true;
    std::string testo = esito;
    for (const auto& t : testi_)
        testo += FineRiga + t;
    return testo;
}

void AvvisiDelComando::Dici() const {
    if (!testi_.empty()) AvvisaMessaggio(Prima({}), TipoMessaggio::Esclamazione);
}

void AvvisaNelComando(const std::string& testo, TipoMessaggio tipo) {
    if (!tenuti) {
        AvvisaMessaggio(testo, tipo);
        return;
    }
    tenuti->testi_.push_back(testo);
}
