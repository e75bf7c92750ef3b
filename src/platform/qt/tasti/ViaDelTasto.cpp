#include "platform/qt/tasti/ViaDelTasto.h"

#include <QApplication>
#include <QEvent>
#include <QThread>

#include "model/Undo.h"
#include "platform/qt/tasti/AltNonScrive.h"
#include "platform/qt/tasti/AttesaSenzaComandi.h"
#include "platform/qt/tasti/MnemonicoSubito.h"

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
    case QEvent::Close:
    case QEvent::FocusOut:
        return true;
    default:
        return InputCheAgisce(evento);
    }
}

// The user's input reaches the program's own thread only. Qt hands this object the events of its other threads too
// (the network's, which a download keeps busy under the progress window): one taken there for an action of the user
// would count the actions under way from two threads at once, and keep a place or redraw the views from the wrong
// one.
bool NelFiloDelProgramma(const QObject& applicazione) {
    return QThread::currentThread() == applicazione.thread();
}

} // namespace

bool ViaDelTasto::Notifica(QApplication& applicazione, QObject& destinatario, QEvent& evento) {
    if (!NelFiloDelProgramma(applicazione)) return applicazione.QApplication::notify(&destinatario, &evento);
    if (FermatoDallAttesa(destinatario, evento)) return true;
    if (evento.type() == QEvent::InputMethod && tastiAnticipati_.Composto(destinatario, evento)) return true;
    if (!InputUtente(evento)) return applicazione.QApplication::notify(&destinatario, &evento);
    if (AltCheScriverebbe(destinatario, evento)) return true;
    const AzioneUtente azione;
    if (incollaNeiCampi_.Notifica(destinatario, evento)) return true;
    if (MnemonicoSubito(destinatario, evento)) return true;
    return applicazione.QApplication::notify(&destinatario, &evento);
}
