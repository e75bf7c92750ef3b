/*
 * Asks for a name length and leaves it in LunghezzaNomi, which the constructor clears and only
 * Conferma sets.
 */
#include "editing/FrmLenNome.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editing/CampoNumerico.h"
#include "editing/Normalizzazione.h"
#include "editing/TestoQt.h"
#include "platform/qt/finestre/TitoliFinestre.h"

FrmLenNome::FrmLenNome(QWidget* parent) : DialogoEditor(parent) {
    setObjectName("FrmLenNome");
    setWindowTitle(TestoEtichetta(132));
    // Cleared on opening, so that a dialog closed without OK leaves 0, which no accepted length
    // can equal.
    LunghezzaNomi = 0;
    tLenNome_ = NuovoCampo("TLenNome");
    tLenNome_->setText(QStringLiteral("1"));
    auto* g = new QGridLayout(this);
    auto* label1 = new QLabel(TestoEtichetta(116));
    label1->setObjectName("Label1");
    g->addWidget(label1, 0, 0);
    g->addWidget(tLenNome_, 0, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BOk());
    pulsanti->addWidget(BAnnulla());
    g->addLayout(pulsanti, 1, 0, 1, 2);
    // Its one field alone would make the window too narrow for its title.
    AllargaPerIlTitolo(*this);
    ControlloNumero(tLenNome_, 1, 254);
    PrimoCampo(tLenNome_);
}

void FrmLenNome::Conferma() {
    // The range set by ControlloNumero, 1 to 254, fits the 16-bit variable, so the cast loses
    // nothing.
    LunghezzaNomi = static_cast<std::int16_t>(ValoreTestoCampo(tLenNome_->text().toStdString()));
    accept();
}
