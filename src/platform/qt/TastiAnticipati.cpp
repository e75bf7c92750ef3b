#include "platform/qt/TastiAnticipati.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QWindow>

// Qt gives no public place between the window system's key and its drop for a blocked window: the window system's
// events are taken here, before Qt hands them out.
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <deque>
#include <map>
#include <utility>
#include <xcb/xcb.h>

#include "platform/qt/QtDellaCompilazione.h"

namespace {

using EventoSistema = QWindowSystemInterfacePrivate::WindowSystemEvent;
using EventoTasto = QWindowSystemInterfacePrivate::KeyEvent;

// Whether Qt gives a key sent to the window to the window's widgets: the window is shown and no modal window blocks
// it.
bool Ricevente(QWindow* finestra) {
    return finestra && finestra->isVisible() && !QWindowPrivate::get(finestra)->blockedByModalWindow;
}

// The window that has the keyboard once a window has opened or closed: the program's active window, shown and taking
// keys. None while a modal window is shown and not yet active, or the window that had the keyboard has just gone.
QWindow* ConLaTastiera() {
    QWindow* attiva = QGuiApplication::focusWindow();
    return Ricevente(attiva) ? attiva : nullptr;
}

// A key as its press and its release share it: the keyboard's own code, where the window system tells it.
using Tasto = std::pair<quint32, int>;

Tasto Identita(const EventoTasto& evento) {
    return {evento.nativeScanCode, evento.nativeScanCode ? 0 : evento.key};
}

// Whether the X window is one of the program's windows still there.
bool FinestraNostra(xcb_window_t id) {
    for (QWindow* finestra : QGuiApplication::allWindows())
        if (finestra->handle() && static_cast<xcb_window_t>(finestra->winId()) == id) return true;
    return false;
}

// A window of the program's still there, for a key sent to one that is gone: the active one, or else one shown.
xcb_window_t FinestraRimasta() {
    if (QWindow* attiva = QGuiApplication::focusWindow(); attiva && attiva->handle())
        return static_cast<xcb_window_t>(attiva->winId());
    for (QWindow* finestra : QGuiApplication::topLevelWindows())
        if (finestra->handle() && finestra->isVisible()) return static_cast<xcb_window_t>(finestra->winId());
    return XCB_WINDOW_NONE;
}

// On X11 a key reaches the program addressed to the window that had the keyboard when it was typed: a dialog still on
// the screen while the program was busy closing it. Read once the dialog is gone, Qt's X11 side drops it before any
// other part of Qt sees it; readdressed to a window still there, it goes on where every key typed ahead goes.
class Riindirizzo final : public QAbstractNativeEventFilter {
public:
    Riindirizzo() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~Riindirizzo() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Riindirizzo(const Riindirizzo&) = delete;
    Riindirizzo& operator=(const Riindirizzo&) = delete;

    bool nativeEventFilter(const QByteArray& tipo, void* messaggio, qintptr*) override {
        if (tipo != "xcb_generic_event_t") return false;
        auto* evento = static_cast<xcb_generic_event_t*>(messaggio);
        const auto genere = evento->response_type & ~0x80;
        if (genere != XCB_KEY_PRESS && genere != XCB_KEY_RELEASE) return false;
        auto* tasto = reinterpret_cast<xcb_key_press_event_t*>(evento);
        if (FinestraNostra(tasto->event)) return false;
        if (const xcb_window_t rimasta = FinestraRimasta()) tasto->event = rimasta;
        return false;
    }
};

} // namespace

class TastiAnticipati::Smistatore final : public QWindowSystemEventHandler {
public:
    Smistatore() { QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this); }
    ~Smistatore() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }
    Smistatore(const Smistatore&) = delete;
    Smistatore& operator=(const Smistatore&) = delete;

    bool sendEvent(EventoSistema* evento) override;

private:
    enum class Destino { Consegna, Tieni, Scarta };
    Destino Decidi(EventoTasto& evento);
    Destino DecidiRilascio(EventoTasto& evento, QWindow* finestra);
    void Rimetti();

    Riindirizzo riindirizzo_;
    QObject contesto_; // the calls it leaves for the event loop go with it
    bool rimessa_ = false;
    std::deque<std::unique_ptr<EventoTasto>> tenuti_;
    // Where each key's last press went, for its release to follow it there.
    struct Pressione {
        bool tenuta = false;     // the press waits among the keys held
        QPointer<QWindow> verso; // where it went; null once that window is gone
    };
    std::map<Tasto, Pressione> premuti_;
};

