#include "platform/qt/TastiAnticipati.h"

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

#include <chrono>
#include <deque>
#include <map>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

#include "platform/Orologio.h"
#include "platform/qt/FinestraMessaggio.h"
#include "platform/qt/ProgrammaAttivo.h"
#include "platform/qt/QtDellaCompilazione.h"

namespace {

// How long held keys wait for the window they are for, from the first. A dialog opens or closes and takes the
// keyboard within a few hundred milliseconds even on a busy machine; a key still held after this was typed for a
// window that did not come, and acting on it later would surprise the user, who has typed on or stopped.
constexpr std::chrono::milliseconds LimiteTenuta{2000};

// The waits of the program under way, the last the innermost.
std::vector<const AttesaSenzaComandi*>& Attese() {
    static std::vector<const AttesaSenzaComandi*> attese;
    return attese;
}

// Whether the user's input may reach the window: during a wait, only the wait's own window.
bool Ammessa(const QWindow* finestra) {
    if (Attese().empty()) return true;
    const QWidget* propria = Attese().back()->Finestra();
    return propria && propria->windowHandle() == finestra;
}

using EventoSistema = QWindowSystemInterfacePrivate::WindowSystemEvent;
using EventoTasto = QWindowSystemInterfacePrivate::KeyEvent;

// Whether Qt gives a key sent to the window to the window's widgets: the window is shown and no modal window blocks
// it; and no wait of the program keeps the user's input from it.
bool Ricevente(QWindow* finestra) {
    return finestra && finestra->isVisible() && !QWindowPrivate::get(finestra)->blockedByModalWindow &&
           Ammessa(finestra);
}

// The window that has the keyboard once a window has opened or closed: the program's active window, shown and taking
// keys. None while a modal window is shown and not yet active, the window that had the keyboard has just gone, or a
// wait of the program's runs without its window shown and active.
QWindow* ConLaTastiera() {
    QWindow* attiva = QGuiApplication::focusWindow();
    return Ricevente(attiva) ? attiva : nullptr;
}

// Whether the window is a message box: a question the user has not read yet takes no key typed before it showed.
bool Domanda(const QWindow& finestra) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == &finestra) return qobject_cast<FinestraMessaggio*>(w) != nullptr;
    return false;
}

