// Dragging the selected rows of a dialog's list view onto another row of the same list: a press on a selected
// row keeps the selection so that the whole block can be dragged, the row under the pointer is highlighted while
// dragging, the list scrolls one row at a time near its top and bottom edges, and the drop reports its target
// row. Drops from anywhere else are refused.
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QFrame;
class VistaLista;

class TrascinaRighe : public QObject {
    Q_OBJECT
public:
    // rilascio receives the target row (0 when the drop lies on no row).
    TrascinaRighe(VistaLista* vista, std::function<void(int bersaglio)> rilascio);

    // Drop feedback for a pointer at punto (viewport coordinates): highlight and scrolling.
    void Sopra(const QPoint& punto);
    void TogliEvidenza();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Inizia();

    VistaLista* vista_;
    std::function<void(int)> rilascio_;
    QFrame* evidenza_;
    QPoint partenza_;
    int rigaPremuta_ = 0;
};
