// The events of the five list views of the main window: double clicks opening the current item's editor, the Insert,
// Delete, F2 and Enter keys, the right button (the clicked row selected, unless it is part of the selection, then the
// Edit menu at the pointer), the status-bar text of the item under the mouse, the in-place rename of a channel, and the
// drag of rows: the drop row marked, the view scrolled, the rows moved on the drop.
#pragma once

#include <QObject>

#include "model/ServiziVista.h"

class FrmPrincipale;
class QPoint;
class VistaLista;

class EventiViste : public QObject {
    Q_OBJECT
public:
    explicit EventiViste(FrmPrincipale& finestra);
    ~EventiViste() override;

    // The handlers, callable as the events would call them.
    void DoppioClic(Vista v);
    bool Tasto(Vista v, int tasto);
    void PremutoDestro(Vista v, const QPoint& punto);
    void MouseSopra(Vista v, const QPoint& punto);
    void TrascinaSopra(Vista v, const QPoint& punto);
    void Rilascia(Vista v, const QPoint& punto);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Collega(Vista v);
    int Twip(int twip) const;
    void ScorriTrascinando(VistaLista& l, const QPoint& punto) const;

    FrmPrincipale& f_;
};

// The status-bar text of a channel or transponder row (Windows-1252).
std::string TestoStatoCanale(int indice);
std::string TestoStatoTransponder(int indice);
