#include "platform/qt/tasti/Applicazione.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "platform/qt/finestre/SpazioSchermo.h"
#include "platform/qt/tasti/FinestraInArrivo.h"
#include "platform/qt/tasti/ProgrammaAttivo.h"
#include "platform/qt/x11/X11Qt.h"

namespace {

// A modal window closed: the keyboard goes back to the modal window still open, or else to the window the closed one
// was over, asked of the window system by the program itself. Left to the window manager, it goes where and when the
// window manager puts it on its own, which on a busy machine may be nowhere the user looks. Only while the program is
// the one the user works in: a window the program closes by itself (a download's progress, the splash) while the user
// types in another program leaves the keyboard there. The window asked for is on its way to the keyboard until it
// comes (FinestraInArrivo.h). Within it the keys go where the user was, not to a menu bar left holding its focus nor to
// a widget hidden or disabled since (CampoLasciato.h).
void RestituisciTastiera(const QWidget& chiusa, const CampoLasciato& campo) {
    if (!ProgrammaAttivo()) return;
    QWidget* prossima = QApplication::activeModalWidget();
    if (!prossima && chiusa.parentWidget()) prossima = chiusa.parentWidget()->window();
    if (!prossima || prossima == &chiusa || !prossima->isVisible() || prossima->isMinimized()) return;
    campo.RidaiFuoco(*prossima);
    TastieraChiesta(*prossima);
    prossima->activateWindow();
}

} // namespace

// The X server the windows go to is noted before Qt takes its argument away.
Applicazione::Applicazione(int& argc, char** argv) : QApplication(NotaDisplayX11(argc, argv), argv) {}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    if (evento && evento->type() == QEvent::Show && !evento->spontaneous()) return Mostra(destinatario, evento);
    if (evento && evento->type() == QEvent::Hide && !evento->spontaneous()) return Nascosta(destinatario, evento);
    if (!evento || !destinatario) return QApplication::notify(destinatario, evento);
    return viaDelTasto_.Notifica(*this, *destinatario, *evento);
}

// A window is brought within its screen once it has taken its size and place, its own show event included (a
// dialog is placed on its parent there), and before the window system shows it: the one time the program places it.
bool Applicazione::Mostra(QObject* destinatario, QEvent* evento) {
    QPointer<QWidget> finestra = destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario) : nullptr;
    const bool esito = QApplication::notify(destinatario, evento);
    if (finestra && finestra->isWindow()) PortaNelloSchermo(*finestra);
    return esito;
}

bool Applicazione::Nascosta(QObject* destinatario, QEvent* evento) {
    QPointer<QWidget> finestra = destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario) : nullptr;
    const bool esito = QApplication::notify(destinatario, evento);
    if (finestra && finestra->isWindow() && finestra->isModal()) RestituisciTastiera(*finestra, campoLasciato_);
    return esito;
}

bool Applicazione::InUso() {
    return qobject_cast<Applicazione*>(QCoreApplication::instance()) != nullptr;
}
