#include "selection/FrmModPreferito.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/AiutiTesto.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/CodePage1252.h"
#include "platform/Messaggi.h"
#include "selection/AiutiDialogo.h"
#include "selection/GruppiPreferiti.h"

FrmModPreferito::FrmModPreferito(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmModPreferito");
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
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Label1, 0, 0);
    griglia->addWidget(TNome, 0, 1, 1, 3);
    griglia->addWidget(BOk, 1, 2);
    griglia->addWidget(BAnnulla, 1, 3);
    griglia->setColumnStretch(1, 1);
    BOk->setDefault(true);
    connect(BOk, &QPushButton::clicked, this, &FrmModPreferito::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmModPreferito::BAnnulla_Click);
    SelezionaAllIngresso(TNome);

    auto& m = Lista();
    if (m.ModoEditor == MODO_INSERISCI) {
        setWindowTitle(Etichetta(71) + ' ' + Etichetta(5));
        m.TmpPreferito = DatiPreferito{};
        m.TmpPreferito.IndiciCanali.assign(1, 0);
        m.TmpPreferito.IdCanali.assign(1, 0);
    } else {
        setWindowTitle(Etichetta(70) + ' ' + Etichetta(5));
        if (m.PreferitoCorrente >= 0 && m.PreferitoCorrente < static_cast<int>(m.TabPreferiti.size()))
            m.TmpPreferito = m.TabPreferiti[static_cast<std::size_t>(m.PreferitoCorrente)];
    }
    Label1->setText(Etichetta(94));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    TNome->setText(TestoQt(m.TmpPreferito.Nome));
    m.OkPreferito = false;
}

void FrmModPreferito::BOk_Click() {
    const std::string nome = TestoCp(TNome->text());
    if (TogliBlank(nome).empty()) {
        AvvisaMessaggio(Cp1252AUtf8(TestiMsg[16]));
        TNome->setFocus();
        return;
    }
    try {
        SalvaNomePreferito(nome);
    } catch (const ErroreRuntime& e) {
        MostraErroreRuntime(e);
        return;
    }
    accept();
}

void FrmModPreferito::BAnnulla_Click() {
    reject();
}
