/*
 * Watches the whole application's events and records the life of one modal window in public flags.
 * The constructor starts both the filter and the timer, so the object must exist before the window
 * is shown. AttendiChiusura turns the loop until a Hide or the timeout changes a flag.
 */
#include "support/qt/VitaDelModale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>

#include "support/qt/AttesaDialogo.h"

VitaDelModale::VitaDelModale(const QMetaObject& classe, std::chrono::milliseconds limite)
    : classe_(classe), limite_(limite) {
    QApplication::instance()->installEventFilter(this);
    scadenza_.setSingleShot(true);
    QObject::connect(&scadenza_, &QTimer::timeout, this, [this] { Scaduto(); });
    scadenza_.start(limite_);
}

VitaDelModale::~VitaDelModale() {
    QApplication::instance()->removeEventFilter(this);
}

bool VitaDelModale::AttendiChiusura() {
    // The bound's timer wakes the loop when nothing else does.
    while (!chiuso && !scaduto_)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // scaduto_ is tested too, since the window Scaduto closes may set chiuso as well.
    return chiuso && !scaduto_;
}

bool VitaDelModale::eventFilter(QObject* oggetto, QEvent* evento) {
    // The filter sits on the application and sees other objects' events; this check also makes the
    // static_cast below valid.
    if (!oggetto->isWidgetType() || !classe_.cast(oggetto)) return false;
    auto* finestra = static_cast<QWidget*>(oggetto);
    switch (evento->type()) {
    case QEvent::Show:
        // While one window is followed, a second of the class is ignored.
        if (!finestra_ && finestra->isWindow() && finestra->isModal()) {
            finestra_ = finestra;
            mostrato = true;
        }
        break;
    case QEvent::WindowActivate:
        if (finestra == finestra_) attivato = true;
        break;
    case QEvent::Hide:
        if (finestra == finestra_ && !chiuso) {
            chiuso = true;
            if (auto* d = qobject_cast<QDialog*>(finestra)) esito = d->result();
        }
        break;
    default:
        break;
    }
    // False lets the event go on to its receiver: the filter just watches.
    return false;
}

void VitaDelModale::Scaduto() {
    if (chiuso) return;
    scaduto_ = true;
    ADD_FAILURE() << (mostrato ? "the modal " : "no modal ") << classe_.className()
                  << (mostrato ? " was still open " : " appeared within ") << limite_.count() << " ms";
    if (finestra_) ChiudiModale(*finestra_);
}
