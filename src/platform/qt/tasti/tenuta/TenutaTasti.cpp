// The hold of keys typed ahead (TastiAnticipati.h), on the Qt versions it was tried on.
#include "platform/qt/tasti/TastiAnticipati.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Qt gives no public place between the window system's key and its drop for a blocked window: the window system's
// events are taken here, before Qt hands them out.
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

#include "platform/programma/Orologio.h"
#include "platform/qt/tasti/FinestraInArrivo.h"
#include "platform/qt/tasti/TastiDiPrima.h"
#include "platform/qt/tasti/tenuta/OrarioDelServer.h"
#include "platform/qt/tasti/tenuta/OrologioServerX11.h"
#include "platform/qt/tasti/tenuta/QtDellaCompilazione.h"
#include "platform/qt/x11/ServerX11.h"

namespace {

// How long held keys wait, from the moment the first was typed, for the window that has the keyboard once the change
// is done. A dialog opens or closes and takes the keyboard within a few hundred milliseconds even on a busy machine; a
// key still held after this, with no window coming, was typed for a window that did not come, and acting on it later
// would surprise the user, who has typed on or stopped.
constexpr std::chrono::milliseconds LimiteTenuta{2000};

// How long, from the moment the first was typed, held keys wait at most for the window they were typed for while it
// is on its way to the keyboard (FinestraInArrivo.h): a window manager on a very busy machine takes seconds to give a
// window the keyboard, one that never gives it leaves the keys dropped, not kept for whenever it might. No key acts
// later than this after it was typed, wherever it waited before the program read it (OrarioDelServer.h).
constexpr std::chrono::milliseconds LimiteArrivo{10000};

// How often the bound looks again while a window is on its way: nothing else may tell when it stops being on its way
// without coming (a dialog closed before it took the keyboard).
constexpr std::chrono::milliseconds RiguardaArrivo{100};

using EventoSistema = QWindowSystemInterfacePrivate::WindowSystemEvent;
using EventoTasto = QWindowSystemInterfacePrivate::KeyEvent;

// Whether Qt gives a key sent to the window to the window's widgets: the window is shown and no modal window blocks
// it. What a wait of the program keeps from its windows it drops where the application hands events out, as it drops
// a click (AttesaSenzaComandi.h): the hold neither keeps nor drops a key for it.
bool Ricevente(QWindow* finestra) {
    return finestra && finestra->isVisible() && !QWindowPrivate::get(finestra)->blockedByModalWindow;
}

// The window that has the keyboard once a window has opened or closed: the program's active window, shown and taking
// keys. None while a modal window is shown and not yet active, or the window that had the keyboard has just gone.
QWindow* ConLaTastiera() {
    QWindow* attiva = QGuiApplication::focusWindow();
    return Ricevente(attiva) ? attiva : nullptr;
}

// Whether a key held goes on to the window that has the keyboard now. A key typed to that window does; another only
// when the window takes keys typed before it showed (TastiDiPrima.h).
bool VaA(const QWindowSystemInterfacePrivate::KeyEvent& tasto, const QWindow& destinazione) {
    if (!tasto.nullWindow() && tasto.window.data() == &destinazione) return true;
    return PrendeTastiDiPrima(destinazione);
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
    bool Composto(QObject& destinatario, QEvent& evento);

private:
    enum class Destino { Consegna, Tieni, Scarta };
    Istante Battuto(const EventoTasto& evento);
    Destino Decidi(EventoTasto& evento);
    Destino DecidiRilascio(EventoTasto& evento, QWindow* finestra);
    void Tieni(const EventoTasto& evento);
    void NotaArrivo();
    bool ArrivoAtteso() const;
    void Riprova();
    void Rimetti();
    void Scaduti();
    void Abbandona();
    void Dimentica(const EventoTasto& evento);

    // Follows the program's hold on the keyboard for as long as the object lasts.
    class Iscrizione {
    public:
        explicit Iscrizione(Smistatore* smistatore);
    };

    Riindirizzo riindirizzo_;
    QObject contesto_; // the calls it leaves for the event loop go with it
    // When each key was typed, where the window system tells it: the X server stamps keys as they are typed, where Qt
    // elsewhere stamps them as it takes them, which tells nothing the program does not know.
    const bool stampeDelServer_ = QGuiApplication::platformName() == QLatin1String("xcb");
    OrologioServerX11 orologioServer_{ServerX11::DelProgramma()};
    OrarioDelServer orario_{orologioServer_};
    bool rimessa_ = false;
    std::deque<std::unique_ptr<EventoTasto>> tenuti_;
    Istante primoTenuto_{}; // when the first key held was typed
    // The window the keys held were typed for: the one on its way to the keyboard as they were held, if any.
    bool perUnaFinestra_ = false;
    QPointer<QWindow> finestraAttesa_; // null once it is gone
    QTimer limite_;                    // wakes the program when the first key held has waited its time
    // Where each key's last press went, for its release to follow it there.
    struct Pressione {
        bool tenuta = false;     // the press waits among the keys held
        QPointer<QWindow> verso; // where it went; null once that window is gone, or the press was dropped
    };
    std::map<Tasto, Pressione> premuti_;
    Iscrizione iscrizione_{this};
};

// The keys held are dropped when the user goes to another program: typed for a window of this one, they would act
// once the user comes back, on whatever that window is then.
TastiAnticipati::Smistatore::Iscrizione::Iscrizione(Smistatore* smistatore) {
    smistatore->limite_.setSingleShot(true);
    smistatore->limite_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&smistatore->limite_, &QTimer::timeout, &smistatore->contesto_,
                     [smistatore] { smistatore->Scaduti(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &smistatore->contesto_,
                     [smistatore](Qt::ApplicationState stato) {
                         if (stato != Qt::ApplicationActive) smistatore->Abbandona();
                     });
}

bool TastiAnticipati::Smistatore::sendEvent(EventoSistema* evento) {
    Scaduti();
    if (evento->type == QWindowSystemInterfacePrivate::Key) {
        auto& tasto = static_cast<EventoTasto&>(*evento);
        switch (Decidi(tasto)) {
        case Destino::Tieni:
            // The window with the keyboard may already be there (a window manager slow to move the X keyboard to
            // the dialog it made active): nothing else may come from the window system to wake the keys held.
            Tieni(tasto);
            Riprova();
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
    Riprova();
    return esito;
}

void TastiAnticipati::Smistatore::Riprova() {
    if (!tenuti_.empty() && ConLaTastiera() && !rimessa_) {
        rimessa_ = true;
        QMetaObject::invokeMethod(
            &contesto_, [this] { Rimetti(); }, Qt::QueuedConnection);
    }
}

// The moment the key was typed: as the window system stamped it, read against the X server's time (OrarioDelServer.h),
// or else as the program reads it now.
Istante TastiAnticipati::Smistatore::Battuto(const EventoTasto& evento) {
    if (!stampeDelServer_) return Ora();
    const auto battuto = orario_.Battuto(static_cast<std::uint32_t>(evento.timestamp));
    const Istante ora = Ora();
    return std::min(battuto.value_or(ora), ora);
}

// A press goes on when its window takes it and no key typed before it waits; otherwise it waits for the change's end.
// One read as long after it was typed as held keys wait at the very most goes nowhere, whichever window has the
// keyboard now: it waited outside the program (the X server keeps the keys while a window manager holds the keyboard)
// or in Qt's queues, for the window it was typed for or for one it was not, and would act when the user no longer
// expects it.
TastiAnticipati::Smistatore::Destino TastiAnticipati::Smistatore::Decidi(EventoTasto& evento) {
    if (evento.keyType != QEvent::KeyPress && evento.keyType != QEvent::KeyRelease) return Destino::Consegna;
    QWindow* finestra = evento.nullWindow() ? QGuiApplication::focusWindow() : evento.window.data();
    if (evento.keyType == QEvent::KeyRelease) return DecidiRilascio(evento, finestra);
    const Istante battuto = Battuto(evento);
    if (Ora() - battuto >= LimiteArrivo) {
        Dimentica(evento);
        return Destino::Scarta;
    }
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

// The keys' wait counts from the moment the first was typed: it may have waited in Qt's queues before the program
// read it (while the program was busy, or a window's show waited for the window manager's answer).
void TastiAnticipati::Smistatore::Tieni(const EventoTasto& evento) {
    const bool primo = tenuti_.empty();
    tenuti_.push_back(std::make_unique<EventoTasto>(evento));
    NotaArrivo();
    if (!primo) return;
    primoTenuto_ = Battuto(evento);
    Scaduti();
}

// Keys held while a window of the program is on its way to the keyboard were typed for that window: they go to it
// alone. Without one, they go to whichever window has the keyboard once the change is done.
void TastiAnticipati::Smistatore::NotaArrivo() {
    if (perUnaFinestra_) return;
    if (QWindow* arrivo = FinestraInArrivo()) {
        perUnaFinestra_ = true;
        finestraAttesa_ = arrivo;
    }
}

// Whether the window the keys were typed for is still on its way to the keyboard, or has just taken it (they go on
// to it from the event loop).
bool TastiAnticipati::Smistatore::ArrivoAtteso() const {
    if (!perUnaFinestra_ || !finestraAttesa_) return false;
    return FinestraInArrivo() == finestraAttesa_ || ConLaTastiera() == finestraAttesa_;
}

// Once a window has the keyboard, the keys held go back to the head of the window system's queue, in the order typed
// and addressed to that window, ahead of all it sent since: the event loop hands them out as it would have. When a
// window opened since and has not the keyboard yet, they wait for it. Some windows take only some of them (VaA).
void TastiAnticipati::Smistatore::Rimetti() {
    rimessa_ = false;
    Scaduti();
    QWindow* destinazione = ConLaTastiera();
    if (tenuti_.empty() || !destinazione) return;
    if (perUnaFinestra_ && destinazione != finestraAttesa_) return;
    for (auto tenuto = tenuti_.rbegin(); tenuto != tenuti_.rend(); ++tenuto) {
        if (!VaA(**tenuto, *destinazione)) {
            Dimentica(**tenuto);
            continue;
        }
        (*tenuto)->window = destinazione;
        (*tenuto)->flags &= ~EventoSistema::NullWindow;
        QWindowSystemInterfacePrivate::windowSystemEventQueue.prepend(tenuto->release());
    }
    tenuti_.clear();
    perUnaFinestra_ = false;
    limite_.stop();
    if (QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance(qGuiApp->thread())) coda->wakeUp();
}

// The keys held once the first has waited its time are dropped, unless the window they were typed for is on its way
// to take them, or has just taken the keyboard; and once the first has waited the longest time, whatever comes. Keys
// typed for a window that went without taking the keyboard are dropped at once: they would act in one the user did
// not type them to, and a key typed after them would wait behind them.
void TastiAnticipati::Smistatore::Scaduti() {
    if (tenuti_.empty()) return;
    if (perUnaFinestra_ && (!finestraAttesa_ || !finestraAttesa_->isVisible())) {
        Abbandona();
        return;
    }
    const auto passato = std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - primoTenuto_);
    if (passato < LimiteTenuta) {
        limite_.start(LimiteTenuta - passato);
        return;
    }
    if (passato < LimiteArrivo && ArrivoAtteso()) {
        limite_.start(std::min(RiguardaArrivo, LimiteArrivo - passato));
        return;
    }
    Abbandona();
}

void TastiAnticipati::Smistatore::Abbandona() {
    for (const auto& tenuto : tenuti_)
        Dimentica(*tenuto);
    tenuti_.clear();
    perUnaFinestra_ = false;
    limite_.stop();
}

// A key held and dropped: the release of a press dropped goes nowhere.
void TastiAnticipati::Smistatore::Dimentica(const EventoTasto& evento) {
    if (evento.keyType == QEvent::KeyPress) premuti_[Identita(evento)] = Pressione{false, nullptr};
}

// A character the input method composed comes as the key that completed it is read, ahead of the keys read before it
// and still on their way, and to the window that has the keyboard then, which may be one a dialog is about to block.
// It goes, as a key typing it, behind them: where they go, it goes, in the order typed. The composition the widget
// shows ends first, as the event would have ended it, so that only the key's text stays.
bool TastiAnticipati::Smistatore::Composto(QObject& destinatario, QEvent& evento) {
    if (evento.type() != QEvent::InputMethod) return false;
    const auto& metodo = static_cast<const QInputMethodEvent&>(evento);
    if (metodo.commitString().isEmpty() || !metodo.preeditString().isEmpty() || metodo.replacementLength() != 0)
        return false;
    QWindow* finestra = QGuiApplication::focusWindow();
    const bool inViaggio =
        QWindowSystemInterfacePrivate::windowSystemEventQueue.peekAtFirstOfType(QWindowSystemInterfacePrivate::Key);
    if (tenuti_.empty() && !inViaggio && Ricevente(finestra)) return false;
    QInputMethodEvent fine;
    QCoreApplication::sendEvent(&destinatario, &fine);
    // Typed now, as the X server would stamp it.
    const auto stampa = stampeDelServer_ ? orario_.Stampa(Ora()) : std::nullopt;
    using Interfaccia = QWindowSystemInterface;
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (stampa)
            Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, *stampa, tipo, Qt::Key_unknown,
                                                                           Qt::NoModifier, metodo.commitString());
        else
            Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, tipo, Qt::Key_unknown,
                                                                           Qt::NoModifier, metodo.commitString());
    }
    return true;
}

TastiAnticipati::TastiAnticipati() {
    if (!GiraSulQtDellaCompilazione()) return;
    smistatore_ = std::make_unique<Smistatore>();
    // Qt never calls a handler installed after another: the keys then go as that other sends them.
    if (!GestoreInUso(smistatore_.get())) smistatore_.reset();
}

TastiAnticipati::~TastiAnticipati() = default;

bool TastiAnticipati::Composto(QObject& destinatario, QEvent& evento) {
    return smistatore_ && smistatore_->Composto(destinatario, evento);
}
