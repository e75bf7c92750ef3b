#include "model/ListaSalvata.h"

#include "model/PostoVista.h"

ModelloLista CopiaSenzaTabelle() {
    ModelloLista copia;
    static_cast<ListaSenzaTabelle&>(copia) = Lista();
    return copia;
}

ListaSalvata::ListaSalvata()
    : resto_(Lista()), canali_(Lista().TabCanali), transponder_(Lista().TabTransponder),
      preferiti_(Lista().TabPreferiti), provider_(Lista().TabProvider) {}

void ListaSalvata::Ripristina() {
    canali_.Ripristina();
    transponder_.Ripristina();
    preferiti_.Ripristina();
    provider_.Ripristina();
    static_cast<ListaSenzaTabelle&>(Lista()) = resto_;
}

void ModificaIntera(const std::function<void()>& modifica) {
    ListaSalvata prima;
    // The list comes back as it was, so each view's place comes back on the same rows, also where the change marked
    // rows of its own on its way.
    const auto posti = PostiAttuali();
    try {
        modifica();
    } catch (...) {
        const PostoDalComando posto;
        prima.Ripristina();
        RiempiTutteLeViste();
        RipristinaPosti(posti);
        throw;
    }
}