bool TastiAnticipati::Smistatore::sendEvent(EventoSistema* evento) {
    if (evento->type == QWindowSystemInterfacePrivate::Key) {
        auto& tasto = static_cast<EventoTasto&>(*evento);
        switch (Decidi(tasto)) {
        case Destino::Tieni:
            tenuti_.push_back(std::make_unique<EventoTasto>(tasto));
            return true;
        case Destino::Scarta:
            return true;
        case Destino::Consegna:
            break;
        }
    }
    const bool esito = QWindowSystemEventHandler::sendEvent(evento);
    // Whatever the window system tells may end the change: the dialog made active, the window under it again. The
    // keys go on from the event loop once the step that ended it is over: after a closed dialog's command is done.
    if (!tenuti_.empty() && ConLaTastiera() && !rimessa_) {
        rimessa_ = true;
        QMetaObject::invokeMethod(
            &contesto_, [this] { Rimetti(); }, Qt::QueuedConnection);
    }
    return esito;
}

// A press goes on when its window takes it and no key typed before it waits; otherwise it waits for the change's end.
TastiAnticipati::Smistatore::Destino TastiAnticipati::Smistatore::Decidi(EventoTasto& evento) {
    if (evento.keyType != QEvent::KeyPress && evento.keyType != QEvent::KeyRelease) return Destino::Consegna;
    QWindow* finestra = evento.nullWindow() ? QGuiApplication::focusWindow() : evento.window.data();
    if (evento.keyType == QEvent::KeyRelease) return DecidiRilascio(evento, finestra);
    const bool subito = Ricevente(finestra) && tenuti_.empty();
    premuti_[Identita(evento)] = subito ? Pressione{false, finestra} : Pressione{true, nullptr};
    return subito ? Destino::Consegna : Destino::Tieni;
}

// A release goes where its press went, and waits while its press waits: a widget never sees the release of a key
// pressed elsewhere. One whose press went to a window that no longer takes keys goes nowhere, as Qt would have it:
// a dialog closed by the press and destroyed before the key is let go among them.
TastiAnticipati::Smistatore::Destino TastiAnticipati::Smistatore::DecidiRilascio(EventoTasto& evento,
                                                                                 QWindow* finestra) {
    const auto premuto = premuti_.find(Identita(evento));
    if (premuto == premuti_.end()) return Ricevente(finestra) ? Destino::Consegna : Destino::Scarta;
    if (premuto->second.tenuta) return Destino::Tieni;
    QWindow* dove = premuto->second.verso.data();
    premuti_.erase(premuto);
    if (!Ricevente(dove)) return Destino::Scarta;
    evento.window = dove;
    evento.flags &= ~EventoSistema::NullWindow;
    return Destino::Consegna;
}

// Once a window has the keyboard, the keys held go back to the head of the window system's queue, in the order typed
// and addressed to that window, ahead of all it sent since: the event loop hands them out as it would have. When a
// window opened since and has not the keyboard yet, they wait for it.
void TastiAnticipati::Smistatore::Rimetti() {
    rimessa_ = false;
    QWindow* destinazione = ConLaTastiera();
    if (!destinazione) return;
    for (auto tenuto = tenuti_.rbegin(); tenuto != tenuti_.rend(); ++tenuto) {
        (*tenuto)->window = destinazione;
        (*tenuto)->flags &= ~EventoSistema::NullWindow;
        QWindowSystemInterfacePrivate::windowSystemEventQueue.prepend(tenuto->release());
    }
    tenuti_.clear();
    if (QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance(qGuiApp->thread())) coda->wakeUp();
}

TastiAnticipati::TastiAnticipati() {
    if (!GiraSulQtDellaCompilazione()) return;
    smistatore_ = std::make_unique<Smistatore>();
    // Qt never calls a handler installed after another: the keys then go as that other sends them.
    if (!GestoreInUso(smistatore_.get())) smistatore_.reset();
}

TastiAnticipati::~TastiAnticipati() = default;
