/*
 * Sets a view's selection and current item, then refreshes the info panel, the counter and the
 * commands from what the view reports.
 */
#include "selection/SelezioneNellaVista.h"

#include "model/PostoVista.h"
#include "selection/ServiziFinestra.h"

void SelezionaNellaVista(Vista v, const std::vector<int>& righe, int corrente) {
    auto& viste = ServiziVista();
    const auto scelte = RigheScelte::DaRighe(righe);
    ImpostaPosto(v, {corrente ? corrente : scelte.Prima(), scelte});
    auto& f = ServiziSelezione();
    // Asked only after the place is set, so the panel follows the view's own state and not the
    // rows passed in.
    if (viste.ContaSelezionati(v) > 0) {
        const int r = viste.ElementoCorrente(v);
        // The window's functions are tested first because calling an empty std::function throws.
        if (v == Vista::Canali && f.VisualizzaInfoCanale) f.VisualizzaInfoCanale(r);
        if (v == Vista::Transponder && f.VisualizzaInfoTransponder) f.VisualizzaInfoTransponder(r);
    } else {
        if (v == Vista::Canali) viste.SvuotaInfoCanale();
        if (v == Vista::Transponder) viste.SvuotaInfoTransponder();
    }
    if (f.AggiornaStatoSelezionati) f.AggiornaStatoSelezionati();
    viste.AbilitaComandi();
}
