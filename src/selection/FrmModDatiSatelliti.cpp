/*
 * Edits the reception settings of several satellites at once. A tick decides whether a setting
 * takes part, and spunte_ links ticks, value controls and Ok. The switch is the exception: its two
 * port boxes depend on both the tick and the chosen switch type, so CkSwitch_Click and
 * CSwitch_Click govern them. On Ok the typed numbers are checked first; then Scelta gathers the
 * controls into a structure that ApplicaDatiSatelliti applies to the rows selected in the
 * satellite view.
 */
#include "selection/FrmModDatiSatelliti.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/AiutiTesto.h"
#include "model/Formattatore.h"
#include "model/LNBSingoli.h"
#include "model/Modello.h"
#include "model/Testi.h"
#include "platform/codici/CodePage1252.h"
#include "platform/finestre/Clessidra.h"
#include "platform/finestre/Messaggi.h"
#include "platform/qt/finestre/TitoliFinestre.h"
#include "platform/qt/widget/Nominato.h"
#include "platform/qt/widget/TendinaDigitabile.h"
#include "selection/AiutiDialogo.h"
#include "selection/ControlloNumero.h"

namespace {

// The frequency boxes lose the blanks around their text when they lose the focus.
void TogliBlankAllUscita(QComboBox* c) {
    // Returns false so that the edit field still handles the loss of focus itself.
    SuEvento(c->lineEdit(), [c](QEvent* e) {
        if (e->type() == QEvent::FocusOut) c->setEditText(TestoQt(TogliBlank(TestoCp(c->currentText()))));
        return false;
    });
}

} // namespace

// The controls are created and connected first, then filled, and disabled last. The order counts
// because filling the switch box already fires CSwitch_Click, which sets the state of the port
// boxes.
FrmModDatiSatelliti::FrmModDatiSatelliti(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmModDatiSatelliti");
    PrendiIconaPrincipale(this, padre);
    CreaControlli();

    // 1.
    setWindowTitle(Etichetta(127));
    // The tick boxes and lists alone would make the window too narrow for its title.
    AllargaPerIlTitolo(*this);
    CkLNBType->setText(QStringLiteral("LNB ") + Etichetta(95));
    CkLNBFreqL->setText(Etichetta(90) + QStringLiteral(" L"));
    CkLNBFreqH->setText(Etichetta(90) + QStringLiteral(" H"));
    CkLNBPower->setText(Etichetta(106));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    // 2.
    CLNBType->addItems({"Single", "Universal", "Ocs"});
    CLNBType->setCurrentIndex(1);
    for (QComboBox* c : {CLNBFreqL, CLNBFreqH})
        for (int f : FrequenzeElencoLNB)
            c->addItem(QString::number(f));
    // Both frequency boxes offer the same table and differ in their starting entry alone: index 3
    // is the fourth value, index 6 the seventh.
    CLNBFreqL->setCurrentIndex(3);
    CLNBFreqH->setCurrentIndex(6);
    CLNBPower->addItems({"Off", "13V", "18V", "On (Auto)"});
    CLNBPower->setCurrentIndex(3);
    // CSwitch_Click decides by these positions: 0 is off, 1 has the first port, 2 has both. A new
    // entry must not shift them.
    CSwitch->addItems({"Off", "1.0", "1.0/1.1"});
    CSwitch->setCurrentIndex(0);
    CSwitch_Click();
    // The first port box gets 1 to 4, the second 1 to 16. The index handed over by Scelta is one
    // less than the number shown: port 3 is passed as 2.
    for (int p = 1; p <= 16; ++p) {
        if (p <= 4) CSwitchPort10->addItem(QString::number(p));
        CSwitchPort11->addItem(QString::number(p));
    }
    CSwitchPort10->setCurrentIndex(0);
    CSwitchPort11->setCurrentIndex(0);
    CDiSEqC->addItems({"Off", "1.2", "Usals", "1.2/Usals"});
    CDiSEqC->setCurrentIndex(0);
    // Every value control waits for its tick; the switch ports follow the switch.
    for (QWidget* w : std::initializer_list<QWidget*>{CLNBType, CLNBFreqL, CLNBFreqH, CLNBPower, C22KHz, C12V, CSwitch,
                                                      CSwitchPort10, CSwitchPort11, CDiSEqC, MDiSEqCID, CSkew})
        w->setEnabled(false);
    // With no field ticked yet, there is nothing to apply.
    BOk->setEnabled(false);
    // 3.
    Lista().OkSatellite = false;
}

