#include "selection/SelezioneNellaVista.h"

#include "model/Undo.h"
#include "selection/ServiziFinestra.h"

void SelezionaNellaVista(Vista v, const std::vector<int>& righe, int corrente) {
    auto& viste = ServiziVista();
    viste.DeselezionaTutto(v);
    for (int r : righe)
        viste.SelezionaRiga(v, r, true);
    if (corrente == 0 && !righe.empty()) corrente = righe.front();
    // Selecting a row makes it the current one: the chosen current row is selected last.
    if (corrente) viste.SelezionaRiga(v, corrente, true);
    auto& f = ServiziSelezione();
    if (viste.ContaSelezionati(v) > 0) {
        const int r = viste.ElementoCorrente(v);
        viste.RendiVisibile(v, r);
        ImpostaUndoSel(v, static_cast<std::int16_t>(r));
        if (v == Vista::Canali && f.VisualizzaInfoCanale) f.VisualizzaInfoCanale(r);
        if (v == Vista::Transponder && f.VisualizzaInfoTransponder) f.VisualizzaInfoTransponder(r);
    } else {
        ImpostaUndoSel(v, -1);
        if (v == Vista::Canali) viste.SvuotaInfoCanale();
        if (v == Vista::Transponder) viste.SvuotaInfoTransponder();
    }
    if (f.AggiornaStatoSelezionati) f.AggiornaStatoSelezionati();
    viste.AbilitaComandi();
}
