/*
 * Builds the lookup keys for the open list's three tables and shares one set of indexes among
 * overlapping spans: the outermost span makes it, and those inside find it in attuali_.
 */
#include "model/IndiciImportazione.h"

#include "model/AiutiTesto.h"
#include "model/Modello.h"

namespace {

std::uint32_t ChiaveDelCanale(const DatiCanale& c) {
    return IndiciImportazione::ChiaveCanale(c.IndiceTransponder, c.SID);
}
std::uint32_t ChiaveDelTransponder(const DatiTransponder& t) {
    return IndiciImportazione::ChiaveTransponder(t, t.Frequenza);
}
std::string ChiaveDelProvider(const DatiProvider& p) {
    return IndiciImportazione::ChiaveProvider(p.Nome);
}

} // namespace

IndiciImportazione::IndiciImportazione()
    : canali(Lista().TabCanali, ChiaveDelCanale), transponder(Lista().TabTransponder, ChiaveDelTransponder),
      provider(Lista().TabProvider, ChiaveDelProvider) {}

std::string IndiciImportazione::ChiaveProvider(const std::string& nome) {
    return MaiuscoloTesto(TogliBlankDestra(nome));
}

IndiciCondivisi::IndiciCondivisi() {
    if (attuali_) return;
    propri_ = std::make_unique<IndiciImportazione>();
    attuali_ = propri_.get();
}

IndiciCondivisi::~IndiciCondivisi() {
    // An inner span has an empty propri_ and leaves the pointer alone; the owner clears it before
    // its members are destroyed.
    if (propri_) attuali_ = nullptr;
}
