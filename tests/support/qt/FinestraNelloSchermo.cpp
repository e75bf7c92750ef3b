/*
 * Checks that a shown window can be used on its screen, and words the first thing found wrong.
 * EntraNelloSchermo goes from the outside in: the frame against the screen's available room, the
 * size against the layout's minimum, then the visible buttons one by one. Places are compared in
 * global coordinates, so that widgets with different parents can be set against each other. The
 * check scrolls areas to reach their buttons and leaves them scrolled.
 */
#include "support/qt/FinestraNelloSchermo.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <sstream>
#include <string>

namespace {

std::string Descrivi(const QRect& r) {
    std::ostringstream s;
    s << r.width() << "x" << r.height() << " at (" << r.x() << ", " << r.y() << ")";
    return s.str();
}

std::string Nome(const QWidget& w) {
    const QString testo =
        qobject_cast<const QAbstractButton*>(&w) ? static_cast<const QAbstractButton&>(w).text() : QString();
    return std::string(w.metaObject()->className()) + " " + w.objectName().toStdString() +
           (testo.isEmpty() ? std::string() : " \"" + testo.toStdString() + "\"");
}

QRect SulloSchermo(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// Every scrolling area the button lies in shows it.
void PortaInVista(QAbstractButton& pulsante) {
    // From the inside out, so that an outer area scrolls to where the inner one has already put
    // the button.
    for (QWidget* w = pulsante.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(&pulsante, 0, 0);
}

// The part of the window, or the window itself, that the button does not lie whole in; nullptr when none.
const QWidget* ParteCheTaglia(const QAbstractButton& pulsante) {
    const QRect r = SulloSchermo(pulsante);
    // The window itself is the last one compared. The nearest part that cuts the button is
    // returned, such as the viewport of a scrolling area too small for it.
    for (const QWidget* w = pulsante.parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (!SulloSchermo(*w).contains(r)) return w;
    return nullptr;
}

} // namespace

::testing::AssertionResult EntraNelloSchermo(QWidget& finestra) {
    const QRect spazio = finestra.screen()->availableGeometry();
    const QRect cornice = finestra.frameGeometry();
    if (!spazio.contains(cornice))
        return ::testing::AssertionFailure() << "the frame of " << Nome(finestra) << ", " << Descrivi(cornice)
                                             << ", is not within the screen's room " << Descrivi(spazio);
    // A window smaller than its layout's minimum squeezes its parts under the size they need.
    if (const QLayout* parti = finestra.layout()) {
        const QSize minima = parti->totalMinimumSize();
        if (minima.width() > finestra.width() || minima.height() > finestra.height())
            return ::testing::AssertionFailure()
                   << Nome(finestra) << ", " << finestra.width() << "x" << finestra.height()
                   << ", is smaller than its parts need, " << minima.width() << "x" << minima.height();
    }
    for (QAbstractButton* pulsante : finestra.findChildren<QAbstractButton*>()) {
        // findChildren also reaches the buttons of dialogs that are children of this window, which
        // have a window of their own; hidden buttons, as on a tab not in front, are left out too.
        if (!pulsante->isVisible() || pulsante->window() != &finestra) continue;
        PortaInVista(*pulsante);
        // Read only after the scrolling, which may move the button.
        const QRect r = SulloSchermo(*pulsante);
        if (const QWidget* parte = ParteCheTaglia(*pulsante))
            return ::testing::AssertionFailure()
                   << "the button " << Nome(*pulsante) << ", " << Descrivi(r) << ", is not shown whole within "
                   << Nome(*parte) << ", " << Descrivi(SulloSchermo(*parte));
        if (!spazio.contains(r))
            return ::testing::AssertionFailure() << "the button " << Nome(*pulsante) << ", " << Descrivi(r)
                                                 << ", is not within the screen's room " << Descrivi(spazio);
    }
    return ::testing::AssertionSuccess();
}
