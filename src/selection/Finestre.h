// How the main window and the editing commands open the selection dialogs. Each shows its dialog modally over
// padre and returns when it closed; the dialogs change the list, redraw the main window and record their undo
// step themselves.
#pragma once

class QWidget;

// The bulk editors of the channel, transponder and satellite views.
void MostraFrmModDatiCanali(QWidget* padre);
void MostraFrmModDatiTransponder(QWidget* padre);
void MostraFrmModDatiSatelliti(QWidget* padre);
// Modify together: the bulk editor of the focused view (ListaCorrente); nothing in the favourites view.
void ModificaUnione(QWidget* padre);

// The list of the items selected in the focused view, each of which opens in its single-item editor; in the
// favourites view, the entries of group gruppo, the one the entries view shows.
void MostraFrmModSelezionati(QWidget* padre, int gruppo);

// The name of a favourite group: a new one when ModoEditor is MODO_INSERISCI, else group gruppo. Returns
// OkPreferito. A list that already holds 255 groups takes no new one: the overflow is reported and the
// dialog is not shown.
bool MostraFrmModPreferito(QWidget* padre, int gruppo);

// The Insert key of the favourite entries: adds ticked channels to group gruppo, the one the entries view shows.
void InserisciCanaliNelPreferito(QWidget* padre, int gruppo);

// The find dialog over the focused view.
void MostraFrmTrova(QWidget* padre);
// The provider manager and the symbol-rate list.
void MostraFrmProvider(QWidget* padre);
void MostraFrmSR(QWidget* padre);
