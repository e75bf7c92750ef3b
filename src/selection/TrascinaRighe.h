// Dragging the selected rows of a dialog's list view onto another row of the same list: a press on a selected
// row keeps the selection so that the whole block can be dragged, the list scrolls one row at a time near its top
// and bottom edges, the row under the pointer is highlighted while dragging, and the drop reports its target row.
// Drops from anywhere else are refused.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPoint>

#include <functional>

class QFrame;
class QMimeData;
class QWidget;
class VistaLista;

class TrascinaRighe : public QObject {
    Q_OBJECT
public:
    // rilascio receives the target row (0 when the drop lies on no row).
    TrascinaRighe(VistaLista* vista, std::function<void(int bersaglio)> rilascio);

    // Drop feedback for a pointer at punto (viewport coordinates): the list scrolls, then the row under the pointer
    // is highlighted, the row a drop there lands on. Until the drag leaves or drops, any other scroll of the list
    // moves the highlight to the row then under the pointer.
    void Sopra(const QPoint& punto);
    void TogliEvidenza();
    // The data a drag of this list's rows carries, the caller's to delete: a drop is taken only when it carries it.
    QMimeData* DatiTrascinamento() const;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Inizia();
    void Scorri(const QPoint& punto);
    void Evidenzia(int riga);
    void SeguiScorrimento();
    bool Nostra(const QMimeData* dati) const;

    VistaLista* vista_;
    QWidget* const area_; // the list's viewport, whose events this filters
    std::function<void(int)> rilascio_;
    const QByteArray chiave_; // what this list's drags carry, unlike any other list's
    QFrame* evidenza_;
    QPoint partenza_;
    int rigaPremuta_ = 0;
    bool sopra_ = false; // rows are dragged over the list, the pointer at punto_
    QPoint punto_;
};
