#include "selection/TrascinaRighe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/qt/widget/ChiaveTrascinamento.h"
#include "platform/qt/widget/VistaLista.h"

namespace {

const char* const FormatoRighe = "application/x-vestrelle-righe";

// 256 twips: the band along the top and bottom edges where a drag scrolls the list.
int Bordo(const QWidget* w) {
    return std::max(8, w->logicalDpiY() * 256 / 1440);
}

} // namespace

TrascinaRighe::TrascinaRighe(VistaLista* vista, std::function<void(int)> rilascio)
    : QObject(vista), vista_(vista), area_(vista->Vista()->viewport()), rilascio_(std::move(rilascio)),
      chiave_(NuovaChiaveTrascinamento()) {
    area_->setAcceptDrops(true);
    area_->installEventFilter(this);
    evidenza_ = new QFrame(area_);
    evidenza_->setObjectName("EvidenzaRilascio");
    evidenza_->setFrameShape(QFrame::Box);
    evidenza_->setLineWidth(2);
    evidenza_->setAttribute(Qt::WA_TransparentForMouseEvents);
    evidenza_->hide();
    QAbstractItemView* v = vista_->Vista();
    for (QScrollBar* barra : {v->horizontalScrollBar(), v->verticalScrollBar()})
        connect(barra, &QScrollBar::valueChanged, this, &TrascinaRighe::SeguiScorrimento);
}

// The scroll comes first, so that the highlight stands on the row the pointer is over where the scroll left the
// rows: the row a drop there lands on. The move places the highlight itself, once: while its own scroll runs, the
// highlight does not follow it.
void TrascinaRighe::Sopra(const QPoint& punto) {
    punto_ = punto;
    sopra_ = false;
    Scorri(punto);
    sopra_ = true;
    Evidenzia(vista_->RigaInPunto(punto));
}

// One row per move: near the top edge the row above the one under the pointer comes into view, near the bottom edge
// the row below it (or that row itself while the edge cuts it).
void TrascinaRighe::Scorri(const QPoint& punto) {
    const int riga = vista_->RigaInPunto(punto);
    if (riga == 0) return;
    const int bordo = Bordo(area_);
    const int altezza = area_->height();
    if (punto.y() < bordo) {
        if (riga > 1) vista_->RendiVisibile(riga - 1);
    } else if (punto.y() > altezza - bordo && punto.y() < altezza && riga < vista_->NumeroRighe()) {
        vista_->MostraRigaSotto(riga);
    }
}

void TrascinaRighe::Evidenzia(int riga) {
    if (riga == 0) {
        evidenza_->hide();
        return;
    }
    const QRect r = vista_->RettangoloRiga(riga);
    evidenza_->setGeometry(0, r.top(), area_->width(), r.height());
    evidenza_->show();
    evidenza_->raise();
}

// A scroll under a pointer that stands still (the wheel, a scroll bar, anything that runs between two moves) brings
// another row under it: the highlight goes there, where a drop would land.
void TrascinaRighe::SeguiScorrimento() {
    if (sopra_) Evidenzia(vista_->RigaInPunto(punto_));
}

void TrascinaRighe::TogliEvidenza() {
    sopra_ = false;
    evidenza_->hide();
}

QMimeData* TrascinaRighe::DatiTrascinamento() const {
    auto* dati = new QMimeData;
    dati->setData(FormatoRighe, chiave_);
    return dati;
}

// Only this list's own drags carry its key; files, rows of another list and anything else carry none or another.
bool TrascinaRighe::Nostra(const QMimeData* dati) const {
    return dati != nullptr && dati->hasFormat(FormatoRighe) && dati->data(FormatoRighe) == chiave_;
}

void TrascinaRighe::Inizia() {
    auto* drag = new QDrag(area_);
    drag->setMimeData(DatiTrascinamento());
    drag->exec(Qt::MoveAction);
    TogliEvidenza();
}

// The area is known by the pointer kept, not asked of the list: the area's own destruction still sends it an event
// (Destroy), when the list around it is already gone.
bool TrascinaRighe::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != area_) return false;
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(evento);
        rigaPremuta_ = 0;
        const int riga = vista_->RigaInPunto(m->position().toPoint());
        // A plain press on a selected row may start a drag of the whole selection: it must not reduce it.
        if (m->button() != Qt::LeftButton || m->modifiers() != Qt::NoModifier || riga == 0 ||
            !vista_->Selezionata(riga))
            return false;
        rigaPremuta_ = riga;
        partenza_ = m->position().toPoint();
        vista_->ImpostaCorrente(riga);
        return true;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (!rigaPremuta_ || !(m->buttons() & Qt::LeftButton)) return false;
        if ((m->position().toPoint() - partenza_).manhattanLength() < QApplication::startDragDistance()) return true;
        rigaPremuta_ = 0;
        Inizia();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!rigaPremuta_) return false;
        // A press without a drag selects the row alone, as a plain click does.
        const int riga = rigaPremuta_;
        rigaPremuta_ = 0;
        vista_->DeselezionaTutto();
        vista_->Seleziona(riga, true);
        emit vista_->Cliccata(riga);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* d = static_cast<QDragMoveEvent*>(evento);
        if (!Nostra(d->mimeData())) {
            d->ignore();
            TogliEvidenza();
            return true;
        }
        d->acceptProposedAction();
        Sopra(d->position().toPoint());
        return true;
    }
    case QEvent::DragLeave:
        TogliEvidenza();
        return true;
    case QEvent::Drop: {
        auto* d = static_cast<QDropEvent*>(evento);
        TogliEvidenza();
        if (!Nostra(d->mimeData())) {
            d->ignore();
            return true;
        }
        d->acceptProposedAction();
        rilascio_(vista_->RigaInPunto(d->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}
