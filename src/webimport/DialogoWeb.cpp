/*
 * Registers a callback that runs the dialog modally and returns its file's path, empty on cancel.
 */
#include "webimport/DialogoWeb.h"

#include <QPointer>
#include <QWidget>

#include "exchange/DialogoImportaWeb.h"
#include "webimport/FrmImportaKOSWeb.h"

void InstallaDialogoImportaWeb(QWidget* finestra) {
    QPointer<QWidget> padre = finestra;
    ImpostaDialogoImportaWeb([padre](std::int16_t& tipo) {
        FrmImportaKOSWeb dialogo(padre.data());
        const bool accettato = dialogo.exec() == QDialog::Accepted;
        tipo = dialogo.TipoFileImportWeb();
        // Taking the path stops the dialog's destructor from deleting the file.
        return accettato ? dialogo.PrendiFileImportWeb() : std::string();
    });
}
