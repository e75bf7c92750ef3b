#include "platform/qt/tasti/FinestraInArrivo.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/qt/tasti/ProgrammaAttivo.h"

namespace {

// The window the program last asked the keyboard back for, until a window of the program takes the keyboard.
QPointer<QWidget>& Chiesta() {
    static QPointer<QWidget> chiesta;
    return chiesta;
}

// The request is answered once any window of the program has the keyboard: the one asked for, or another the window
// manager chose, which the asked one then no longer waits for.
void SeguiRisposta() {
    static QPointer<QGuiApplication> seguita;
    if (seguita == qGuiApp) return;
    seguita = qGuiApp;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* finestra) {
        if (finestra) Chiesta() = nullptr;
    });
}

bool InArrivo(const QWidget* finestra) {
    return finestra && finestra->isVisible() && !finestra->isMinimized() && !finestra->isActiveWindow();
}

} // namespace

void TastieraChiesta(QWidget& finestra) {
    SeguiRisposta();
    Chiesta() = &finestra;
}

QWindow* FinestraInArrivo() {
    if (!ProgrammaAttivo()) return nullptr;
    if (QWidget* modale = QApplication::activeModalWidget()) return InArrivo(modale) ? modale->windowHandle() : nullptr;
    QWidget* chiesta = Chiesta();
    return InArrivo(chiesta) ? chiesta->windowHandle() : nullptr;
}
