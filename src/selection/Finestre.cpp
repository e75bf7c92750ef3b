/*
 * Opens the selection dialogs modally, so that callers need not know the dialog classes. Each
 * function returns only after its dialog has closed; ModificaUnione picks the dialog from the
 * current list, and MostraFrmModPreferito alone reports an outcome, which it reads from the open
 * list.
 */
#include "selection/Finestre.h"

#include "model/Modello.h"
#include "model/Testi.h"
#include "selection/FrmInsPreferiti.h"
#include "selection/FrmModDatiCanali.h"
#include "selection/FrmModDatiSatelliti.h"
#include "selection/FrmModDatiTransponder.h"
#include "selection/FrmModPreferito.h"
#include "selection/FrmModSelezionati.h"
#include "selection/FrmProvider.h"
#include "selection/FrmSR.h"
#include "selection/FrmTrova.h"
#include "selection/GruppiPreferiti.h"

namespace {

// The dialog is a local object: it is destroyed on return and leaves its parent's list of children
// by itself. Dialogs that also need a group are built by hand below, since only the parent is
// passed here.
template <class Finestra> void Mostra(QWidget* padre) {
    Finestra f(padre);
    f.exec();
}

} // namespace

void MostraFrmModDatiCanali(QWidget* padre) {
    Mostra<FrmModDatiCanali>(padre);
}

void MostraFrmModDatiTransponder(QWidget* padre) {
    Mostra<FrmModDatiTransponder>(padre);
}

void MostraFrmModDatiSatelliti(QWidget* padre) {
    Mostra<FrmModDatiSatelliti>(padre);
}

void ModificaUnione(QWidget* padre) {
    switch (Lista().ListaCorrente) {
    case VIS_CANALI:
        MostraFrmModDatiCanali(padre);
        break;
    case VIS_TRANSPONDER:
        MostraFrmModDatiTransponder(padre);
        break;
    case VIS_SATELLITI:
        MostraFrmModDatiSatelliti(padre);
        break;
    // The favourites view has no joint editor here, so any other list value opens nothing.
    default:
        break;
    }
}

void MostraFrmModSelezionati(QWidget* padre, int gruppo) {
    FrmModSelezionati f(padre, gruppo);
    f.exec();
}

bool MostraFrmModPreferito(QWidget* padre, int gruppo) {
    auto& m = Lista();
    // Only an insertion needs room; an existing group can still be edited when the count is full.
    // OkPreferito is cleared because no dialog will run, and a true left from an earlier one would
    // read as success.
    if (m.ModoEditor == MODO_INSERISCI && !SpazioPerNuovoGruppo()) {
        // The group count is one byte: a 256th group cannot be stored.
        m.OkPreferito = false;
        MostraErroreRuntime(ErroreRuntime::Overflow());
        return false;
    }
    FrmModPreferito f(gruppo, padre);
    f.exec();
    return m.OkPreferito;
}

void InserisciCanaliNelPreferito(QWidget* padre, int gruppo) {
    FrmInsPreferiti f(gruppo, padre);
    f.exec();
}

void MostraFrmTrova(QWidget* padre) {
    Mostra<FrmTrova>(padre);
}

void MostraFrmProvider(QWidget* padre) {
    Mostra<FrmProvider>(padre);
}

void MostraFrmSR(QWidget* padre) {
    Mostra<FrmSR>(padre);
}
