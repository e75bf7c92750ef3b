#include "model/ListaSalvata.h"

#include "model/ImmagineRecord.h"
#include "model/PostoVista.h"
#include "model/RigheDelleTabelle.h"

namespace {

template <class T> std::string ImmagineTabella(const TabellaRecord<T>& tab) {
    Immagine immagine;
    for (const auto& r : tab)
        AggiungiImmagine(immagine, r);
    return std::string(immagine.Byte());
}

template <class T> void RipristinaTabella(const std::string& byte, std::size_t n, TabellaRecord<T>& tab) {
    std::vector<T> letti(n);
    std::size_t p = 0;
    for (auto& r : letti)
        LeggiImmagine(byte, p, r);
    tab = std::move(letti);
}

} // namespace

ModelloLista CopiaSenzaTabelle() {
    // The tables are set aside for a moment, then given back: their views see nothing of it.
    const TabelleSenzaViste senzaViste;
    auto& m = Lista();
    auto canali = std::move(m.TabCanali);
    auto transponder = std::move(m.TabTransponder);
    auto preferiti = std::move(m.TabPreferiti);
    auto provider = std::move(m.TabProvider);
    m.TabCanali.clear();
    m.TabTransponder.clear();
    m.TabPreferiti.clear();
    m.TabProvider.clear();
    ModelloLista copia = m;
    m.TabCanali = std::move(canali);
    m.TabTransponder = std::move(transponder);
    m.TabPreferiti = std::move(preferiti);
    m.TabProvider = std::move(provider);
    return copia;
}

ListaSalvata::ListaSalvata() {
    auto& m = Lista();
    canali_ = ImmagineTabella(m.TabCanali);
    transponder_ = ImmagineTabella(m.TabTransponder);
    preferiti_ = ImmagineTabella(m.TabPreferiti);
    provider_ = ImmagineTabella(m.TabProvider);
    numCanali_ = m.TabCanali.size();
    numTransponder_ = m.TabTransponder.size();
    numPreferiti_ = m.TabPreferiti.size();
    numProvider_ = m.TabProvider.size();
    resto_ = CopiaSenzaTabelle();
}

void ListaSalvata::Ripristina() const {
    auto& m = Lista();
    m = resto_;
    RipristinaTabella(canali_, numCanali_, m.TabCanali);
    RipristinaTabella(transponder_, numTransponder_, m.TabTransponder);
    RipristinaTabella(preferiti_, numPreferiti_, m.TabPreferiti);
    RipristinaTabella(provider_, numProvider_, m.TabProvider);
}

void ModificaIntera(const std::function<void()>& modifica) {
    const ListaSalvata prima;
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
