#include "platform/qt/tasti/CampoLasciato.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleHints>
#include <QWidget>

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

// The first widget of the window Tab goes to after da, as Qt's focus chain goes (after the window itself: its first
// widget); nullptr when it goes to none.
QWidget* CampoDopo(QWidget& finestra, QWidget& da) {
    for (QWidget* w = da.nextInFocusChain(); w && w != &da; w = w->nextInFocusChain())
        if (w != &finestra && PrendeTasti(w, finestra) && TabCiVa(*w)) return w;
    return nullptr;
}

// Whether Qt moved the window's focus there by itself, off the user's widget as it disabled it: to the widget after it.
// (Qt leaves the focus on a widget it hides.) Elsewhere the program put it.
bool SpostatoDaQt(QWidget& finestra, QWidget* utente, QWidget* fuoco) {
    return utente && !utente->isEnabled() && fuoco == CampoDopo(finestra, *utente);
}

} // namespace

// The keyboard leaves a window when the focus goes to another window's widget, or to none (another program has it).
CampoLasciato::CampoLasciato() {
    QObject::connect(qApp, &QApplication::focusChanged, &contesto_, [this](QWidget* prima, QWidget* ora) {
        if (!prima || (ora && ora->window() == prima->window())) return;
        QWidget* finestra = prima->window();
        std::erase_if(lasciati_, [finestra](const auto& l) { return !l.first || l.first == finestra; });
        lasciati_.emplace_back(finestra, prima);
    });
}

void CampoLasciato::RidaiFuoco(QWidget& finestra) const {
    QWidget* fuoco = finestra.focusWidget();
    const auto lasciata =
        std::find_if(lasciati_.begin(), lasciati_.end(), [&finestra](const auto& l) { return l.first == &finestra; });
    QWidget* utente = lasciata != lasciati_.end() ? lasciata->second.data() : fuoco;
    if (const auto* menu = qobject_cast<QMenuBar*>(utente)) utente = menu_.PresaDa(*menu);
    const bool menuLasciato = qobject_cast<QMenuBar*>(fuoco) != nullptr;
    if (PrendeTasti(utente, finestra)) {
        // The focus the program moved to another widget while the window was away stays there.
        if (fuoco != utente && !menuLasciato && PrendeTasti(fuoco, finestra)) return;
        utente->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
    if (!menuLasciato && PrendeTasti(fuoco, finestra) && !SpostatoDaQt(finestra, utente, fuoco)) return;
    if (QWidget* primo = CampoDopo(finestra, finestra))
        primo->setFocus(Qt::ActiveWindowFocusReason);
    else if (fuoco)
        fuoco->clearFocus();
}
