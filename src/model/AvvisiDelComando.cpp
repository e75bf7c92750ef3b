/*
 * Gathers warnings through a chain of collectors whose innermost link is one shared pointer.
 * Making a collector puts it on the chain and its end takes it off, so collectors must end in the
 * reverse order of their making. Asking for the text, or discarding it, marks the warnings as
 * told; untold ones climb one link at the end.
 */
#include "model/AvvisiDelComando.h"

#include "platform/programma/StatoProgramma.h"

namespace {

AvvisiDelComando* piuInterno = nullptr;
const AzzeramentoStato azzera([] { piuInterno = nullptr; });

const char* const FineRiga = "\r\n";

} // namespace

AvvisiDelComando::AvvisiDelComando() : esterno_(piuInterno) {
    piuInterno = this;
}

AvvisiDelComando::~AvvisiDelComando() {
    piuInterno = esterno_;
    if (detti_ || testi_.empty()) return;
    if (esterno_) {
        esterno_->testi_.insert(esterno_->testi_.end(), testi_.begin(), testi_.end());
        return;
    }
    // An exception leaving a destructor would end the program.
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
    // Prima also marks the warnings told, so the destructor shows no second box.
    if (!testi_.empty()) AvvisaMessaggio(Prima({}), TipoMessaggio::Esclamazione);
}

AvvisiDelComando* AvvisiDelComando::PiuInterno() {
    return piuInterno;
}

void AvvisaNelComando(const std::string& testo, TipoMessaggio tipo) {
    if (!piuInterno) {
        AvvisaMessaggio(testo, tipo);
        return;
    }
    piuInterno->testi_.push_back(testo);
}
