#include "platform/qt/tasti/AttesaSenzaComandi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <algorithm>

namespace {

// The waits under way, the last the innermost.
std::vector<AttesaSenzaComandi*>& Attese() {
    static std::vector<AttesaSenzaComandi*> attese;
    return attese;
}

// The keys whose press was delivered and whose release has not come yet.
std::set<AttesaSenzaComandi::Tasto>& TastiGiu() {
    static std::set<AttesaSenzaComandi::Tasto> giu;
    return giu;
}

// The release the rule itself hands a widget in place of the user's, which goes its way unstopped.
const QEvent*& Sostituto() {
    static const QEvent* sostituto = nullptr;
    return sostituto;
}

AttesaSenzaComandi::Tasto Identita(const QKeyEvent& evento) {
    return {evento.nativeScanCode(), evento.nativeScanCode() ? 0 : evento.key()};
}

// Follows the keys held down: a press delivered, a release come (an automatic repeat's release is none).
void NotaTasto(const QEvent& evento, bool consegnato) {
    if (evento.type() != QEvent::KeyPress && evento.type() != QEvent::KeyRelease) return;
    const auto& tasto = static_cast<const QKeyEvent&>(evento);
    if (evento.type() == QEvent::KeyPress && consegnato) TastiGiu().insert(Identita(tasto));
    if (evento.type() == QEvent::KeyRelease && !tasto.isAutoRepeat()) TastiGiu().erase(Identita(tasto));
}

// The program's window that a QWindow shows; none for a window of Qt's own without a widget.
QWidget* WidgetDellaFinestra(const QWindow* finestra) {
    if (!finestra) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == finestra) return w;
    return nullptr;
}

// The window the event is for: a widget's own, a window's, or the nearest widget's up an object's parents (a menu
// item's shortcut goes to the item, which belongs to its window).
QWidget* FinestraDi(QObject& destinatario) {
    if (destinatario.isWindowType()) return WidgetDellaFinestra(static_cast<QWindow*>(&destinatario));
    for (QObject* o = &destinatario; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
    return nullptr;
}

// During a wait, input for no window of the program's (an object outside every window) is taken for one the wait
// found shown: nothing shows where it would act.
bool Ammessa(const QWidget* finestra) {
    return Attese().empty() || (finestra && !Attese().back()->GiaMostrata(*finestra));
}

// A popup takes every click while it is open, wherever it lands; one the program's command left open would keep the
// wait's own window from the user.
void ChiudiTendine() {
    while (QWidget* tendina = QApplication::activePopupWidget()) {
        tendina->close();
        if (QApplication::activePopupWidget() != tendina) continue;
        tendina->hide();
        if (QApplication::activePopupWidget() == tendina) break;
    }
}

// The release that ends a press begun before the wait, given to the widget the window hands it to: a button held
// down goes up without a click, and a mouse release lands outside the widget, where it picks and clicks nothing.
// Whether the event is done with.
bool FinisciPressione(QObject& destinatario, QEvent& evento) {
    if (!destinatario.isWidgetType()) return false;
    auto& widget = static_cast<QWidget&>(destinatario);
    if (evento.type() == QEvent::KeyRelease) {
        if (auto* pulsante = qobject_cast<QAbstractButton*>(&widget); pulsante && pulsante->isDown())
            pulsante->setDown(false);
        return false;
    }
    const auto& rilascio = static_cast<const QMouseEvent&>(evento);
    const QPointF fuori(-1, -1);
    QMouseEvent sostituto(QEvent::MouseButtonRelease, fuori, widget.mapTo(widget.window(), fuori),
                          widget.mapToGlobal(fuori), rilascio.button(), rilascio.buttons(), rilascio.modifiers(),
                          rilascio.pointingDevice());
    Sostituto() = &sostituto;
    QCoreApplication::sendEvent(&widget, &sostituto);
    Sostituto() = nullptr;
    evento.setAccepted(sostituto.isAccepted());
    return true;
}

} // namespace

bool InputCheAgisce(const QEvent& evento) {
    switch (evento.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    case QEvent::Close:
        return evento.spontaneous();
    default:
        return false;
    }
}

AttesaSenzaComandi::AttesaSenzaComandi()
    : tastiPremuti_(TastiGiu()), pulsantiPremuti_(QGuiApplication::mouseButtons()) {
    ChiudiTendine();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) giaMostrate_.emplace_back(w);
    Attese().push_back(this);
}

AttesaSenzaComandi::~AttesaSenzaComandi() {
    std::erase(Attese(), this);
}

bool AttesaSenzaComandi::GiaMostrata(const QWidget& finestra) const {
    return std::any_of(giaMostrate_.begin(), giaMostrate_.end(),
                       [&](const QPointer<QWidget>& w) { return w.data() == &finestra; });
}

bool AttesaSenzaComandi::FinisceUnaPressione(const QEvent& evento) {
    switch (evento.type()) {
    case QEvent::KeyPress: {
        const auto& tasto = static_cast<const QKeyEvent&>(evento);
        if (!tasto.isAutoRepeat()) tastiPremuti_.erase(Identita(tasto));
        return false;
    }
    case QEvent::KeyRelease: {
        const auto& tasto = static_cast<const QKeyEvent&>(evento);
        return !tasto.isAutoRepeat() && tastiPremuti_.count(Identita(tasto)) > 0;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        pulsantiPremuti_ &= ~static_cast<const QMouseEvent&>(evento).button();
        return false;
    case QEvent::MouseButtonRelease:
        return pulsantiPremuti_.testFlag(static_cast<const QMouseEvent&>(evento).button());
    default:
        return false;
    }
}

bool PrendeInput(const QWidget& finestra) {
    return Ammessa(&finestra);
}

bool FermatoDallAttesa(QObject& destinatario, QEvent& evento) {
    if (&evento == Sostituto()) return false;
    if (Attese().empty() || !InputCheAgisce(evento) || Ammessa(FinestraDi(destinatario))) {
        NotaTasto(evento, true);
        return false;
    }
    if (Attese().back()->FinisceUnaPressione(evento)) {
        NotaTasto(evento, true);
        return FinisciPressione(destinatario, evento);
    }
    NotaTasto(evento, false);
    // A close or a shortcut's check answered: the window stays, and the widget keeps the key, which goes nowhere.
    evento.setAccepted(evento.type() == QEvent::ShortcutOverride);
    if (evento.type() == QEvent::Close) evento.ignore();
    return true;
}
