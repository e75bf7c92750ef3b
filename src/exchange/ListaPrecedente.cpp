#include "exchange/ListaPrecedente.h"

#include "model/CanaliUsati.h"
#include "model/ListaSalvata.h"
#include "model/Record.h"

namespace {

// The list with its four tables moved out of the open one, which keeps them empty; the rest is copied.
ModelloLista PrendiLista() {
    auto& m = Lista();
    ModelloLista presa = CopiaSenzaTabelle();
    presa.TabCanali = std::move(m.TabCanali);
    presa.TabTransponder = std::move(m.TabTransponder);
    presa.TabPreferiti = std::move(m.TabPreferiti);
    presa.TabProvider = std::move(m.TabProvider);
    m.TabCanali.clear();
    m.TabTransponder.clear();
    m.TabPreferiti.clear();
    m.TabProvider.clear();
    return presa;
}

} // namespace

ListaPrecedente::ListaPrecedente(PresaLista presa)
    : lista_(presa == PresaLista::Prendi ? PrendiLista() : Lista()), storia_(CopiaStoriaUndo()),
      titolo_(ServiziVista().Titolo()) {
    for (int v = 0; v < NumViste; ++v) {
        const auto vista = static_cast<Vista>(v);
        abilitate_[v] = ServiziVista().VistaAbilitata(vista);
        selezionate_[v] = ServiziVista().RigheSelezionate(vista);
        correnti_[v] = ServiziVista().ElementoCorrente(vista);
    }
}

ListaPrecedente::~ListaPrecedente() {
    ConservaCanaliUsati(lista_.TabCanali.TogliTutto());
}

namespace {

// Selects the rows again, then makes the current row current again, whether it was selected or not: a paste after a
// refused import goes where it would have gone before.
void RiselezionaRighe(Vista v, const std::vector<int>& righe, int corrente) {
    auto& vista = ServiziVista();
    const int n = vista.NumeroRighe(v);
    vista.DeselezionaTutto(v); // a refill selects the first group by itself
    for (int r : righe)
        if (r <= n) vista.SelezionaRiga(v, r, true);
    if (corrente >= 1 && corrente <= n) vista.RendiCorrente(v, corrente);
}

} // namespace

void ListaPrecedente::Ripristina() const {
    Lista() = lista_;
    RipristinaStoriaUndo(storia_);
    auto& v = ServiziVista();
    RiempiTutteLeViste();
    // The user's selection comes back with the list: the group first, whose entries the entry view shows.
    for (Vista vista : {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti}) {
        const auto i = static_cast<std::size_t>(vista);
        RiselezionaRighe(vista, selezionate_[i], correnti_[i]);
    }
    v.RiempiCanaliPreferito();
    const auto pre = static_cast<std::size_t>(Vista::CanaliPre);
    RiselezionaRighe(Vista::CanaliPre, selezionate_[pre], correnti_[pre]);
    v.AggiornaInfo();
    for (int i = 0; i < NumViste; ++i)
        v.AbilitaVista(static_cast<Vista>(i), abilitate_[i]);
    v.MostraVista(VistaDi(lista_.ListaCorrente));
    v.ImpostaTitolo(titolo_);
    v.AbilitaSalvataggio();
}

Vista VistaDi(std::int16_t lista) {
    switch (lista) {
    case VIS_TRANSPONDER:
        return Vista::Transponder;
    case VIS_SATELLITI:
        return Vista::Satelliti;
    case VIS_PREFERITI:
        return Vista::Preferiti;
    default:
        return Vista::Canali;
    }
}
