/*
 * Edits one audio PID of the working copy TmpCanale, or adds one. The constructor builds the
 * controls, connects them and, when modifying, loads the entry through LeggiAudioPid. The handlers
 * keep OK and the default box within the rules, and Conferma gathers the fields into a
 * VoceAudioPid for ScriviAudioPid.
 */
#include "editing/FrmAudioPid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editing/AudioPid.h"
#include "editing/CampoNumerico.h"
#include "editing/TestoQt.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/finestre/TitoliFinestre.h"

FrmAudioPid::FrmAudioPid(int indice, QWidget* parent) : DialogoEditor(parent), indice_(indice) {
    setObjectName("FrmAudioPid");
    const bool modifica = indice >= 0;
    setWindowTitle(TestoEtichetta(modifica ? 70 : 71) + " PID Audio");

    tAPid_ = NuovoCampo("TAPid");
    cLingua_ = new QComboBox(this);
    cLingua_->setObjectName("CLingua");
    // This blank entry stands for no language and shifts the codes by one: the code at index 4 of
    // CodiciLingua is entry 5 of the box.
    cLingua_->addItem(QStringLiteral(" "));
    for (const auto& codice : CodiciLingua)
        cLingua_->addItem(DaCp1252(codice));
    cAC3_ = new QCheckBox(QStringLiteral("AC3"), this);
    cAC3_->setObjectName("CAC3");
    cDTS_ = new QCheckBox(QStringLiteral("DTS"), this);
    cDTS_->setObjectName("CDTS");
    cDefault_ = new QCheckBox(QStringLiteral("Default"), this);
    cDefault_->setObjectName("CDefault");

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(new QLabel(QStringLiteral("Audio PID")), 0, 0);
    griglia->addWidget(tAPid_, 0, 1);
    auto* label2 = new QLabel(TestoEtichetta(92));
    label2->setObjectName("Label2");
    griglia->addWidget(label2, 1, 0);
    griglia->addWidget(cLingua_, 1, 1);
    auto* caselle = new QHBoxLayout;
    caselle->addWidget(cAC3_);
    caselle->addWidget(cDTS_);
    caselle->addWidget(cDefault_);
    griglia->addLayout(caselle, 2, 0, 1, 2);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BOk());
    pulsanti->addWidget(BAnnulla());
    griglia->addLayout(pulsanti, 3, 0, 1, 2);
    // Its few fields alone would make the window too narrow for its title.
    AllargaPerIlTitolo(*this);

    ControlloNumero(tAPid_, 0, 8191);
    // Connected before the field is filled, so that setting the text of an existing PID also
    // updates the OK button.
    connect(tAPid_, &QLineEdit::textChanged, this, [this] { TAPid_Change(); });
    // clicked comes only from the user, not from setChecked, so neither the load nor the reset in
    // CDefault_Click runs the handler.
    connect(cDefault_, &QCheckBox::clicked, this, [this](bool s) { CDefault_Click(s); });

    auto& c = Lista().TmpCanale;
    if (modifica) {
        const VoceAudioPid v = LeggiAudioPid(c, indice);
        tAPid_->setText(QString::number(v.pid));
        cLingua_->setCurrentIndex(v.lingua == LinguaNessuna ? 0 : v.lingua + 1);
        cAC3_->setChecked(v.ac3);
        cDTS_->setChecked(v.dts);
        cDefault_->setChecked(v.predefinito);
    } else {
        cLingua_->setCurrentIndex(0);
        // There is no PID yet; TAPid_Change enables OK once the text has a valid value.
        BOk()->setEnabled(false);
        CreaUnNuovoRecord();
    }
    PrimoCampo(tAPid_);
}

void FrmAudioPid::TAPid_Change() {
    BOk()->setEnabled(ValoreTestoCampo(tAPid_->text().toStdString()) >= 0);
}

// Only the first 32 audio PIDs can be the default: the index has five bits.
void FrmAudioPid::CDefault_Click(bool spuntato) {
    // A PID being added will go to the end, so its index is the current count: with 32 PIDs
    // present it would be 32, one past the last that can be the default.
    const int i = indice_ >= 0 ? indice_ : Lista().TmpCanale.NumAPid;
    if (!spuntato || i <= MaxIndiceDefault) return;
    cDefault_->setChecked(false);
    AvvisaMessaggio(TestoDefaultOltre32, TipoMessaggio::Esclamazione);
}

void FrmAudioPid::Conferma() {
    auto& c = Lista().TmpCanale;
    VoceAudioPid v;
    v.pid = static_cast<int>(ValoreTestoCampo(tAPid_->text().toStdString()));
    // Undoes the shift of the blank entry: entry 5 gives language 4, while entry 0 or no entry
    // gives LinguaNessuna.
    v.lingua = cLingua_->currentIndex() <= 0 ? LinguaNessuna : cLingua_->currentIndex() - 1;
    v.ac3 = cAC3_->isChecked();
    v.dts = cDTS_->isChecked();
    v.predefinito = cDefault_->isChecked();
    ScriviAudioPid(c, indice_, v);
    accept();
}
