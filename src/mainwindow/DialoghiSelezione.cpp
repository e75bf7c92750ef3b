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

template <class Editore> void Mostra(QWidget* padre, std::int16_t elemento) {
    Editore d(elemento, padre);
    d.exec();
}

} // namespace

void CollegaDialoghiSelezione(QWidget* finestra) {
    CollegaDialogo(Dialogo::ModPreferito, [finestra](int gruppo) { MostraFrmModPreferito(Padre(finestra), gruppo); });
    CollegaDialogo(Dialogo::InsPreferiti,
                   [finestra](int gruppo) { InserisciCanaliNelPreferito(Padre(finestra), gruppo); });
    CollegaDialogo(Dialogo::ModSelezionati,
                   [finestra](int gruppo) { MostraFrmModSelezionati(Padre(finestra), gruppo); });
    auto& editori = EditoriElementi();
    editori.FrmModCanale = [](QWidget* padre, std::int16_t canale) { Mostra<FrmModCanale>(padre, canale); };
    editori.FrmModTransponder = [](QWidget* padre, std::int16_t tp) { Mostra<FrmModTransponder>(padre, tp); };
    editori.FrmModSatellite = [](QWidget* padre, std::int16_t slot) { Mostra<FrmModSatellite>(padre, slot); };
}

void ScollegaDialoghiSelezione() {
    EditoriElementi() = {};
}