// Lays out one setting to a row, the tick on the left and its value on the right, and makes the
// connections. The boxes are still empty when it returns; the constructor fills them.
void FrmModDatiSatelliti::CreaControlli() {
    auto* g = new QGridLayout(this);
    int riga = 0;
    // Settings with fixed choices are reported by index. The two frequency boxes accept typed
    // values as well, so for them the text counts and not the index.
    auto tendina = [](const char* nome, bool modificabile) {
        auto* c = Nominato(new QComboBox, nome);
        if (modificabile) RendiDigitabile(c);
        return c;
    };
    // Creates the tick box, stores it through the reference and moves riga on. The value control
    // must already exist, which is why each one is created just before the call.
    auto coppia = [&](QCheckBox*& spunta, const char* ns, const QString& testo, QWidget* valore) {
        spunta = Nominato(new QCheckBox(testo), ns);
        g->addWidget(spunta, riga, 0);
        g->addWidget(valore, riga++, 1, 1, 2);
    };
    CLNBType = tendina("CLNBType", false);
    coppia(CkLNBType, "CkLNBType", {}, CLNBType);
    CLNBFreqL = tendina("CLNBFreqL", true);
    coppia(CkLNBFreqL, "CkLNBFreqL", {}, CLNBFreqL);
    CLNBFreqH = tendina("CLNBFreqH", true);
    coppia(CkLNBFreqH, "CkLNBFreqH", {}, CLNBFreqH);
    CLNBPower = tendina("CLNBPower", false);
    coppia(CkLNBPower, "CkLNBPower", {}, CLNBPower);
    C22KHz = Nominato(new QCheckBox(QStringLiteral("22 KHz")), "C22KHz");
    coppia(Ck22KHz, "Ck22KHz", QStringLiteral("22KHz"), C22KHz);
    C12V = Nominato(new QCheckBox(QStringLiteral("12 V")), "C12V");
    coppia(Ck12V, "Ck12V", QStringLiteral("12V"), C12V);
    CSwitch = tendina("CSwitch", false);
    coppia(CkSwitch, "CkSwitch", QStringLiteral("Switch"), CSwitch);
    // The ports have labels and no ticks of their own, since they belong to the switch above them.
    Label1 = new QLabel(QStringLiteral("Switch Port 1.0"));
    CSwitchPort10 = tendina("CSwitchPort10", false);
    Label2 = new QLabel(QStringLiteral("Switch Port 1.1"));
    CSwitchPort11 = tendina("CSwitchPort11", false);
    g->addWidget(Label1, riga, 1);
    g->addWidget(CSwitchPort10, riga++, 2);
    g->addWidget(Label2, riga, 1);
    g->addWidget(CSwitchPort11, riga++, 2);
    CDiSEqC = tendina("CDiSEqC", false);
    coppia(CkDiSEqC, "CkDiSEqC", QStringLiteral("DiSEqC"), CDiSEqC);
    MDiSEqCID = Nominato(new QLineEdit, "MDiSEqCID");
    MDiSEqCID->setInputMask(QStringLiteral("000;_")); // three digits at most, "_" where none is typed
    coppia(CDiSEqCID, "CDiSEqCID", QStringLiteral("DiSEqC ID"), MDiSEqCID);
    CSkew = Nominato(new QCheckBox(QStringLiteral("Skew")), "CSkew");
    coppia(CkSkew, "CkSkew", QStringLiteral("Skew"), CSkew);

    g->addLayout(spunte_.CreaPulsanti(BOk, BAnnulla), riga, 0, 1, 3);
    g->setColumnStretch(2, 1);
    connect(BOk, &QPushButton::clicked, this, &FrmModDatiSatelliti::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmModDatiSatelliti::BAnnulla_Click);

    spunte_.Collega({{CkLNBType, CLNBType},
                     {CkLNBFreqL, CLNBFreqL},
                     {CkLNBPower, CLNBPower},
                     {Ck22KHz, C22KHz},
                     {Ck12V, C12V},
                     {CkDiSEqC, CDiSEqC},
                     {CDiSEqCID, MDiSEqCID},
                     {CkSkew, CSkew}});
    spunte_.Collega(CkLNBFreqH, {CLNBFreqH}, nullptr);
    // The switch is registered without a value control; enabling is left to CkSwitch_Click,
    // because a plain link could not take the switch type into account.
    spunte_.Aggiungi(CkSwitch);
    connect(CkSwitch, &QCheckBox::toggled, this, &FrmModDatiSatelliti::CkSwitch_Click);
    connect(CSwitch, &QComboBox::currentIndexChanged, this, &FrmModDatiSatelliti::CSwitch_Click);
    TogliBlankAllUscita(CLNBFreqL);
    TogliBlankAllUscita(CLNBFreqH);
    // The input mask lets through three digits, so up to 999; the limit of 255 needs this check.
    ControllaAllUscita(MDiSEqCID, 0, 255);
}

void FrmModDatiSatelliti::AbilitaOk() {
    spunte_.AbilitaOk();
}

