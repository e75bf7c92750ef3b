#include "platform/qt/Applicazione.h"

#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include "model/Undo.h"
#include "platform/qt/AltNonScrive.h"
#include "platform/qt/MnemonicoSubito.h"
#include "platform/qt/ProgrammaAttivo.h"
#include "platform/qt/SpazioSchermo.h"

namespace {

// The events by which the user acts, and the calls that an input leaves queued for the event loop (a name typed in a
// row and confirmed with Return is taken that way). The keyboard leaving a widget is one too: a name typed in a row is
// taken when the user goes elsewhere, also to another window or another program, which brings this program no key and
// no click. A focus change that an input causes lies inside that input's action already; one that the window system
// causes comes while the views still show where the user was, since nothing it sends first (FocusAboutToChange,
// WindowDeactivate, ActivationChange, ApplicationStateChange) moves a place or changes the list. A window closed is
// the user's too (its close box): a name being typed is taken before the save question. Moves of the pointer, the
// wheel, timers, deferred deletes and a window hidden reach no command that changes the list, but through the keyboard
// leaving a widget.
bool InputUtente(const QEvent& evento) {
    switch (evento.type()) {
    case QEvent::MetaCall:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
    case QEvent::Close:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

// A modal window closed: the keyboard goes back to the modal window still open, or else to the window the closed one
// was over, asked of the window system by the program itself. Left to the window manager, it goes where and when the
// window manager puts it on its own, which on a busy machine may be nowhere the user looks. Only while the program is
// the one the user works in: a window the program closes by itself (a download's progress, the splash) while the user
// types in another program leaves the keyboard there.
void RestituisciTastiera(const QWidget& chiusa) {
    if (!ProgrammaAttivo()) return;
    QWidget* prossima = QApplication::activeModalWidget();
    if (!prossima && chiusa.parentWidget()) prossima = chiusa.parentWidget()->window();
    if (prossima && prossima != &chiusa && prossima->isVisible() && !prossima->isMinimized())
        prossima->activateWindow();
}

// The user's input reaches the program's own thread only. Qt hands this object the events of its other threads too
// (the network's, which a download keeps busy under the progress window): one taken there for an action of the user
// would count the actions under way from two threads at once, and keep a place or redraw the views from the wrong
// one.
bool NelFiloDelProgramma(const QObject& applicazione) {
    return QThread::currentThread() == applicazione.thread();
}

} // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    if (evento && evento->type() == QEvent::Show && !evento->spontaneous()) return Mostra(destinatario, evento);
    if (evento && evento->type() == QEvent::Hide && !evento->spontaneous()) return Nascosta(destinatario, evento);
    if (evento && evento->type() == QEvent::InputMethod && tastiAnticipati_.Composto(*evento)) return true;
    if (!evento || !InputUtente(*evento) || !NelFiloDelProgramma(*this))
        return QApplication::notify(destinatario, evento);
    if (AltCheScriverebbe(*destinatario, *evento)) return true;
    const AzioneUtente azione;
    if (MnemonicoSubito(*destinatario, *evento)) return true;
    return QApplication::notify(destinatario, evento);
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
    if (finestra && finestra->isWindow() && finestra->isModal()) RestituisciTastiera(*finestra);
    return esito;
}

bool Applicazione::InUso() {
    return qobject_cast<Applicazione*>(QCoreApplication::instance()) != nullptr;
}
