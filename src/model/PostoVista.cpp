#include "model/PostoVista.h"

#include <algorithm>

#include "model/Modello.h"

namespace {

// The current row the place gives a view of righe rows. The group view always has one while it has rows: its
// current row is the group whose entries are shown.
int CorrenteEntro(Vista v, int corrente, int righe) {
    if (righe == 0) return 0;
    if (corrente <= 0) return v == Vista::Preferiti ? 1 : 0;
    return std::min(corrente, righe);
}

} // namespace

PostoVista PostoVista::Dopo(const CambioRighe& cambio, int righe) const {
    const int nuovaCorrente = cambio.RigaVicina(corrente, righe);
    const int nuovaAncora = ancora == 0 ? 0 : cambio.Riga(ancora);
    return {nuovaCorrente, cambio.Righe(selezione), nuovaAncora == nuovaCorrente ? 0 : nuovaAncora};
}

PostoVista PostoAttuale(Vista v) {
    const auto& s = ServiziVista();
    const int corrente = s.ElementoCorrente(v);
    const int ancora = s.Ancora(v);
    return {corrente, s.Selezione(v), ancora == corrente ? 0 : ancora};
}

PostiViste PostiAttuali() {
    PostiViste posti;
    for (int v = 0; v < NumViste; ++v)
        posti[static_cast<std::size_t>(v)] = PostoAttuale(static_cast<Vista>(v));
    return posti;
}

void ImpostaPosto(Vista v, const PostoVista& posto) {
    auto& s = ServiziVista();
    const int righe = s.NumeroRighe(v);
    s.ImpostaSelezione(v, posto.selezione.FinoA(righe));
    const int corrente = CorrenteEntro(v, posto.corrente, righe);
    const bool ancoraPropria = corrente > 0 && posto.ancora >= 1 && posto.ancora <= righe;
    s.ImpostaCorrente(v, corrente, ancoraPropria ? posto.ancora : 0);
    if (corrente > 0) s.RendiVisibile(v, corrente);
    // The rows carry no keys: whichever group now stands at the current row, the entries shown are its own.
    if (v == Vista::Preferiti) s.RiempiCanaliPreferito();
    s.AggiornaInfo();
    s.AggiornaContatori();
}

void RipristinaPosti(const PostiViste& posti) {
    for (Vista v : {Vista::Canali, Vista::Transponder, Vista::Satelliti, Vista::Preferiti, Vista::CanaliPre})
        ImpostaPosto(v, posti[static_cast<std::size_t>(v)]);
}

void NuoveRigheNelPosto(Vista v, int da, int a, int rigaTolta) {
    auto selezione = ServiziVista().Selezione(v);
    if (rigaTolta > 0) selezione = selezione.Senza(rigaTolta);
    ImpostaPosto(v, {da, selezione.Con(da, a)});
}

void AggiungiAlPosto(Vista v, int riga) {
    auto& s = ServiziVista();
    s.SelezionaRiga(v, riga, true);
    s.ImpostaCorrente(v, riga, 0);
    s.RendiVisibile(v, riga);
}