// Ticking restores the port boxes to what the current switch type allows: with "1.0" chosen, the
// first opens and the second stays closed. Unticking closes the three controls whatever the type.
// It calls AbilitaOk itself, so that Ok follows the tick.
void FrmModDatiSatelliti::CkSwitch_Click() {
    if (CkSwitch->isChecked()) {
        CSwitch->setEnabled(true);
        CSwitch_Click();
        CSwitch->setFocus();
    } else {
        CSwitch->setEnabled(false);
        CSwitchPort10->setEnabled(false);
        CSwitchPort11->setEnabled(false);
    }
    AbilitaOk();
}

// Looks at the switch type and not at the tick, so it may enable ports while CkSwitch is clear;
// the constructor therefore disables them again after filling the boxes. With no entry chosen,
// index -1, both ports are closed.
void FrmModDatiSatelliti::CSwitch_Click() {
    const int voce = CSwitch->currentIndex();
    CSwitchPort10->setEnabled(voce >= 1);
    CSwitchPort11->setEnabled(voce == 2);
}

// Copies the controls as they stand and checks nothing. Values of fields that are not ticked are
// included, so the ticks must be read first; BOk_Click calls it after the numbers have passed
// their check.
SceltaDatiSatelliti FrmModDatiSatelliti::Scelta() const {
    SceltaDatiSatelliti s;
    s.tipoLNB = CkLNBType->isChecked();
    s.freqL = CkLNBFreqL->isChecked();
    s.freqH = CkLNBFreqH->isChecked();
    s.alimentazione = CkLNBPower->isChecked();
    s.k22 = Ck22KHz->isChecked();
    s.v12 = Ck12V->isChecked();
    s.switchDiseqc = CkSwitch->isChecked();
    s.motore = CkDiSEqC->isChecked();
    s.diseqcID = CDiSEqCID->isChecked();
    s.skew = CkSkew->isChecked();
    s.voceTipoLNB = CLNBType->currentIndex();
    // The frequencies travel as text, as does the DiSEqC ID below, so what was typed reaches the
    // editing code unconverted.
    s.testoFreqL = TestoCp(CLNBFreqL->currentText());
    s.testoFreqH = TestoCp(CLNBFreqH->currentText());
    s.voceAlimentazione = CLNBPower->currentIndex();
    s.val22KHz = C22KHz->isChecked();
    s.val12V = C12V->isChecked();
    s.voceSwitch = CSwitch->currentIndex();
    s.portaSwitch10 = CSwitchPort10->currentIndex();
    s.portaSwitch11 = CSwitchPort11->currentIndex();
    s.voceMotore = CDiSEqC->currentIndex();
    s.testoDiseqcID = TestoCp(MDiSEqCID->text());
    s.valSkew = CSkew->isChecked();
    return s;
}

// Checks the typed fields in the order in which they stand in the dialog and stops at the first
// bad one, so a single message appears at a time. A value in a field that is not ticked cannot
// block Ok.
bool FrmModDatiSatelliti::ControllaCampiSpuntati() {
    for (auto [spunta, casella] : {std::pair{CkLNBFreqL, CLNBFreqL}, std::pair{CkLNBFreqH, CLNBFreqH}}) {
        // The trimming is repeated here because Ok can be reached without the box losing the
        // focus, for instance from the keyboard. It comes before the test of the tick, so both
        // boxes are tidied.
        casella->setEditText(TestoQt(TogliBlank(TestoCp(casella->currentText()))));
        if (!spunta->isChecked()) continue;
        // The text itself is kept, since it decides the frequency code; its value must fit the 16-bit field.
        const std::int64_t valore = ValoreCampo(TestoCp(casella->currentText()));
        // Both limits are accepted: 0 and 32767 pass, -1 and 32768 do not. The value is held in 64
        // bits, so a number just above the limit is compared as typed instead of wrapping round.
        if (valore < 0 || valore > 32767) {
            AvvisaMessaggio(Cp1252AUtf8(sPrintF(TestiMsg[17], {std::string("0"), std::string("32767")})));
            // The focus goes back to the box at fault, so the user can correct it at once.
            casella->setFocus();
            return false;
        }
    }
    // The ID is examined only when its field is ticked; otherwise the result is true without
    // looking at the text.
    return !CDiSEqCID->isChecked() || ControllaCampo(MDiSEqCID, 0, 255);
}

void FrmModDatiSatelliti::BOk_Click() {
    // A refused number ends the click here: nothing is applied and the dialog stays open. The
    // check precedes clessidra, so its message is not shown while that object is active.
    if (!ControllaCampiSpuntati()) return;
    ClessidraAttiva clessidra;
    ApplicaDatiSatelliti(Scelta(), ServiziVista().RigheSelezionate(Vista::Satelliti));
    accept();
}

void FrmModDatiSatelliti::BAnnulla_Click() {
    reject();
}
