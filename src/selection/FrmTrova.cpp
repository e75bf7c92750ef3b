/*
 * The view focused at construction is kept in vista_ and decides which criteria can be used; the
 * others stay disabled and so never count. Each check box drives a partner field, and every change
 * runs AbilitaTrova, which keeps the find button off until there is something to look for.
 * BTrova_Click then copies the active criteria into a CriteriTrova and lets CercaNellaVista go
 * through the rows, giving it a callback for the text of a cell. The combo boxes hold positions,
 * not values, so filling and reading them must follow the same numbering.
 */
#include "selection/FrmTrova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/AiutiTesto.h"
#include "model/CodiciLingua.h"
#include "model/Modello.h"
#include "platform/finestre/Clessidra.h"
#include "selection/AiutiDialogo.h"
#include "selection/CriteriTrova.h"
#include "selection/ServiziFinestra.h"
#include "selection/TestiSelezione.h"
#include "selection/VociTendina.h"

namespace {

template <class W> W* Nominato(W* w, const char* nome) {
    w->setObjectName(nome);
    return w;
}

// A box must be both enabled and ticked to count, which leaves out the criteria the current view
// does not offer.
bool Attiva(const QCheckBox* c) {
    return c->isEnabled() && c->isChecked();
}

// The column of a view's row that the search compares: the row's own text, the satellite's name, the channel's
// name of a favourite entry.
int ColonnaConfrontata(Vista v) {
    switch (v) {
    case Vista::Satelliti:
        return 2;
    case Vista::CanaliPre:
        return 3;
    default:
        return 1;
    }
}

} // namespace

FrmTrova::FrmTrova(QWidget* padre) : QDialog(padre), vista_(Lista().ListaCorrente) {
    setObjectName("FrmTrova");
    // Connects the signals as well, so the texts set below already reach AbilitaTrova.
    CreaControlli();
    auto& m = Lista();
    // 1.
    setWindowTitle(Etichetta(77));
    Label1->setText(Etichetta(111));
    CMaiuscole->setText(Etichetta(112));
    CkSatellite->setText(Etichetta(3));
    BTrova->setText(Etichetta(113));
    BAnnulla->setText(Etichetta(11));
    // 2.
    TTesto->setText(TestoQt(TestoRicordato(vista_)));
    // The channel view gets every criterion and the transponder view the satellite alone; any
    // other view searches by text only.
    if (vista_ == VIS_CANALI) {
        CSID->setEnabled(true);
        // The blank first entry stands for no language and shifts the codes by one: code i sits at
        // entry i + 1, which BTrova_Click reverses.
        CLingueAudio->addItem(QString());
        for (const auto& codice : CodiciLingua)
            CLingueAudio->addItem(TestoQt(codice));
        CAudioPID->setEnabled(true);
        CLingueAudio->setCurrentIndex(0);
        RiempiTendina(CProvider, m.NumProvider(), [](int p) { return TestoQt(VoceProviderNumerata(p)); });
        // Without providers the box stays disabled, so an empty combo box's index of -1 cannot
        // become a criterion.
        if (m.NumProvider() > 0) {
            CkProvider->setEnabled(true);
            CProvider->setCurrentIndex(0);
        }
        RiempiSatelliti();
    } else if (vista_ == VIS_TRANSPONDER) {
        RiempiSatelliti();
    }
    // 3.
    AbilitaTrova();
}

