#include "mainwindow/ComandiSelezione.h"

#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "platform/codici/CodePage1252.h"
#include "selection/AiutiDialogo.h"
#include "selection/Finestre.h"
#include "selection/ServiziFinestra.h"

namespace {

// What a click on a view refreshes: a view left without selection clears its panel; then the command states and the
// status bar's selection counter.
void DopoClic(FrmPrincipale& f, Vista v) {
    if (f.ContaSelezionati(v) == 0) {
        if (v == Vista::Canali) f.SvuotaInfoCanale();
        if (v == Vista::Transponder) f.SvuotaInfoTransponder();
        if (v == Vista::Satelliti) f.SvuotaInfoSatellite();
    }
    f.AbilitaComandi();
    f.AggiornaStatoSelezionati();
}

// Find: the dialog, then the searched view's current item in its panel, whether something was found or not.
void Mnu_Trova_Click(FrmPrincipale& f) {
    MostraFrmTrova(&f);
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        f.VisualizzaInfoCanale(f.ElementoCorrente(Vista::Canali));
        DopoClic(f, Vista::Canali);
        break;
    case VIS_TRANSPONDER:
        f.VisualizzaInfoTransponder(f.ElementoCorrente(Vista::Transponder));
        DopoClic(f, Vista::Transponder);
        break;
    case VIS_SATELLITI:
        f.VisualizzaInfoSatellite(f.ElementoCorrente(Vista::Satelliti));
        DopoClic(f, Vista::Satelliti);
        break;
    default:
        if (f.ContaSelezionati(Vista::CanaliPre) > 0) f.FuocoVista(Vista::CanaliPre);
        break;
    }
}

} // namespace

void CollegaComandiSelezione(FrmPrincipale& f) {
    auto& s = ServiziSelezione();
    QObject::connect(&f, &QObject::destroyed, [] { ServiziSelezione() = {}; });
    s.TestoCella = [&f](Vista v, int riga, int colonna) { return TestoCp(f.ListaVista(v)->TestoCella(riga, colonna)); };
    s.ColoraListaPreferiti = [&f] { f.ColoraListaPreferiti(); };
    s.AggiornaStatoSelezionati = [&f] { f.AggiornaStatoSelezionati(); };
    s.VisualizzaInfoCanale = [&f](int riga) { f.VisualizzaInfoCanale(riga); };
    s.VisualizzaInfoTransponder = [&f](int riga) { f.VisualizzaInfoTransponder(riga); };
    s.AggiornaRigheCanali = [&f](const std::vector<int>& canali) {
        auto* v = f.ListaVista(Vista::Canali);
        if (canali.size() > 64) {
            v->RidisegnaTutto();
            return;
        }
        for (int c : canali)
            v->Ridisegna(c + 1);
    };

    f.RegistraComando("Mnu_Trova", [&f] { Mnu_Trova_Click(f); });
    // Modify together only opens the bulk editor of the focused view.
    f.RegistraComando("Mnu_ModificaUnione", [&f] { ModificaUnione(&f); });
    f.RegistraComando("Mnu_VisProvider", [&f] { MostraFrmProvider(&f); });
    f.RegistraComando("Mnu_VisSymbolRate", [&f] { MostraFrmSR(&f); });
}
