#include "exchange/ListaPrecedente.h"

#include "model/CanaliUsati.h"
#include "model/ListaSalvata.h"
#include "model/Record.h"
#include "model/RigheDelleTabelle.h"

namespace {

// The list with its four tables moved out of the open one, which keeps them empty; the rest is copied. The views
// no longer show the tables.
ModelloLista PrendiLista() {
    StaccaViste();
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
      titolo_(ServiziVista().Titolo()), posti_(PostiAttuali()) {
    for (int v = 0; v < NumViste; ++v)
        abilitate_[v] = ServiziVista().VistaAbilitata(static_cast<Vista>(v));
}

ListaPrecedente::~ListaPrecedente() {
    ConservaCanaliUsati(lista_.TabCanali.TogliTutto());
}

void ListaPrecedente::Ripristina() const {
    const PostoDalComando posto;
    Lista() = lista_;
    RipristinaStoriaUndo(storia_);
    auto& v = ServiziVista();
    RiempiTutteLeViste();
    // The user's place comes back with the list, in every view.
    RipristinaPosti(posti_);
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
