#include "support/qt/AttesaDialogo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

// Often enough that a test waits for no one, seldom enough that the window's own events go first.
constexpr int IntervalloControllo = 10;

} // namespace

void ChiudiModale(QWidget& finestra) {
    auto* d = qobject_cast<QDialog*>(&finestra);
    if (!d) {
        finestra.close();
        return;
    }
    d->reject();
    if (d->isVisible()) d->done(QDialog::Rejected);
}

QWidget* ModaleConLaTastiera(const QMetaObject& classe) {
    QWidget* finestra = QApplication::activeModalWidget();
    return finestra && classe.cast(finestra) && QApplication::activeWindow() == finestra ? finestra : nullptr;
}

AttesaModale::AttesaModale(const QMetaObject& classe, std::function<void(QWidget&)> azione,
                           std::chrono::milliseconds limite)
    : classe_(classe), azione_(std::move(azione)), limite_(limite) {
    tempo_.start();
    QObject::connect(&controllo_, &QTimer::timeout, &controllo_, [this] { Controlla(); });
    controllo_.start(IntervalloControllo);
}

AttesaModale::~AttesaModale() {
    if (!mostrato_ && !finito_)
        ADD_FAILURE() << "no modal " << classe_.className() << " appeared while the test waited for one";
}

bool AttesaModale::Attendi() {
    // The waiter's own timer wakes the loop at least every few milliseconds.
    while (!mostrato_ && !finito_)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return mostrato_;
}

void AttesaModale::Controlla() {
    if (finito_) return;
    if (!mostrato_) {
        if (QWidget* finestra = ModaleConLaTastiera(classe_)) {
            mostrato_ = true;
            finestra_ = finestra;
            azione_(*finestra);
        }
    }
    // Once acted on, the window is watched until it closes, so that one the action failed to close cannot hold
    // the test in its event loop either.
    if (mostrato_ && (!finestra_ || !finestra_->isVisible()))
        Finisci();
    else if (tempo_.elapsed() >= limite_.count())
        Scaduto();
}

void AttesaModale::Scaduto() {
    QWidget* aperta = mostrato_ ? finestra_.data() : QApplication::activeModalWidget();
    if (mostrato_)
        ADD_FAILURE() << "the modal " << classe_.className() << " was still open " << limite_.count()
                      << " ms after the test began waiting: the action did not close it";
    else if (aperta && classe_.cast(aperta))
        ADD_FAILURE() << "the modal " << classe_.className() << " never had the keyboard within " << limite_.count()
                      << " ms";
    else
        ADD_FAILURE() << "no modal " << classe_.className() << " appeared within " << limite_.count() << " ms"
                      << (aperta ? std::string("; closed the modal ") + aperta->metaObject()->className() : "");
    Finisci();
    if (aperta) ChiudiModale(*aperta);
}

void AttesaModale::Finisci() {
    finito_ = true;
    controllo_.stop();
}