// Whether the event is a click of the mouse, a button pressed or let go.
bool Clic(const EventoSistema& evento) {
    if (evento.type != QWindowSystemInterfacePrivate::Mouse) return false;
    const auto tipo = static_cast<const QWindowSystemInterfacePrivate::MouseEvent&>(evento).buttonType;
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease ||
           tipo == QEvent::MouseButtonDblClick;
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
    bool Composto(QEvent& evento);
    // The keys held go on once a window has the keyboard: a wait has ended.
    void Riprova();

    // The one in use, for the waits of the program to reach.
    static Smistatore* InUso() { return inUso_; }

private:
    enum class Destino { Consegna, Tieni, Scarta };
    Destino Decidi(EventoTasto& evento);
    Destino DecidiRilascio(EventoTasto& evento, QWindow* finestra);
    void Tieni(const EventoTasto& evento);
    void Rimetti();
    void Scaduti();
    void Abbandona();
    void Dimentica(const EventoTasto& evento);

    // Makes the object the one in use for as long as it lasts, and follows the program's hold on the keyboard.
    class Iscrizione {
    public:
        explicit Iscrizione(Smistatore* smistatore);
        ~Iscrizione() { inUso_ = nullptr; }
        Iscrizione(const Iscrizione&) = delete;
        Iscrizione& operator=(const Iscrizione&) = delete;
    };

    static inline Smistatore* inUso_ = nullptr;
    Riindirizzo riindirizzo_;
    QObject contesto_; // the calls it leaves for the event loop go with it
    bool rimessa_ = false;
    std::deque<std::unique_ptr<EventoTasto>> tenuti_;
    Istante primoTenuto_{};
    QTimer limite_; // wakes the program when the first key held has waited its time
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
    inUso_ = smistatore;
    smistatore->limite_.setSingleShot(true);
    smistatore->limite_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&smistatore->limite_, &QTimer::timeout, &smistatore->contesto_,
                     [smistatore] { smistatore->Scaduti(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &smistatore->contesto_,
                     [smistatore](Qt::ApplicationState stato) {
                         // Between a window's going and the next one's coming the program has no active window
                         // for a moment, and Qt may call it inactive: the keys are then on their way, not left.
                         if (stato != Qt::ApplicationActive && !ProgrammaAttivo()) smistatore->Abbandona();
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
    // A click during a wait reaches no window but the wait's own.
    if (Clic(*evento) && !Ammessa(static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(evento)->window.data()))
        return true;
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

void TastiAnticipati::Smistatore::Tieni(const EventoTasto& evento) {
    if (tenuti_.empty()) {
        primoTenuto_ = Ora();
        limite_.start(LimiteTenuta);
    }
    tenuti_.push_back(std::make_unique<EventoTasto>(evento));
}

// Once a window has the keyboard, the keys held go back to the head of the window system's queue, in the order typed
// and addressed to that window, ahead of all it sent since: the event loop hands them out as it would have. When a
// window opened since and has not the keyboard yet, they wait for it. A message box takes only the keys typed to it.
void TastiAnticipati::Smistatore::Rimetti() {
    rimessa_ = false;
    Scaduti();
    QWindow* destinazione = ConLaTastiera();
    if (tenuti_.empty() || !destinazione) return;
    const bool soloISuoi = Domanda(*destinazione);
    for (auto tenuto = tenuti_.rbegin(); tenuto != tenuti_.rend(); ++tenuto) {
        if (soloISuoi && ((*tenuto)->nullWindow() || (*tenuto)->window.data() != destinazione)) {
            Dimentica(**tenuto);
            continue;
        }
        (*tenuto)->window = destinazione;
        (*tenuto)->flags &= ~EventoSistema::NullWindow;
        QWindowSystemInterfacePrivate::windowSystemEventQueue.prepend(tenuto->release());
    }
    tenuti_.clear();
    limite_.stop();
    if (QAbstractEventDispatcher* coda = QAbstractEventDispatcher::instance(qGuiApp->thread())) coda->wakeUp();
}

// The keys held once the first has waited its time are dropped.
void TastiAnticipati::Smistatore::Scaduti() {
    if (tenuti_.empty()) return;
    const auto passato = std::chrono::duration_cast<std::chrono::milliseconds>(Ora() - primoTenuto_);
    if (passato >= LimiteTenuta)
        Abbandona();
    else
        limite_.start(LimiteTenuta - passato);
}

void TastiAnticipati::Smistatore::Abbandona() {
    for (const auto& tenuto : tenuti_)
        Dimentica(*tenuto);
    tenuti_.clear();
    limite_.stop();
}

// A key held and dropped: the release of a press dropped goes nowhere.
void TastiAnticipati::Smistatore::Dimentica(const EventoTasto& evento) {
    if (evento.keyType == QEvent::KeyPress) premuti_[Identita(evento)] = Pressione{false, nullptr};
}

// A character the input method composed comes as the key that completed it is read, ahead of the keys read before it
// and still on their way, and to the window that has the keyboard then, which may be one a dialog is about to block.
// It goes, as a key typing it, behind them: where they go, it goes, in the order typed.
bool TastiAnticipati::Smistatore::Composto(QEvent& evento) {
    if (evento.type() != QEvent::InputMethod) return false;
    const auto& metodo = static_cast<const QInputMethodEvent&>(evento);
    if (metodo.commitString().isEmpty() || !metodo.preeditString().isEmpty() || metodo.replacementLength() != 0)
        return false;
    QWindow* finestra = QGuiApplication::focusWindow();
    const bool inViaggio = QWindowSystemInterfacePrivate::windowSystemEventsQueued() > 0;
    if (tenuti_.empty() && !inViaggio && Ricevente(finestra)) return false;
    using Interfaccia = QWindowSystemInterface;
    for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease})
        Interfaccia::handleKeyEvent<Interfaccia::AsynchronousDelivery>(finestra, tipo, Qt::Key_unknown, Qt::NoModifier,
                                                                       metodo.commitString());
    return true;
}

TastiAnticipati::TastiAnticipati() {
    if (!GiraSulQtDellaCompilazione()) return;
    smistatore_ = std::make_unique<Smistatore>();
    // Qt never calls a handler installed after another: the keys then go as that other sends them.
    if (!GestoreInUso(smistatore_.get())) smistatore_.reset();
}

TastiAnticipati::~TastiAnticipati() = default;

bool TastiAnticipati::Composto(QEvent& evento) {
    return smistatore_ && smistatore_->Composto(evento);
}

AttesaSenzaComandi::AttesaSenzaComandi() {
    Attese().push_back(this);
}

AttesaSenzaComandi::~AttesaSenzaComandi() {
    std::erase(Attese(), this);
    using Smistatore = TastiAnticipati::Smistatore;
    if (Smistatore* smistatore = Smistatore::InUso()) smistatore->Riprova();
}

void AttesaSenzaComandi::Finestra(const QWidget* finestra) {
    finestra_ = finestra;
}

const QWidget* AttesaSenzaComandi::Finestra() const {
    return finestra_.data();
}
