/*
 * Ties tick boxes to the controls they enable and keeps the Ok button in step with them.
 * CreaPulsanti must come before the first toggle or call of AbilitaOk, since ok_ is null until
 * then. Collega leaves Ok as it is; its state is first worked out at a toggle or a direct call of
 * AbilitaOk.
 */
#include "selection/SpunteCampi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/qt/widget/Nominato.h"

QHBoxLayout* SpunteCampi::CreaPulsanti(QPushButton*& ok, QPushButton*& annulla) {
    ok = ok_ = Nominato(new QPushButton, "BOk");
    annulla = Nominato(new QPushButton, "BAnnulla");
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    ok->setDefault(true);
    return pulsanti;
}

void SpunteCampi::Collega(QCheckBox* spunta, std::vector<QWidget*> controlli, QWidget* fuoco) {
    spunte_.push_back(spunta);
    // Disabled without a look at the box, which is therefore expected to start unticked.
    for (QWidget* c : controlli)
        c->setEnabled(false);
    // The lambda copies the list of controls but keeps a pointer to this object, which must live
    // as long as the boxes can be toggled.
    QObject::connect(spunta, &QCheckBox::toggled, spunta, [this, controlli, fuoco](bool attiva) {
        for (QWidget* c : controlli)
            c->setEnabled(attiva);
        if (attiva && fuoco) fuoco->setFocus();
        AbilitaOk();
    });
}

void SpunteCampi::Collega(std::initializer_list<std::pair<QCheckBox*, QWidget*>> coppie) {
    for (const auto& [spunta, controllo] : coppie)
        Collega(spunta, {controllo}, controllo);
}

void SpunteCampi::AbilitaOk() const {
    bool una = false;
    for (QCheckBox* s : spunte_)
        una = una || s->isChecked();
    ok_->setEnabled(una);
}
