#include "formatcore/GruppiFissi.h"

#include "platform/programma/StatoProgramma.h"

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
    if (gruppo < 0) return;
    // A collector held inside another (one page of an import of many) keeps the group for the import around it too.
    for (GruppiFissiAggiunti* r = raccolti; r; r = r->precedenti_)
        r->gruppi_.insert(static_cast<std::size_t>(gruppo));
}
