/*
 * Builds the table of formats once from the rows of every family and answers lookups by code.
 * Assembla joins the rows in a fixed order, TabellaFormati keeps the result for the whole run, and
 * FormatoDi and ListaNativaDi hand out pointers into it. InstallaTabellaFormati passes the model a
 * reduced copy with the native list types alone.
 */
#include "exchange/TabellaFormati.h"

#include "exchange/ImportaWeb.h"
#include "formats/ali/FormatiALi.h"
#include "formats/coship2500/FormatiCoship2500.h"
#include "formats/dvb2000/FormatiDVB2000.h"
#include "formats/echostar2200/FormatiEchostar2200.h"
#include "formats/goldbox/FormatiGoldBox.h"
#include "formats/humax/FormatiHumax.h"
#include "formats/hyundai/FormatiHyundai.h"
#include "formats/iotronic7121/FormatiIotronic7121.h"
#include "formats/kos/FormatiKoS.h"
#include "formats/linux_enigma/FormatiLinuxEnigma.h"
#include "formats/lyngsat/FormatiLyngsat.h"
#include "formats/mvision_hd/FormatiMVisionHD.h"
#include "formats/mvision_st5/FormatiMVisionST5.h"
#include "formats/nokia9701/FormatiNokia9701.h"
#include "formats/samsung9500/FormatiSamsung9500.h"
#include "formats/satcodx/FormatiSatcoDX.h"
#include "formats/smartenigma/FormatiSmartEnigma.h"
#include "formats/tabelle/FormatiTabelle.h"
#include "formats/telesystem/FormatiTeleSystem.h"
#include "formats/topfield/FormatiTopField.h"
#include "formats/vantage/FormatiVantage.h"
#include "formats/zodiac/FormatiZodiac.h"
#include "model/CatalogoTipi.h"
#include "native/FormatiNativi.h"
#include "native_wcxt_ndp/FormatiWCXTNDP.h"

namespace {

// Takes the family's rows by value so that they can be moved, not copied, into the table.
void Aggiungi(RigheFormati& tabella, RigheFormati righe) {
    for (auto& r : righe)
        tabella.push_back(std::move(r));
}

// One line per format family.
RigheFormati Assembla() {
    // The order of these calls has effects beyond the dialogs: a lookup by code returns the first
    // row that matches, and the header probes of type detection are tried in the same order, the
    // first answer winning.
    RigheFormati t;
    Aggiungi(t, RigheFormatiNativi());
    Aggiungi(t, RigheFormatiWCXTNDP());
    Aggiungi(t, RigheFormatiTabelle());
    Aggiungi(t, RigheFormatiKoS());
    Aggiungi(t, RigheFormatiNokia9701());
    Aggiungi(t, RigheFormatiHumax());
    Aggiungi(t, RigheFormatiHyundai());
    Aggiungi(t, RigheFormatiLyngsat());
    Aggiungi(t, RigheFormatiSatcoDX());
    Aggiungi(t, RigheFormatiALi());
    Aggiungi(t, RigheFormatiDVB2000());
    Aggiungi(t, RigheFormatiEchostar2200());
    Aggiungi(t, RigheFormatiSamsung9500());
    Aggiungi(t, RigheFormatiTopField());
    Aggiungi(t, RigheFormatiGoldBox());
    Aggiungi(t, RigheFormatiTeleSystem());
    Aggiungi(t, RigheFormatiLinuxEnigma());
    Aggiungi(t, RigheFormatiZodiac());
    Aggiungi(t, RigheFormatiCoship2500());
    Aggiungi(t, RigheFormatiIotronic7121());
    Aggiungi(t, RigheFormatiWeb());
    Aggiungi(t, RigheFormatiSmartEnigma());
    Aggiungi(t, RigheFormatiMVisionST5());
    Aggiungi(t, RigheFormatiMVisionHD());
    Aggiungi(t, RigheFormatiVantage());
    return t;
}

// The first extension is the one titles show, with a dot and in lower case: "BIN" becomes ".bin".
// The list must not be empty, as front() has no value to give then. Only A to Z are changed,
// whatever the locale.
std::string EstensioneTitolo(const FacciaNativa& n) {
    std::string est = "." + n.estensioni.front();
    for (auto& c : est)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return est;
}

} // namespace

const RigheFormati& TabellaFormati() {
    // Assembled at the first call and constant from then on, which is why the row pointers given
    // out below stay valid until the program ends.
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
    // Points at the value inside the row's optional, so the caller must not free it.
    return r && r->nativa ? &*r->nativa : nullptr;
}

void InstallaTabellaFormati() {
    // Rows that only import or export have no native side and are left out of the catalogue.
    CatalogoTipiLista catalogo;
    for (const auto& r : TabellaFormati())
        if (r.nativa) catalogo.push_back({r.codice, EstensioneTitolo(*r.nativa), r.nativa->modello});
    ImpostaCatalogoTipi(std::move(catalogo));
}
