#include "mainwindow/FrmSceltaFormato.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "model/TastiAccesso.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"

namespace {

QString Etichetta(int indice) {
    return QString::fromStdString(Cp1252AUtf8(TestiLabel[static_cast<std::size_t>(indice)]));
}

// The options in tab order: down the first column, then the second, then the third.
std::vector<int> OrdineTabulazione(std::span<const SceltaFormato> scelte) {
    std::vector<int> ordine(scelte.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return std::pair(scelte[a].colonna, scelte[a].riga) < std::pair(scelte[b].colonna, scelte[b].riga);
    });
    return ordine;
}

} // namespace

FrmSceltaFormato::FrmSceltaFormato(std::span<const SceltaFormato> scelte, bool (*disponibile)(const SceltaFormato&),
                                   bool (*funzionaQui)(const SceltaFormato&), int etichettaTitolo,
                                   int etichettaConferma, QWidget* padre)
    : QDialog(padre) {
    setWindowTitle(Etichetta(etichettaTitolo));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (padre) setWindowIcon(padre->windowIcon());

    auto* griglia = new QGridLayout;
    griglia->setVerticalSpacing(2);
    gruppo_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < scelte.size(); ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(scelte[i].didascalia));
        o->setObjectName(QString("OScelta%1").arg(i));
        o->setEnabled(disponibile(scelte[i]));
        o->installEventFilter(this);
        griglia->addWidget(o, scelte[i].riga - 1, scelte[i].colonna - 1);
        gruppo_->addButton(o, static_cast<int>(i));
        opzioni_.push_back(o);
    }
    connect(gruppo_, &QButtonGroup::idToggled, this, [this](int i, bool scelta) {
        if (scelta) indice_ = i;
    });

    const auto ordine = OrdineTabulazione(scelte);
    conferma_ = new QPushButton(Etichetta(etichettaConferma));
    conferma_->setObjectName("BConferma");
    conferma_->setDefault(true);
    annulla_ = new QPushButton(Etichetta(11));
    annulla_->setObjectName("BAnnulla");
    connect(conferma_, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla_, &QPushButton::clicked, this, &QDialog::reject);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(conferma_);
    pulsanti->addWidget(annulla_);
    pulsanti->addStretch();
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(griglia);
    principale->addSpacing(12);
    principale->addLayout(pulsanti);
    setFixedSize(sizeHint());
    // Down the first column, then the second, then the third; the buttons last. The widgets must be in the
    // window before their order is set.
    for (std::size_t k = 1; k < ordine.size(); ++k)
        setTabOrder(opzioni_[ordine[k - 1]], opzioni_[ordine[k]]);
    setTabOrder(opzioni_[ordine.back()], conferma_);
    setTabOrder(conferma_, annulla_);
    AssegnaTasti(ordine);

    // The choice shown and the choice made always agree: option 0 when it can be chosen and work here, else the
    // first option in tab order that can; only when none can work, the first that can be chosen.
    std::vector<int> candidati{0};
    candidati.insert(candidati.end(), ordine.begin(), ordine.end());
    auto primoChe = [&](auto&& prova) {
        for (int i : candidati)
            if (opzioni_[static_cast<std::size_t>(i)]->isEnabled() && prova(i)) return i;
        return -1;
    };
    int primo = primoChe([&](int i) { return funzionaQui(scelte[static_cast<std::size_t>(i)]); });
    if (primo < 0) primo = primoChe([](int) { return true; });
    if (primo >= 0) {
        Scegli(primo);
        opzioni_[static_cast<std::size_t>(primo)]->setFocus();
    }
    conferma_->setEnabled(primo >= 0);
}

void FrmSceltaFormato::Scegli(int indice) {
    opzioni_[static_cast<std::size_t>(indice)]->setChecked(true);
}

// The options claim their keys in tab order after the buttons', the enabled ones first: a key is worth most on an
// option that can be chosen.
void FrmSceltaFormato::AssegnaTasti(const std::vector<int>& ordine) {
    std::vector<QRadioButton*> perTasto;
    for (bool abilitate : {true, false})
        for (int i : ordine)
            if (opzioni_[static_cast<std::size_t>(i)]->isEnabled() == abilitate)
                perTasto.push_back(opzioni_[static_cast<std::size_t>(i)]);
    std::vector<std::string> didascalie;
    for (const QRadioButton* o : perTasto)
        didascalie.push_back(o->text().toStdString());
    std::string occupati;
    for (const QPushButton* b : {conferma_, annulla_})
        if (const char t = TastoAccesso(b->text().toStdString())) occupati += t;
    const auto conTasti = AssegnaTastiAccesso(didascalie, occupati);
    for (std::size_t k = 0; k < perTasto.size(); ++k)
        perTasto[k]->setText(QString::fromStdString(conTasti[k]));
}

bool FrmSceltaFormato::eventFilter(QObject* oggetto, QEvent* evento) {
    // Whatever brings the keyboard to an option (an arrow key, its access key, Tab, a click) chooses it.
    if (evento->type() == QEvent::FocusIn) {
        const auto o = std::find(opzioni_.begin(), opzioni_.end(), oggetto);
        if (o != opzioni_.end()) Scegli(static_cast<int>(o - opzioni_.begin()));
    }
    return QDialog::eventFilter(oggetto, evento);
}

void FrmSceltaFormato::reject() {
    indice_ = -1;
    QDialog::reject();
}

FrmImporta::FrmImporta(QWidget* padre)
    : FrmSceltaFormato(ScelteImporta(), SceltaImportaDisponibile, SceltaImportaFunzionaQui, 81, 24, padre) {
    setObjectName("FrmImporta");
}

FrmEsporta::FrmEsporta(QWidget* padre)
    : FrmSceltaFormato(ScelteEsporta(), SceltaEsportaDisponibile, SceltaEsportaFunzionaQui, 82, 25, padre) {
    setObjectName("FrmEsporta");
}
