#include "formatcore/GruppiFissi.h"

#include "platform/StatoProgramma.h"

namespace {

GruppiFissiAggiunti* raccolti = nullptr;
const AzzeramentoStato azzera([] { raccolti = nullptr; });

} // namespace

GruppiFissiAggiunti::GruppiFissiAggiunti() : precedenti_(raccolti) {
    raccolti = this;
}

GruppiFissiAggiunti::~GruppiFissiAggiunti() {
    raccolti = precedenti_;
}

void SegnaGruppoFisso(std::int16_t gruppo) {
    if (raccolti && gruppo >= 0) raccolti->gruppi_.insert(static_cast<std::size_t>(gruppo));
}
