#include "selection/TrascinaRighe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/qt/VistaLista.h"

namespace {

const char* const FormatoRighe = "application/x-vestrelle-righe";

// 256 twips: the band along the top and bottom edges where a drag scrolls the list.
int Bordo(const QWidget* w) {
    return std::max(8, w->logicalDpiY() * 256 / 1440);
}

} // namespace

TrascinaRighe::TrascinaRighe(VistaLista* vista, std::function<void(int)> rilascio)
    : QObject(vista), vista_(vista), rilascio_(std::move(rilascio)) {
    QWidget* area = vista_->Vista()->viewport();
    area->setAcceptDrops(true);
    area->installEventFilter(this);
    evidenza_ = new QFrame(area);
    evidenza_->setFrameShape(QFrame::Box);
    evidenza_->setLineWidth(2);
    evidenza_->setAttribute(Qt::WA_TransparentForMouseEvents);
    evidenza_->hide();
}

void TrascinaRighe::Sopra(const QPoint& punto) {
    QWidget* area = vista_->Vista()->viewport();
    const int riga = vista_->RigaInPunto(punto);
    if (riga == 0) {
        TogliEvidenza();
        return;
    }
    const QRect r = vista_->RettangoloRiga(riga);
    evidenza_->setGeometry(0, r.top(), area->width(), r.height());
    evidenza_->show();
    evidenza_->raise();
    const int bordo = Bordo(area);
    if (punto.y() < bordo && riga > 1)
        vista_->RendiVisibile(riga - 1);
    else if (punto.y() >= bordo && punto.y() > area->height() - bordo && punto.y() < area->height() &&
             riga < vista_->NumeroRighe())
        vista_->RendiVisibile(riga + 1);
}

void TrascinaRighe::TogliEvidenza() {
    evidenza_->hide();
}

void TrascinaRighe::Inizia() {
    auto* drag = new QDrag(vista_->Vista()->viewport());
    auto* dati = new QMimeData;
    dati->setData(FormatoRighe, QByteArray());
    drag->setMimeData(dati);
    drag->exec(Qt::MoveAction);
    TogliEvidenza();
}

bool TrascinaRighe::eventFilter(QObject* oggetto, QEvent* evento) {
    QWidget* area = vista_->Vista()->viewport();
    if (oggetto != area) return false;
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
        const bool nostra = d->source() == area && d->mimeData()->hasFormat(FormatoRighe);
        if (!nostra) {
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
        if (d->source() != area || !d->mimeData()->hasFormat(FormatoRighe)) {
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
