// The small dialog that asks for one name: a label, the name field and Ok and Annulla. A name of blanks only is
// refused with a message; any other name goes to the window that derives from it, which decides what becomes of
// it and whether the dialog closes. An Ok that renames to the name shown is an Annulla: nothing is renamed.
#pragma once

#include <QDialog>

#include <string>

#include "platform/qt/finestre/CampiToccati.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DialogoNome : public QDialog {
    Q_OBJECT
public:
    void BOk_Click();
    void BAnnulla_Click();

    QLabel* Label1;
    QLineEdit* TNome;
    QPushButton* BOk;
    QPushButton* BAnnulla;

protected:
    // Makes the controls with their texts; the title is the label of the action followed by that of the element.
    DialogoNome(QWidget* padre, const char* nomeOggetto, int etichettaAzione, int etichettaElemento,
                const std::string& nome);

    // Takes a name that is not blank; false keeps the dialog open.
    virtual bool Accetta(const std::string& nome) = 0;

private:
    CampiToccati campi_;
    bool nuovo_;
};
