#include "platform/qt/Applicazione.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "model/Undo.h"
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

} // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    if (evento && evento->type() == QEvent::Show && !evento->spontaneous()) return Mostra(destinatario, evento);
    if (evento && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize) &&
        destinatario->isWidgetType() && static_cast<QWidget*>(destinatario)->isWindow())
        return Incorniciata(destinatario, evento);
    if (!evento || !InputUtente(*evento)) return QApplication::notify(destinatario, evento);
    const AzioneUtente azione;
    return QApplication::notify(destinatario, evento);
}

// A window is brought within its screen once it has taken its size and place, its own show event included (a
// dialog is placed on its parent there), and before the window system shows it.
bool Applicazione::Mostra(QObject* destinatario, QEvent* evento) {
    QPointer<QWidget> finestra = destinatario->isWidgetType() ? static_cast<QWidget*>(destinatario) : nullptr;
    const bool esito = QApplication::notify(destinatario, evento);
    if (finestra && finestra->isWindow()) PortaNelloSchermo(*finestra);
    return esito;
}

// The window manager framing a window moves it (by the frame's top and left edges) and tells the frame: a window
// placed before that is placed again on its real frame.
bool Applicazione::Incorniciata(QObject* destinatario, QEvent* evento) {
    QPointer<QWidget> finestra = static_cast<QWidget*>(destinatario);
    const bool esito = QApplication::notify(destinatario, evento);
    if (finestra) PortaNellaCornice(*finestra);
    return esito;
}

bool Applicazione::InUso() {
    return qobject_cast<Applicazione*>(QCoreApplication::instance()) != nullptr;
}
