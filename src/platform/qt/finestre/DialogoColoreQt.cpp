/*
 * Runs Qt's colour dialog modally and turns its outcome into an optional colour.
 */
#include "platform/qt/finestre/DialogoColoreQt.h"

#include <QColorDialog>

std::optional<QColor> ScegliColore(QWidget* padre, const QString& titolo, const QColor& iniziale) {
    QColorDialog dialogo(iniziale, padre);
    dialogo.setWindowTitle(titolo);
    dialogo.setOption(QColorDialog::DontUseNativeDialog);
    // Picking the initial colour again still returns a colour, unlike cancelling.
    if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
    return dialogo.selectedColor();
}
