/*
 * Ties the editing functions to the main window: the dialogs are connected first, then the
 * commands are registered by name, and the view events come last. A menu command or a button
 * beside the group list runs its handler through EseguiComandoEditing, so a runtime error is
 * reported there and does not leave the handler's caller to deal with it. Where the focus in the
 * favourites matters, it is read from the window when the command runs. Several lambdas hold the
 * window by reference, so it must outlive them.
 */
#include "mainwindow/ComandiEditing.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <string>

#include "editing/ComandiModifica.h"
#include "editing/Dialoghi.h"
#include "editing/FrmLenNome.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModSatellite.h"
#include "editing/FrmModTransponder.h"
#include "editing/FrmModificaData.h"
#include "editing/Normalizzazione.h"
#include "editing/Selezioni.h"
#include "editing/Unione.h"
#include "mainwindow/DialoghiSelezione.h"
#include "mainwindow/EventiViste.h"
#include "mainwindow/FrmPrincipale.h"
#include "model/Modello.h"
#include "model/Ordinamento.h"
#include "model/Undo.h"

namespace {

// A dialog is shown over the window in front: the main window, or the editor that opens another.
// The editors of a record take its index before the parent.
template <class Dialogo, class... Argomenti> void Mostra(FrmPrincipale* finestra, Argomenti... argomenti) {
    // Null when no modal dialog is open, and then the main window is the parent. An editor opened
    // from another editor gets that one as parent and so stays in front of it.
    QWidget* padre = QApplication::activeModalWidget();
    Dialogo d(argomenti..., padre ? padre : finestra);
    d.exec();
}

// These lambdas keep a reference to the window; the destructor of EventiViste, which the window
// owns, disconnects the dialogs when the window goes.
void CollegaEditori(FrmPrincipale& f) {
    CollegaDialogo(Dialogo::ModCanale, [&f](int canale) { Mostra<FrmModCanale>(&f, canale); });
    CollegaDialogo(Dialogo::ModTransponder, [&f](int transponder) { Mostra<FrmModTransponder>(&f, transponder); });
    CollegaDialogo(Dialogo::ModSatellite, [&f](int slot) { Mostra<FrmModSatellite>(&f, slot); });
    CollegaDialogo(Dialogo::ModificaData, [&f] { Mostra<FrmModificaData>(&f); });
    CollegaDialogo(Dialogo::LenNome, [&f] { Mostra<FrmLenNome>(&f); });
}

// One row of a command table. The std::function lets lambdas and plain functions, such as
// UnisciTransponderUguali, stand side by side.
struct VoceComando {
    const char* nome;
    std::function<void()> gestore;
};

void RegistraTutti(FrmPrincipale& f, std::initializer_list<VoceComando> voci) {
    for (const auto& v : voci) {
        // The handler is copied out because the table is a temporary that ends with the call to
        // RegistraTutti, while the registered lambda runs much later. Capturing v by reference
        // would leave it pointing at a destroyed row.
        auto gestore = v.gestore;
        f.RegistraComando(v.nome, [gestore] { EseguiComandoEditing(gestore); });
    }
}

// The number picks the sort key, and its range goes with the view: 1 to 6 for channels, 10 to 13
// for transponders, 20 to 22 for satellites, 31 to 36 for the favourite's channels. A favourite's
// code is the channel code for the same key plus 30: by name is 1 and 31, by satellite, frequency
// and SID is 6 and 36.
void RegistraOrdinamenti(FrmPrincipale& f) {
    RegistraTutti(f, {
                         {"Mnu_OrdinaChNome", [] { OrdinaCanali(1); }},
                         {"Mnu_OrdinaChTransponderFreq", [] { OrdinaCanali(2); }},
                         {"Mnu_OrdinaChTransponderNum", [] { OrdinaCanali(3); }},
                         {"Mnu_OrdinaChSatelliteNome", [] { OrdinaCanali(4); }},
                         {"Mnu_OrdinaChSatelliteFreqNome", [] { OrdinaCanali(5); }},
                         {"Mnu_OrdinaChSatelliteFreqSID", [] { OrdinaCanali(6); }},
                         {"Mnu_OrdinaTrFrequenza", [] { OrdinaTransponder(10); }},
                         {"Mnu_OrdinaTrSatellite", [] { OrdinaTransponder(11); }},
                         {"Mnu_OrdinaTrPolaritaFr", [] { OrdinaTransponder(12); }},
                         {"Mnu_OrdinaTrPolaritaSat", [] { OrdinaTransponder(13); }},
                         {"Mnu_OrdinaSatGradi", [] { OrdinaSatelliti(20); }},
                         {"Mnu_OrdinaSatNome", [] { OrdinaSatelliti(21); }},
                         {"Mnu_OrdinaSatArco", [] { OrdinaSatelliti(22); }},
                         {"Mnu_OrdinaPreNome", [] { OrdinaCanaliPreferito(31); }},
                         {"Mnu_OrdinaPreTransponderFreq", [] { OrdinaCanaliPreferito(32); }},
                         {"Mnu_OrdinaPreTransponderNum", [] { OrdinaCanaliPreferito(33); }},
                         {"Mnu_OrdinaPreSatelliteNome", [] { OrdinaCanaliPreferito(34); }},
                         {"Mnu_OrdinaPreSatelliteFreqNome", [] { OrdinaCanaliPreferito(35); }},
                         {"Mnu_OrdinaPreSatelliteFreqSID", [] { OrdinaCanaliPreferito(36); }},
                     });
}

void RegistraSelezioni(FrmPrincipale& f) {
    using C = CriterioCanale;
    using T = CriterioTransponder;
    // Items with a fixed criterion pass it in a lambda; the others have a handler of their own.
    RegistraTutti(f, {
                         {"Mnu_SelezionaTutti", Mnu_SelezionaTutti_Click},
                         {"Mnu_SelezionaInverti", Mnu_SelezionaInverti_Click},
                         {"Mnu_SelezionaChTransponder", Mnu_SelezionaChTransponder_Click},
                         {"Mnu_SelezionaChSatellite", Mnu_SelezionaChSatellite_Click},
                         {"Mnu_SelezionaChPreferiti", [] { SelezionaCanali(C::NeiPreferiti); }},
                         {"Mnu_SelezionaChTv", [] { SelezionaCanali(C::Tv); }},
                         {"Mnu_SelezionaChRadio", [] { SelezionaCanali(C::Radio); }},
                         {"Mnu_SelezionaChHD", [] { SelezionaCanali(C::HD); }},
                         {"Mnu_SelezionaChDTT", [] { SelezionaCanali(C::DTT); }},
                         {"Mnu_SelezionaChDati", [] { SelezionaCanali(C::Dati); }},
                         {"Mnu_SelezionaChSenzaProv", [] { SelezionaCanali(C::SenzaProvider); }},
                         {"Mnu_SelezionaChConProv", [] { SelezionaCanali(C::ConProvider); }},
                         {"Mnu_SelezionaChFta", [] { SelezionaCanali(C::Fta); }},
                         {"Mnu_SelezionaChTuner01", [] { SelezionaCanali(C::Tuner1); }},
                         {"Mnu_SelezionaChTuner02", [] { SelezionaCanali(C::Tuner2); }},
                         {"Mnu_SelezionaCodificaTutte", [] { SelezionaCanali(C::Codificati); }},
                         {"Mnu_SelezionaTrCanali", Mnu_SelezionaTrCanali_Click},
                         {"Mnu_SelezionaTrSatellite", Mnu_SelezionaTrSatellite_Click},
                         {"Mnu_SelezionaTrSenzaCanali", [] { SelezionaTransponder(T::SenzaCanali); }},
                         {"Mnu_SelezionaTrConCanali", [] { SelezionaTransponder(T::ConCanali); }},
                         {"Mnu_SelezionaTrHD", [] { SelezionaTransponder(T::HD); }},
                         {"Mnu_SelezionaTrDTT", [] { SelezionaTransponder(T::DTT); }},
                         {"Mnu_SelezionaSaCanali", Mnu_SelezionaSaCanali_Click},
                         {"Mnu_SelezionaSaTransponder", Mnu_SelezionaSaTransponder_Click},
                         {"Mnu_SelezionaPreCanali", Mnu_SelezionaPreCanali_Click},
                     });
    // The names run from Mnu_SelezionaCodifica(0) to Mnu_SelezionaCodifica(14), and the number in
    // the name is the index handed to the selection. Both lambdas take i by value, since the loop
    // variable is gone when the command runs.
    for (int i = 0; i < 15; ++i)
        f.RegistraComando("Mnu_SelezionaCodifica(" + std::to_string(i) + ")",
                          [i] { EseguiComandoEditing([i] { SelezionaCanaliPerCodifica(i); }); });
}

void RegistraNomiEUnione(FrmPrincipale& f) {
    using O = OperazioneNome;
    // The name items share one function and differ only in the operation passed; the two merges
    // are registered directly.
    RegistraTutti(f, {
                         {"Mnu_AggiustaNomiSentenza", [] { AggiustaNomi(O::Iniziali); }},
                         {"Mnu_AggiustaNomiPrimaMaiuscola", [] { AggiustaNomi(O::PrimaMaiuscola); }},
                         {"Mnu_AggiustaNomiMaiuscolo", [] { AggiustaNomi(O::Maiuscolo); }},
                         {"Mnu_AggiustaNomiMinuscolo", [] { AggiustaNomi(O::Minuscolo); }},
                         {"Mnu_AggiustaNomiLunghezza", [] { AggiustaNomi(O::Lunghezza); }},
                         {"Mnu_AggiustaNomiSatGradi", [] { AggiustaNomi(O::GradiInizio); }},
                         {"Mnu_UnisciTrUguali", UnisciTransponderUguali},
                         {"Mnu_UnisciSatUguali", UnisciSatellitiUguali},
                     });
}

void RegistraModifica(FrmPrincipale& f) {
    // Asked anew at each command, not once here, because the focus moves between the groups and
    // their entries while the window is open.
    auto fuoco = [&f] { return FuocoNeiPreferiti(f); };
    RegistraTutti(f, {
                         {"Mnu_Undo",
                          [] {
                              // At level 0 there is no step left to take back, and the command
                              // does nothing.
                              if (LivelloUndo() != 0) ApplicaUndo();
                          }},
                         {"Mnu_Redo",
                          [] {
                              // Equal levels mean that nothing undone is waiting: with the undo
                              // level at 2 and the redo level at 3 a step can be redone, at 3 and
                              // 3 none.
                              if (LivelloUndo() != LivelloRedo()) ApplicaRedo();
                          }},
                         {"Mnu_ModificaSelezionati", [fuoco] { Mnu_ModificaSelezionati_Click(fuoco()); }},
                         {"Mnu_Inserisci", [fuoco] { Mnu_Inserisci_Click(fuoco()); }},
                         {"Mnu_EliminaSelezionati", [fuoco] { Mnu_EliminaSelezionati_Click(fuoco()); }},
                         {"Mnu_EliminaNonSelezionati", [fuoco] { Mnu_EliminaNonSelezionati_Click(fuoco()); }},
                         {"Mnu_EliminaTutto", Mnu_EliminaTutto_Click},
                         {"Mnu_ModificaData", Mnu_ModificaData_Click},
                         {"BPreferitiCanc", BPreferitiCanc_Click},
                     });
    // Adding and changing a group are registered only if the group name dialog is already
    // connected, so CollegaDialoghiSelezione must have run before this.
    if (DialogoDisponibile(Dialogo::ModPreferito))
        RegistraTutti(f, {{"BPreferitiAdd", BPreferitiAdd_Click}, {"BPreferitiMod", BPreferitiMod_Click}});

    // The buttons beside the group list.
    struct Pulsante {
        const char* nome;
        void (*gestore)();
        Dialogo serve;
        // When true, the button is connected whatever dialogs are available, and serve is not
        // looked at.
        bool sempre;
    };
    for (const Pulsante& p : {Pulsante{"BPreferitiAdd", BPreferitiAdd_Click, Dialogo::ModPreferito, false},
                              Pulsante{"BPreferitiCanc", BPreferitiCanc_Click, Dialogo::ModPreferito, true},
                              Pulsante{"BPreferitiMod", BPreferitiMod_Click, Dialogo::ModPreferito, false}}) {
        if (!p.sempre && !DialogoDisponibile(p.serve)) continue;
        // Found by object name among the window's children; a button that does not exist gives
        // null and is passed over.
        auto* b = f.findChild<QPushButton*>(p.nome);
        // Copied because p refers to an element of a list that lives only as long as the loop,
        // while a click comes later.
        auto* gestore = p.gestore;
        if (b) QObject::connect(b, &QPushButton::clicked, &f, [gestore] { EseguiComandoEditing(gestore); });
    }
}

// The Delete submenu opened by itself (the context menu's) shows the Edit menu's states of its items.
void RegolaMenuElimina(FrmPrincipale& f) {
    // A window without this submenu gives null, and there is nothing to connect.
    QMenu* elimina = f.Menu("Mnu_Elimina");
    if (!elimina) return;
    // aboutToShow comes before the menu is drawn, so the states are up to date when the user sees
    // it.
    QObject::connect(elimina, &QMenu::aboutToShow, &f, [&f] { f.Mnu_Modifica_Click(); });
}

} // namespace

// Tells the groups from their entries, with Nessuno for a focus anywhere else; the delete and
// modify commands receive this value.
FuocoPreferiti FuocoNeiPreferiti(const FrmPrincipale& f) {
    if (f.FuocoSuGruppi()) return FuocoPreferiti::Gruppi;
    if (f.FuocoSuVoci()) return FuocoPreferiti::Voci;
    return FuocoPreferiti::Nessuno;
}

// The two dialog steps must stay ahead of RegistraModifica, which asks whether the group name
// dialog is available and leaves out commands and buttons if it is not.
void CollegaComandiEditing(FrmPrincipale& f) {
    CollegaEditori(f);
    CollegaDialoghiSelezione(&f);
    RegistraModifica(f);
    RegistraOrdinamenti(f);
    RegistraSelezioni(f);
    RegistraNomiEUnione(f);
    RegolaMenuElimina(f);
    // Not leaked: its constructor makes the window its parent, so Qt deletes it with the window.
    // Call this function once per window, or the views' events would be handled twice.
    new EventiViste(f);
}
