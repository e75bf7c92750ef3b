// Dragging rows over the main window's list views: the drop row marked, the view scrolled, the rows moved to the
// drop row when they are let go.
#include <QAbstractItemView>

#include "editing/Trascinamento.h"
#include "mainwindow/ComandiEditing.h"
#include "mainwindow/EventiViste.h"
#include "mainwindow/FrmPrincipale.h"

int EventiViste::Twip(int twip) const {
    return twip * f_.logicalDpiY() / 1440;
}

// The view scrolls by at most one row per move: the list-mode views when the pointer is near their left edge, the
// report views near their top or bottom edge; elsewhere the row under the pointer comes fully into view (list mode)
// or the next row does near the bottom (report mode). The row under the pointer where the scroll left it is then
// marked: the row a drop at that point lands on.
void EventiViste::TrascinaSopra(Vista v, const QPoint& punto) {
    VistaLista* l = f_.ListaVista(v);
    ScorriTrascinando(*l, punto);
    l->ImpostaRigaRilascio(l->RigaInPunto(punto));
}

void EventiViste::ScorriTrascinando(VistaLista& l, const QPoint& punto) const {
    const int h = l.RigaInPunto(punto);
    if (l.Modo() == ModoVista::Elenco) {
        if (punto.x() < Twip(512)) {
            const int t = l.PrimaRigaVisibile();
            if (t > 1) l.RendiVisibile(t - 1);
        } else if (h > 0) {
            l.RendiVisibile(h);
        }
        return;
    }
    const int altezza = l.Vista()->viewport()->height();
    if (punto.y() < Twip(512)) {
        const int t = l.PrimaRigaVisibile();
        if (t > 1) l.RendiVisibile(t - 1);
    } else if (punto.y() > altezza - Twip(256) && punto.y() < altezza && h > 0 && h < l.NumeroRighe()) {
        l.MostraRigaSotto(h);
    }
}

void EventiViste::Rilascia(Vista v, const QPoint& punto) {
    VistaLista* l = f_.ListaVista(v);
    const int destinazione = l->RigaInPunto(punto);
    l->ImpostaRigaRilascio(0);
    EseguiComandoEditing([v, destinazione] { RilasciaSuVista(v, destinazione); });
}
