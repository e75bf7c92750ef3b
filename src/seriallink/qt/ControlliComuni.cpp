/*
 * Builds the widgets and the two rows shared by the transfer windows, and keeps their texts, port
 * picture and percentage up to date. CreaControlliComuni has to run first, since the other methods
 * use its pointers unchecked. The deriving window then places the list, the picture and the rows
 * in its own layout, which gives them their parent.
 */
#include "seriallink/qt/ControlliComuni.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/ComboPorte.h"
#include "seriallink/qt/ImmaginiPorta.h"

void ControlliComuniTrasferimento::CreaControlliComuni() {
    CComm = Nominato(CreaComboPorte(), "CComm");
    Image1 = Nominato(new QLabel, "Image1");
    Image1->setFixedSize(36, 16);
    ProgressBar1 = Nominato(new QProgressBar, "ProgressBar1");
    ProgressBar1->setRange(0, 100);
    // LabPercentuale shows the figure instead.
    ProgressBar1->setTextVisible(false);
    LabPercentuale = Nominato(new QLabel, "LabPercentuale");
    LabPercentuale->setMinimumWidth(40);
    LabPercentuale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    BInizia = Nominato(new QPushButton, "BInizia");
    BFerma = Nominato(new QPushButton, "BFerma");
    BEsci = Nominato(new QPushButton, "BEsci");

    rigaProgresso_ = new QHBoxLayout;
    rigaProgresso_->addWidget(ProgressBar1, 1);
    rigaProgresso_->addWidget(LabPercentuale);

    rigaPulsanti_ = new QHBoxLayout;
    rigaPulsanti_->addStretch(1);
    rigaPulsanti_->addWidget(BInizia);
    rigaPulsanti_->addWidget(BFerma);
    rigaPulsanti_->addWidget(BEsci);
}

QString TestoFinestra(int etichetta) {
    return QString::fromStdString(TestoLabel(etichetta));
}

void ControlliComuniTrasferimento::TestiPulsanti() {
    BInizia->setText(TestoFinestra(174));
    BFerma->setText(TestoFinestra(173));
    BEsci->setText(TestoFinestra(175));
}

void ControlliComuniTrasferimento::MostraImmaginePorta(bool aperta) {
    immagineAperta_ = aperta;
    Image1->setPixmap(aperta ? ImmaginePortaAperta() : ImmaginePortaChiusa());
}

void ControlliComuniTrasferimento::MostraPercentuale(int percentuale) {
    ProgressBar1->setValue(percentuale);
    // Read back from the bar because it ignores a value outside 0 to 100: 130 after 60 leaves both
    // bar and label at 60.
    LabPercentuale->setText(QString::number(ProgressBar1->value()) + "%");
}