void FrmTrova::CreaControlli() {
    auto* g = new QGridLayout(this);
    Label1 = new QLabel;
    TTesto = Nominato(new QLineEdit, "TTesto");
    TTesto->setMinimumWidth(320);
    CMaiuscole = Nominato(new QCheckBox, "CMaiuscole");
    CSID = Nominato(new QCheckBox(QStringLiteral("&SID")), "CSID");
    TSid = Nominato(new QLineEdit, "TSid");
    TSid->setMaxLength(6);
    CAudioPID = Nominato(new QCheckBox(QStringLiteral("A&udio PID")), "CAudioPID");
    CLingueAudio = Nominato(new QComboBox, "CLingueAudio");
    CkProvider = Nominato(new QCheckBox(QStringLiteral("Provider")), "CkProvider");
    CProvider = Nominato(new QComboBox, "CProvider");
    CkSatellite = Nominato(new QCheckBox, "CkSatellite");
    CSatellite = Nominato(new QComboBox, "CSatellite");
    QFont courier(QStringLiteral("Courier"));
    // Asks for a typewriter-style font in case Courier is not installed.
    courier.setStyleHint(QFont::TypeWriter);
    CSatellite->setFont(courier);
    CSatellite->setMinimumContentsLength(36);
    BTrova = Nominato(new QPushButton, "BTrova");
    BAnnulla = Nominato(new QPushButton, "BAnnulla");

    // The row number advances only with the last widget of a row, so a check box and its partner
    // share one.
    int riga = 0;
    g->addWidget(Label1, riga++, 0, 1, 2);
    g->addWidget(TTesto, riga++, 0, 1, 2);
    g->addWidget(CMaiuscole, riga++, 0, 1, 2);
    g->addWidget(CSID, riga, 0);
    g->addWidget(TSid, riga++, 1);
    g->addWidget(CAudioPID, riga, 0);
    g->addWidget(CLingueAudio, riga++, 1);
    g->addWidget(CkProvider, riga, 0);
    g->addWidget(CProvider, riga++, 1);
    g->addWidget(CkSatellite, riga, 0);
    g->addWidget(CSatellite, riga++, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(BTrova);
    pulsanti->addWidget(BAnnulla);
    g->addLayout(pulsanti, riga, 0, 1, 2);
    g->setColumnStretch(1, 1);

    // Everything starts off: the constructor enables the boxes that suit the view, and each
    // partner field waits for its box to be ticked.
    for (QWidget* w : std::initializer_list<QWidget*>{CSID, TSid, CAudioPID, CLingueAudio, CkProvider, CProvider,
                                                      CkSatellite, CSatellite, BTrova})
        w->setEnabled(false);
    // Enter in a field presses this button, so a search can start before a field has lost the
    // focus.
    BTrova->setDefault(true);
    connect(BTrova, &QPushButton::clicked, this, &FrmTrova::BTrova_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmTrova::BAnnulla_Click);
    // An empty remembered text changes nothing in the field and sends no signal; the button then
    // gets its state from the constructor's own call.
    connect(TTesto, &QLineEdit::textChanged, this, &FrmTrova::AbilitaTrova);
    connect(TSid, &QLineEdit::textChanged, this, &FrmTrova::AbilitaTrova);
    SelezionaAllIngresso(TTesto);
    ControllaAllUscita(TSid, 0, 65535);
    CollegaSpunta(CSID, TSid);
    CollegaSpunta(CAudioPID, CLingueAudio);
    CollegaSpunta(CkProvider, CProvider);
    CollegaSpunta(CkSatellite, CSatellite);
}

// Ticking a box enables its partner and moves the focus there, ready for input. Clearing it
// disables the partner but keeps its content.
void FrmTrova::CollegaSpunta(QCheckBox* spunta, QWidget* partner) {
    connect(spunta, &QCheckBox::toggled, this, [this, partner](bool attiva) {
        // Has to come before setFocus(), as a disabled widget cannot take the focus.
        partner->setEnabled(attiva);
        if (attiva) partner->setFocus();
        AbilitaTrova();
    });
}

void FrmTrova::RiempiSatelliti() {
    // One entry per slot, in slot order and without skipping any, so that the entry's index is the
    // slot number. The terrestrial entry follows at index NumSlotSatelliti, and BTrova_Click
    // relies on both.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        CSatellite->addItem(TestoQt(VoceSlotNumerata(s)));
    CSatellite->addItem(QStringLiteral("Terrestrial"));
    CkSatellite->setEnabled(true);
    CSatellite->setCurrentIndex(0);
}

// One criterion is enough. A ticked SID box counts only with something in its field, while the
// other boxes count as soon as they are ticked, because their combo boxes always have an entry
// chosen.
void FrmTrova::AbilitaTrova() {
    const bool testo = !TogliBlank(TestoCp(TTesto->text())).empty();
    const bool sid = Attiva(CSID) && !TogliBlank(TestoCp(TSid->text())).empty();
    BTrova->setEnabled(testo || sid || Attiva(CAudioPID) || Attiva(CkProvider) || Attiva(CkSatellite));
}

void FrmTrova::BTrova_Click() {
    // Enter may press the button while the SID field still holds text its own check has not seen.
    if (Attiva(CSID) && !ControllaCampo(TSid, 0, 65535)) return;
    // Only active criteria are filled in below; the rest keep the defaults of CriteriTrova.
    CriteriTrova c;
    c.testo = TogliBlank(TestoCp(TTesto->text()));
    c.maiuscole = CMaiuscole->isChecked();
    // 1.
    TestoRicordato(vista_) = c.testo;
    // 2.
    if (vista_ == VIS_CANALI) {
        if (Attiva(CSID)) c.sid = ValoreSID(TestoCp(TSid->text()));
        if (Attiva(CAudioPID)) {
            const int voce = CLingueAudio->currentIndex();
            // Undoes the shift of the blank entry: entry 0 gives LinguaNessuna, entry 1 code 0,
            // entry 5 code 4.
            c.lingua = static_cast<std::uint8_t>(voce <= 0 ? LinguaNessuna : voce - 1);
        }
        // The combo box lists the providers in table order from 0, so its index is the provider's
        // number.
        if (Attiva(CkProvider)) c.provider = static_cast<std::int16_t>(CProvider->currentIndex());
    }
    if ((vista_ == VIS_CANALI || vista_ == VIS_TRANSPONDER) && Attiva(CkSatellite)) {
        const int voce = CSatellite->currentIndex();
        // An index below NumSlotSatelliti is the slot itself; the one after the last slot means
        // terrestrial, as does a combo box without a choice.
        c.satellite = static_cast<std::uint8_t>(voce >= NumSlotSatelliti || voce < 0 ? SatelliteTerrestre : voce);
    }
    // 3.
    const Vista v = VistaDellaRicerca(vista_);
    // An empty view closes the dialog as a normal search does; the text has already been
    // remembered.
    if (ServiziVista().NumeroRighe(v) == 0) {
        accept();
        return;
    }
    // 4 - 6.
    {
        // Lives until the end of this block, so it is gone before accept() closes the dialog.
        ClessidraAttiva clessidra;
        const int colonna = ColonnaConfrontata(v);
        const auto& testoCella = ServiziSelezione().TestoCella;
        // If no TestoCella is installed, each row is compared as an empty text instead of calling
        // something that is not there.
        CercaNellaVista(c, v, [&](int riga) { return testoCella ? testoCella(v, riga, colonna) : std::string(); });
    }
    // 7.
    accept();
}

void FrmTrova::BAnnulla_Click() {
    // The remembered text stays as it was, since only BTrova_Click writes it.
    reject();
}
