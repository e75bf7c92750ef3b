#include "platform/qt/AttesaSenzaComandi.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// The waits under way, the last the innermost.
std::vector<const AttesaSenzaComandi*>& Attese() {
    static std::vector<const AttesaSenzaComandi*> attese;
    return attese;
}

std::function<void()>& ChiamataAllaFine() {
    static std::function<void()> chiamata;
    return chiamata;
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

} // namespace

bool InputCheAgisce(const QEvent& evento) {
    switch (evento.type()) {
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
    case QEvent::Close:
        return evento.spontaneous();
    default:
        return false;
    }
}

AttesaSenzaComandi::AttesaSenzaComandi() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) giaMostrate_.emplace_back(w);
    Attese().push_back(this);
}

AttesaSenzaComandi::~AttesaSenzaComandi() {
    std::erase(Attese(), this);
    if (ChiamataAllaFine()) ChiamataAllaFine()();
}

bool AttesaSenzaComandi::GiaMostrata(const QWidget& finestra) const {
    return std::any_of(giaMostrate_.begin(), giaMostrate_.end(),
                       [&](const QPointer<QWidget>& w) { return w.data() == &finestra; });
}

void AttesaSenzaComandi::AllaFine(std::function<void()> chiamata) {
    ChiamataAllaFine() = std::move(chiamata);
}

bool InAttesa() {
    return !Attese().empty();
}

bool InputAmmesso(const QWindow* finestra) {
    return Ammessa(WidgetDellaFinestra(finestra));
}

bool FermatoDallAttesa(QObject& destinatario, QEvent& evento) {
    if (Attese().empty() || !InputCheAgisce(evento) || Ammessa(FinestraDi(destinatario))) return false;
    // A close or a shortcut's check answered: the window stays, and the widget keeps the key, which goes nowhere.
    evento.setAccepted(evento.type() == QEvent::ShortcutOverride);
    if (evento.type() == QEvent::Close) evento.ignore();
    return true;
}
