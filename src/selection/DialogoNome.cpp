/*
 * Builds a dialog around one name field and decides what its Ok means, leaving the use of the name
 * to the derived class. The constructor fills in the texts and only then records the starting
 * state in campi_. BOk_Click relies on that order: an untouched rename is cancelled, a blank name
 * is refused, and the rest goes to Accetta, whose true result closes the dialog.
 */
#include "selection/DialogoNome.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Messaggi.h"
#include "selection/AiutiDialogo.h"

DialogoNome::DialogoNome(QWidget* padre, const char* nomeOggetto, int etichettaAzione, int etichettaElemento,
                         const std::string& nome)
    : QDialog(padre) {
    setObjectName(nomeOggetto);
    PrendiIconaPrincipale(this, padre);
    Label1 = new QLabel;
    TNome = new QLineEdit;
    TNome->setObjectName("TNome");
    TNome->setMaxLength(254); // the name's length byte always fits
    TNome->setMinimumWidth(300);
    BOk = new QPushButton;
    BOk->setObjectName("BOk");
    BAnnulla = new QPushButton;
    BAnnulla->setObjectName("BAnnulla");
    // The controls are created without a parent; adding them to this layout makes them children of
    // the dialog, which then deletes them.
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(TNome, 0, 1, 1, 3);
    griglia->addWidget(BOk, 1, 2);
    griglia->addWidget(BAnnulla, 1, 3);
    griglia->setColumnStretch(1, 1);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, &DialogoNome::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &DialogoNome::BAnnulla_Click);
    SelezionaAllIngresso(TNome);

    setWindowTitle(Etichetta(etichettaAzione) + ' ' + Etichetta(etichettaElemento));
    Label1->setText(Etichetta(94));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    TNome->setText(TestoQt(nome));
    // A new element is made by its Ok, whatever the name; an element renamed only when its name was changed.
    nuovo_ = Lista().ModoEditor == MODO_INSERISCI;
    // Must follow the setText on TNome, or the name put there by the constructor could pass for a
    // change by the user.
    campi_.Ricorda(*this);
}

void DialogoNome::BOk_Click() {
    // Tested before the blank check, so an untouched rename closes without a message even if the
    // name shown is blank.
    if (!nuovo_ && !campi_.Toccati(*this)) {
        reject();
        return;
    }
    const std::string nome = TestoCp(TNome->text());
    if (TogliBlank(nome).empty()) {
        AvvisaMessaggio(Cp1252AUtf8(TestiMsg[16]));
        TNome->setFocus();
        return;
    }
    // Blanks are removed only for the test above; Accetta receives the name with its spaces as
    // typed.
    if (Accetta(nome)) accept();
}

void DialogoNome::BAnnulla_Click() {
    reject();
}
