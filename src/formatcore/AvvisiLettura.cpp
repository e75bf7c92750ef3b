#include "formatcore/AvvisiLettura.h"

#include "formatcore/LetturaConScarti.h"
#include "model/ErroriFile.h"
#include "model/Testi.h"
#include "platform/CodePage1252.h"
#include "platform/StatoProgramma.h"

namespace {

AvvisiRaccolti* raccolti = nullptr;
const AzzeramentoStato azzera([] { raccolti = nullptr; });

std::string TestoTabellaPiena(int indiceMsg, int limite) {
    return Cp1252AUtf8(TestiMsg[indiceMsg] + " (" + std::to_string(limite) + ")");
}

} // namespace

AvvisiRaccolti::AvvisiRaccolti() : precedenti_(raccolti) {
    raccolti = this;
}

AvvisiRaccolti::~AvvisiRaccolti() {
    raccolti = precedenti_;
}

void AvvisaRecordSaltati(int quanti) {
    if (quanti <= 0) return;
    if (!raccolti) {
        AvvisaNelComando(Cp1252AUtf8(TestoRecordScartati(quanti)));
        return;
    }
    raccolti->recordPersi_ += quanti;
    raccolti->saltati_ += quanti;
    // One text for every record left out, where the first of them came.
    if (raccolti->posizioneSaltati_ < 0) {
        raccolti->posizioneSaltati_ = static_cast<int>(raccolti->testi_.size());
        raccolti->testi_.emplace_back();
    }
    raccolti->testi_[static_cast<std::size_t>(raccolti->posizioneSaltati_)] =
        Cp1252AUtf8(TestoRecordScartati(raccolti->saltati_));
}

void AvvisaErroreLettura(const ErroreRuntime& errore, int problemi) {
    if (!raccolti) {
        MostraErroreRuntime(errore);
        return;
    }
    // A file's own error that the command names the file for stays with that message.
    if (FileSegnalatoDalComando::Tace(errore)) return;
    raccolti->recordPersi_ += problemi;
    raccolti->testi_.push_back(Cp1252AUtf8(TestoErroreRuntime(errore)));
}

void AvvisaTabellaPiena(int indiceMsg, int limite) {
    AvvisaNelComando(TestoTabellaPiena(indiceMsg, limite));
}

void AvvisaMotivoLettura(const std::string& testo) {
    AvvisaNelComando(testo);
}
