/*
 * Builds a modal dialog in two steps: the constructor creates named, empty labels and lays them
 * out, then Form_Load finds them by those names and sets their texts. A label's name must
 * therefore stay the same in both places, since the findChild results are used without a null
 * check.
 */
#include "mainwindow/FrmInfo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindow/PresentazioneProgramma.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

// The table holds code page 1252 text, while fromStdString expects UTF-8, hence the conversion.
// The index is not checked here, so callers must pass a valid one.
QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

// The label starts without a parent; the dialog becomes its owner once the layout holding it is
// installed.
QLabel* NuovaEtichetta(const char* nome) {
    auto* l = new QLabel;
    l->setObjectName(nome);
    return l;
}

} // namespace

FrmInfo::FrmInfo(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmInfo");
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* immagine = NuovaEtichetta("Image1");
    immagine->setPixmap(ImmagineProdotto(96));
    auto* testo = NuovaEtichetta("Label2");
    testo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* indirizzi = new QGridLayout;
    indirizzi->addWidget(NuovaEtichetta("Label3"), 0, 0);
    indirizzi->addWidget(NuovaEtichetta("Label5"), 0, 1);
    indirizzi->addWidget(NuovaEtichetta("Label1"), 1, 0);
    indirizzi->addWidget(NuovaEtichetta("Label4"), 1, 1);
    indirizzi->setColumnStretch(1, 1);
    indirizzi->setHorizontalSpacing(12);

    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* alto = new QHBoxLayout;
    alto->setSpacing(16);
    alto->addWidget(immagine, 0, Qt::AlignTop);
    alto->addWidget(testo, 1, Qt::AlignVCenter);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(ok);

    // Installed on the dialog, this layout makes the widgets of the nested layouts children of the
    // dialog, which findChild in Form_Load relies on.
    auto* colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(16, 16, 16, 12);
    colonna->addLayout(alto);
    colonna->addSpacing(12);
    colonna->addLayout(indirizzi);
    colonna->addSpacing(12);
    colonna->addLayout(pulsanti);

    Form_Load();
    // Measured after Form_Load, because the size hint depends on the label texts.
    setFixedSize(sizeHint());
}

void FrmInfo::Form_Load() {
    // window() gives the top-level window, so a nested widget also works as parent.
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    const QString titolo = QString::fromUtf8(TitoloApplicazione);
    // The menu item's "..." promises a further step; the window it opens is that step, so its title goes without.
    setWindowTitle(Etichetta(84) + " " + titolo);
    findChild<QLabel*>("Label2")->setText(titolo + "\n" + QString::fromStdString(RigaVersione()) + "\n\n" +
                                          QString::fromStdString(RigaCrediti()));
    findChild<QLabel*>("Label3")->setText(Etichetta(75));
    findChild<QLabel*>("Label1")->setText(Etichetta(76));
    findChild<QLabel*>("Label5")->setText(QString::fromUtf8(IndirizzoAssente));
    findChild<QLabel*>("Label4")->setText(QString::fromUtf8(IndirizzoAssente));
}
