#include "mainwindow/FrmSplash.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "mainwindow/PresentazioneProgramma.h"
#include "model/ServiziVista.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

} // namespace

FrmSplash::FrmSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("FrmSplash");
    setModal(true);

    auto* immagine = NuovaEtichetta("Image1");
    immagine->setPixmap(ImmagineProdotto(128));

    auto* frame = new QFrame;
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::StyledPanel);
    frame->installEventFilter(this);

    auto* nome = NuovaEtichetta("lblProductName");
    QFont grande = nome->font();
    grande.setPointSizeF(grande.pointSizeF() * 2.2);
    grande.setBold(true);
    nome->setFont(grande);
    auto* versione = NuovaEtichetta("lblVersion");
    crediti_ = NuovaEtichetta("lblCrediti");
    auto* freeware = NuovaEtichetta("lblFreeware");
    freeware->setText(QStringLiteral("Freeware"));

    auto* indirizzi = new QGridLayout;
    indirizzi->addWidget(NuovaEtichetta("Label3"), 0, 0);
    indirizzi->addWidget(NuovaEtichetta("Label5"), 0, 1);
    indirizzi->addWidget(NuovaEtichetta("Label1"), 1, 0);
    indirizzi->addWidget(NuovaEtichetta("Label4"), 1, 1);
    indirizzi->setColumnStretch(1, 1);

    auto* testi = new QVBoxLayout(frame);
    testi->addWidget(nome);
    testi->addWidget(versione);
    testi->addSpacing(8);
    testi->addWidget(crediti_);
    testi->addWidget(freeware);
    testi->addSpacing(12);
    testi->addLayout(indirizzi);

    auto* riga = new QHBoxLayout(this);
    riga->setContentsMargins(16, 16, 16, 16);
    riga->setSpacing(16);
    riga->addWidget(immagine, 0, Qt::AlignTop);
    riga->addWidget(frame, 1);

    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setSingleShot(true);
    timer1_->setInterval(1200);
    connect(timer1_, &QTimer::timeout, this, &QDialog::accept);

    Form_Load();
    setFixedSize(sizeHint());
}

QLabel* FrmSplash::NuovaEtichetta(const char* nome) {
    auto* l = new QLabel;
    l->setObjectName(nome);
    // Every text closes the window at a click but the credit line, whose clicks are eaten so that they do not
    // reach the window behind it either.
    l->installEventFilter(this);
    return l;
}

void FrmSplash::Form_Load() {
    findChild<QLabel*>("lblVersion")->setText(QString::fromStdString(RigaVersione()));
    findChild<QLabel*>("lblProductName")->setText(QString::fromUtf8(TitoloApplicazione));
    crediti_->setText(QString::fromStdString(RigaCrediti()));
    findChild<QLabel*>("Label3")->setText(Etichetta(75));
    findChild<QLabel*>("Label1")->setText(Etichetta(76));
    findChild<QLabel*>("Label5")->setText(QString::fromUtf8(IndirizzoAssente));
    findChild<QLabel*>("Label4")->setText(QString::fromUtf8(IndirizzoAssente));
}

// The time runs from the showing, whatever the building cost: a splash closed before the event loop of its exec
// began would leave that loop waiting for ever, and one shown late would go before the user saw it.
void FrmSplash::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) timer1_->start();
}

bool FrmSplash::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(oggetto, evento);
    if (oggetto == crediti_) return true;
    accept();
    return true;
}

void FrmSplash::keyPressEvent(QKeyEvent* evento) {
    // Only a key that types a character: Shift, the arrows or a function key leave the splash open.
    if (!evento->text().isEmpty()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FrmSplash::mousePressEvent(QMouseEvent*) {
    accept();
}
