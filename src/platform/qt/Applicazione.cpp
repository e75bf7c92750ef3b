#include "platform/qt/Applicazione.h"

#include <QEvent>

#include "model/Undo.h"

namespace {

// The events by which the user acts, and the calls that an input leaves queued for the event loop (a name typed in a
// row and confirmed with Return is taken that way). Moves of the pointer, the wheel and focus changes move no place
// of a view.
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
        return true;
    default:
        return false;
    }
}

} // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv) {}

bool Applicazione::notify(QObject* destinatario, QEvent* evento) {
    if (!evento || !InputUtente(*evento)) return QApplication::notify(destinatario, evento);
    const AzioneUtente azione;
    return QApplication::notify(destinatario, evento);
}

bool Applicazione::InUso() {
    return qobject_cast<Applicazione*>(QCoreApplication::instance()) != nullptr;
}
