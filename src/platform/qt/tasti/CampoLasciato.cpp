#include "platform/qt/tasti/CampoLasciato.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// Whether the widget of the window can take the keyboard now.
bool PrendeTasti(const QWidget* campo, const QWidget& finestra) {
    return campo && campo->window() == &finestra && campo->isVisible() && campo->isEnabled();
}

// Whether Tab goes to the widget, as Qt's focus chain goes: to every widget that takes the keyboard by Tab, or only to
// those that take it by a click too where the style lets Tab reach text fields and lists alone.
bool TabCiVa(const QWidget& campo) {
    const Qt::FocusPolicy tab =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
    return (campo.focusPolicy() & tab) == tab && !campo.focusProxy();
}

// The window's first widget Tab goes to, as Qt's focus chain goes from the window itself; nullptr when it goes to none.
QWidget* PrimoCampo(QWidget& finestra) {
    for (QWidget* w = finestra.nextInFocusChain(); w && w != &finestra; w = w->nextInFocusChain())
        if (PrendeTasti(w, finestra) && TabCiVa(*w)) return w;
    return nullptr;
}

} // namespace

CampoLasciato::Lasciata::Lasciata(QWidget& finestra, QWidget& campo)
    : finestra(&finestra), campo(&campo), fuoco(finestra.focusWidget()) {}

// Qt moves the focus off a widget as it disables it, from within the disabling: the focus cannot stay on a disabled
// widget, so a move from one is Qt's, and so is the move after it while the focus is still where Qt put it (that
// widget disabled too). Any other move the program made. (A widget hidden in a window away from the keyboard keeps
// its focus.)
void CampoLasciato::Lasciata::FuocoMosso(QWidget* nuovo) {
    const bool daQt = fuoco && !fuoco->isEnabled() && (fuoco == campo || fuoco == spostatoDaQt);
    spostatoDaQt = daQt ? nuovo : nullptr;
    fuoco = nuovo;
}

// The keyboard leaves a window when the focus goes to another window's widget, or to none (another program has it).
CampoLasciato::CampoLasciato() {
    QObject::connect(qApp, &QApplication::focusChanged, &contesto_, [this](QWidget* prima, QWidget* ora) {
        if (!prima || (ora && ora->window() == prima->window())) return;
        Lascia(*prima->window(), *prima);
    });
}

// The window's QWindow tells every move of the window's focus, also while another window has the keyboard; the
// application tells only those of the window that has it.
void CampoLasciato::Lascia(QWidget& finestra, QWidget& campo) {
    std::erase_if(lasciati_, [&finestra](const Lasciata& l) { return !l.finestra || l.finestra == &finestra; });
    Lasciata& lasciata = lasciati_.emplace_back(finestra, campo);
    if (QWindow* finestraQt = finestra.windowHandle())
        QObject::connect(finestraQt, &QWindow::focusObjectChanged, &lasciata.segue,
                         [&lasciata](QObject* nuovo) { lasciata.FuocoMosso(qobject_cast<QWidget*>(nuovo)); });
}

const CampoLasciato::Lasciata* CampoLasciato::Di(const QWidget& finestra) const {
    const auto l = std::find_if(lasciati_.begin(), lasciati_.end(),
                                [&finestra](const Lasciata& l) { return l.finestra == &finestra; });
    return l != lasciati_.end() ? &*l : nullptr;
}

void CampoLasciato::RidaiFuoco(QWidget& finestra) const {
    QWidget* fuoco = finestra.focusWidget();
    const Lasciata* lasciata = Di(finestra);
    QWidget* utente = lasciata ? lasciata->campo.data() : fuoco;
    if (const auto* menu = qobject_cast<QMenuBar*>(utente)) utente = menu_.PresaDa(*menu);
    // The focus the program moved to another widget while the window was away stays there.
    const bool dalProgramma = fuoco != utente && PrendeTasti(fuoco, finestra) && !qobject_cast<QMenuBar*>(fuoco) &&
                              !(lasciata && fuoco == lasciata->spostatoDaQt);
    if (dalProgramma) return;
    if (PrendeTasti(utente, finestra))
        utente->setFocus(Qt::ActiveWindowFocusReason);
    else if (QWidget* primo = PrimoCampo(finestra))
        primo->setFocus(Qt::ActiveWindowFocusReason);
    else if (fuoco)
        fuoco->clearFocus();
}
