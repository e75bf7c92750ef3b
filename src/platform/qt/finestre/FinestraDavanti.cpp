#include "platform/qt/finestre/FinestraDavanti.h"

#include <QApplication>
#include <QWidget>

namespace {

bool Visibile(const QWidget* finestra) {
    return finestra && finestra->isVisible() && !finestra->isMinimized();
}

} // namespace

QWidget* FinestraDavanti() {
    if (QWidget* attiva = QApplication::activeWindow()) return attiva;
    // A question asked as soon as a dialog gave its answer (the import's, once its file is chosen) shows before the
    // window manager has made the window under the dialog active again: it belongs to that window all the same.
    if (QWidget* modale = QApplication::activeModalWidget(); Visibile(modale)) return modale;
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->windowType() == Qt::Window && Visibile(finestra)) return finestra;
    return nullptr;
}
