// The dialogs of the selection subsystem that the editing commands open (the favourite-group name, the channels
// to add to a group, the selected items), and the item editors that the selected-items list opens in turn.
#include "mainwindow/DialoghiSelezione.h"

#include <QApplication>

#include "editing/Dialoghi.h"
#include "editing/FrmModCanale.h"
#include "editing/FrmModSatellite.h"
#include "editing/FrmModTransponder.h"
#include "selection/EditoriElementi.h"
#include "selection/Finestre.h"

namespace {

// A dialog is shown over the window in front: the main window, or the dialog that opens another.
QWidget* Padre(QWidget* finestra) {
    QWidget* modale = QApplication::activeModalWidget();
    return modale ? modale : finestra;
}

template <class Editore> void Mostra(QWidget* padre) {
    Editore d(padre);
    d.exec();
}

} // namespace

void CollegaDialoghiSelezione(QWidget* finestra) {
    CollegaDialogo(Dialogo::ModPreferito, [finestra] { MostraFrmModPreferito(Padre(finestra)); });
    CollegaDialogo(Dialogo::InsPreferiti, [finestra] { InserisciCanaliNelPreferito(Padre(finestra)); });
    CollegaDialogo(Dialogo::ModSelezionati, [finestra] { MostraFrmModSelezionati(Padre(finestra)); });
    auto& editori = EditoriElementi();
    editori.FrmModCanale = [](QWidget* padre) { Mostra<FrmModCanale>(padre); };
    editori.FrmModTransponder = [](QWidget* padre) { Mostra<FrmModTransponder>(padre); };
    editori.FrmModSatellite = [](QWidget* padre) { Mostra<FrmModSatellite>(padre); };
}

void ScollegaDialoghiSelezione() {
    EditoriElementi() = {};
}
