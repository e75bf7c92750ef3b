#include "exchange/TabellaFormati.h"

#include "formats/kos/FormatiKoS.h"
#include "formats/mvision_hd/FormatiMVisionHD.h"
#include "formats/mvision_st5/FormatiMVisionST5.h"
#include "formats/smartenigma/FormatiSmartEnigma.h"
#include "formats/tabelle/FormatiTabelle.h"
#include "formats/vantage/FormatiVantage.h"
#include "model/CatalogoTipi.h"
#include "native/FormatiNativi.h"
#include "native_wcxt_ndp/FormatiWCXTNDP.h"

namespace {

void Aggiungi(RigheFormati& tabella, RigheFormati righe) {
    for (auto& r : righe)
        tabella.push_back(std::move(r));
}

// One line per format family.
RigheFormati Assembla() {
    RigheFormati t;
    Aggiungi(t, RigheFormatiNativi());
    Aggiungi(t, RigheFormatiWCXTNDP());
    Aggiungi(t, RigheFormatiTabelle());
    Aggiungi(t, RigheFormatiKoS());
    Aggiungi(t, RigheFormatiSmartEnigma());
    Aggiungi(t, RigheFormatiMVisionST5());
    Aggiungi(t, RigheFormatiMVisionHD());
    Aggiungi(t, RigheFormatiVantage());
    return t;
}

std::string EstensioneTitolo(const FacciaNativa& n) {
    std::string est = "." + n.estensioni.front();
    for (auto& c : est)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return est;
}

} // namespace

const RigheFormati& TabellaFormati() {
    static const RigheFormati tabella = Assembla();
    return tabella;
}

const FormatoLista* FormatoDi(std::int16_t codice) {
    for (const auto& r : TabellaFormati())
        if (r.codice == codice) return &r;
    return nullptr;
}

const FacciaNativa* ListaNativaDi(std::int16_t codice) {
    const auto* r = FormatoDi(codice);
    return r && r->nativa ? &*r->nativa : nullptr;
}

void InstallaTabellaFormati() {
    CatalogoTipiLista catalogo;
    for (const auto& r : TabellaFormati())
        if (r.nativa) catalogo.push_back({r.codice, EstensioneTitolo(*r.nativa), r.nativa->modello});
    ImpostaCatalogoTipi(std::move(catalogo));
}
