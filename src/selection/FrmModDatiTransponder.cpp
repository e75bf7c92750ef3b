/*
 * Builds the dialog, keeps the offered fields in step with the chosen transmission kind, and turns
 * the controls into one SceltaDatiTransponder for the selected rows. CreaControlli makes and wires
 * the widgets, then the constructor fills the lists and runs CTrasmissione_Click. Each later
 * change of kind goes through AbilitaControlliSAT and, for satellite kinds, CaricaFEC. Ok checks
 * the ticked numbers, collects the controls with Scelta and hands the result to
 * ApplicaDatiTransponder. A setting counts only while its tick box is both enabled and ticked.
 */
#include "selection/FrmModDatiTransponder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/Modello.h"
#include "model/Testi.h"
#include "model/TestiFec.h"
#include "platform/finestre/Clessidra.h"
#include "platform/qt/widget/Nominato.h"
#include "selection/AiutiDialogo.h"
#include "selection/TestiSelezione.h"

namespace {

// Ties a numeric field to its tick box and upper limit through member pointers, so one constant
// table serves both the check on leaving a field and the one behind Ok. The lower limit is 0 in
// both.
struct CampoNumerico {
    QCheckBox* FrmModDatiTransponder::*spunta;
    QLineEdit* FrmModDatiTransponder::*campo;
    // 64 bits wide because 4294967295, the limit for TGMTError, does not fit a signed 32-bit
    // integer.
    std::int64_t massimo;
};
const CampoNumerico CampiNumerici[] = {
    {&FrmModDatiTransponder::CkSymbolRate, &FrmModDatiTransponder::TSR, 65535},
    {&FrmModDatiTransponder::CkTID, &FrmModDatiTransponder::TTID, 65535},
    {&FrmModDatiTransponder::CkNID, &FrmModDatiTransponder::TNID, 65535},
    {&FrmModDatiTransponder::CkFreqDrift, &FrmModDatiTransponder::TFreqDrift, 255},
    {&FrmModDatiTransponder::CkGMTError, &FrmModDatiTransponder::TGMTError, 4294967295LL},
};

} // namespace

// CreaControlli must run before the texts and lists are set, since it creates the widgets they go
// into. OkTransponder is lowered here, and BAnnulla_Click does not touch it.
FrmModDatiTransponder::FrmModDatiTransponder(QWidget* padre) : QDialog(padre) {
    setObjectName("FrmModDatiTransponder");
    PrendiIconaPrincipale(this, padre);
    CreaControlli();

    // 1.
    setWindowTitle(Etichetta(126));
    CkPolarita->setText(Etichetta(91));
    CkTrasmissione->setText(Etichetta(118));
    CkNome->setText(Etichetta(94));
    CkSatellite->setText(Etichetta(3));
    BOk->setText(Etichetta(10));
    BAnnulla->setText(Etichetta(11));
    // 2.
    CPolarita->addItems({"V", "H", "R", "L"});
    // The order is binding: CaricaFEC and CTrasmissione_Click compare this list's index with the
    // TRASM_ constants, and Scelta passes it on as voceTrasmissione.
    CTrasmissione->addItems({"DVB-S", "DVB-S2 8PSK", "DVB-S2 QPSK", "Terrestrial"});
    CBandwidth->addItems({"8 MHz", "7 MHz", "6 MHz", "5 MHz"});
    CSpectrum->addItems({"Off", "On", "Auto"});
    // 3. Entry i stands for slot i; an "&" of a name shows as it is.
    for (int s = 0; s < NumSlotSatelliti; ++s)
        CSatellite->addItem(TestoQt(VoceSlotNumerata(s)));
    // 4. Choosing the first kind fills the FEC list and offers the satellite fields.
    CPolarita->setCurrentIndex(0);
    CTrasmissione->setCurrentIndex(0);
    // Filling an empty QComboBox already makes entry 0 current, so the setCurrentIndex(0) above
    // signals nothing; this direct call does not depend on a signal.
    CTrasmissione_Click();
    CBandwidth->setCurrentIndex(0);
    CSpectrum->setCurrentIndex(0);
    CSatellite->setCurrentIndex(0);
    BOk->setEnabled(false);
    // 5.
    Lista().OkTransponder = false;
}

void FrmModDatiTransponder::CreaControlli() {
    auto* g = new QGridLayout(this);
    int riga = 0;
    // Puts a tick box and its value widget on one grid row, then moves riga on. The value widget
    // must be created before the call; the layout makes the dialog the parent of both.
    auto coppia = [&](QCheckBox*& spunta, const char* ns, const QString& testo, QWidget* valore) {
        spunta = Nominato(new QCheckBox(testo), ns);
        g->addWidget(spunta, riga, 0);
        g->addWidget(valore, riga++, 1);
    };
    auto tendina = [](const char* nome) { return Nominato(new QComboBox, nome); };
    auto campo = [](const char* nome, int lunghezza) {
        auto* c = Nominato(new QLineEdit, nome);
        c->setMaxLength(lunghezza);
        return c;
    };

    CPolarita = tendina("CPolarita");
    coppia(CkPolarita, "CkPolarita", {}, CPolarita);
    // Five characters still admit 99999, so the length alone does not keep the value within 65535;
    // the range checks do.
    TSR = campo("TSR", 5);
    coppia(CkSymbolRate, "CkSymbolRate", QStringLiteral("Symbol Rate"), TSR);
    CTrasmissione = tendina("CTrasmissione");
    coppia(CkTrasmissione, "CkTrasmissione", {}, CTrasmissione);
    CFec = tendina("CFec");
    coppia(CkFec, "CkFec", QStringLiteral("Fec"), CFec);
    TTID = campo("TTID", 32767);
    coppia(CkTID, "CkTID", QStringLiteral("TID"), TTID);
    TNID = campo("TNID", 32767);
    coppia(CkNID, "CkNID", QStringLiteral("NID"), TNID);
    LabBandwidth = Nominato(new QLabel(QStringLiteral("Bandwidth")), "LabBandwidth");
    CBandwidth = tendina("CBandwidth");
    g->addWidget(LabBandwidth, riga, 0);
    g->addWidget(CBandwidth, riga++, 1);
    TFreqDrift = campo("TFreqDrift", 4);
    coppia(CkFreqDrift, "CkFreqDrift", QStringLiteral("Freq Drift"), TFreqDrift);
    TGMTError = campo("TGMTError", 32767);
    coppia(CkGMTError, "CkGMTError", QStringLiteral("GMT Error"), TGMTError);
    CSpectrum = tendina("CSpectrum");
    coppia(CkSpectrum, "CkSpectrum", QStringLiteral("Spectrum"), CSpectrum);
    CPilot = Nominato(new QCheckBox(QStringLiteral("Pilot")), "CPilot");
    coppia(CkPilot, "CkPilot", {}, CPilot);
    TNome = campo("TNome", 254);
    coppia(CkNome, "CkNome", {}, TNome);
    CSatellite = tendina("CSatellite");
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    CSatellite->setFont(courier);
    CSatellite->setMinimumContentsLength(36);
    coppia(CkSatellite, "CkSatellite", {}, CSatellite);

    g->addLayout(spunte_.CreaPulsanti(BOk, BAnnulla), riga, 0, 1, 2);
    g->setColumnStretch(1, 1);
    connect(BOk, &QPushButton::clicked, this, &FrmModDatiTransponder::BOk_Click);
    connect(BAnnulla, &QPushButton::clicked, this, &FrmModDatiTransponder::BAnnulla_Click);

    spunte_.Collega({{CkPolarita, CPolarita},
                     {CkSymbolRate, TSR},
                     {CkFec, CFec},
                     {CkTID, TTID},
                     {CkNID, TNID},
                     {CkFreqDrift, TFreqDrift},
                     {CkGMTError, TGMTError},
                     {CkSpectrum, CSpectrum},
                     {CkPilot, CPilot},
                     {CkNome, TNome},
                     {CkSatellite, CSatellite}});
    // The kind's own tick only counts for Ok; its list stays enabled.
    spunte_.Aggiungi(CkTrasmissione);
    connect(CkTrasmissione, &QCheckBox::toggled, this, &FrmModDatiTransponder::AbilitaOk);
    // Connected before the constructor fills the list, so the handler already runs during
    // addItems; the widgets it touches, CFec among them, exist by now.
    connect(CTrasmissione, &QComboBox::currentIndexChanged, this, &FrmModDatiTransponder::CTrasmissione_Click);
    CBandwidth->setEnabled(false);
    for (const auto& c : CampiNumerici)
        ControllaAllUscita(this->*c.campo, 0, c.massimo);
    SelezionaAllIngresso(TNome);
}

void FrmModDatiTransponder::AbilitaOk() {
    spunte_.AbilitaOk();
}

// Refills the FEC list for the current kind and offers Pilot for the two DVB-S2 kinds alone. The
// choice returns to entry 0 because the old index belonged to the list just cleared.
void FrmModDatiTransponder::CaricaFEC() {
    CFec->clear();
    const int tipo = CTrasmissione->currentIndex();
    if (tipo == TRASM_S2_8PSK || tipo == TRASM_S2_QPSK) {
        for (const char* f : VociFecDVBS2)
            CFec->addItem(QString::fromLatin1(f));
        CkPilot->setEnabled(true);
    } else {
        for (const char* f : VociFecDVBS)
            CFec->addItem(QString::fromLatin1(f));
        CkPilot->setEnabled(false);
    }
    CFec->setCurrentIndex(0);
    CkPilot->setChecked(false);
}

// Clears the ticks in both directions, so even a switch between two satellite kinds drops ticks
// already set on these fields. Bandwidth has no tick of its own and is enabled exactly when the
// satellite fields are not. Frequency drift, GMT error, spectrum and name are left as they are.
void FrmModDatiTransponder::AbilitaControlliSAT(bool valore) {
    for (QCheckBox* c : {CkPolarita, CkSymbolRate, CkFec, CkTID, CkNID}) {
        c->setEnabled(valore);
        c->setChecked(false);
    }
    CBandwidth->setEnabled(!valore);
    for (QCheckBox* c : {CkPilot, CkSatellite}) {
        c->setEnabled(valore);
        c->setChecked(false);
    }
}

void FrmModDatiTransponder::CTrasmissione_Click() {
    if (CTrasmissione->currentIndex() == TRASM_TERRESTRE) {
        // The FEC list keeps its old entries here; Scelta still reports an index into it, but with
        // fec false because CkFec is disabled and unticked.
        AbilitaControlliSAT(false);
    } else {
        // CaricaFEC has to come second: this call enables CkPilot, and CaricaFEC disables it again
        // for DVB-S.
        AbilitaControlliSAT(true);
        CaricaFEC();
    }
}

// Texts go out as typed and list choices as indexes, ticked or not; the flags tell which of them
// count.
SceltaDatiTransponder FrmModDatiTransponder::Scelta() const {
    SceltaDatiTransponder s;
    auto attiva = [](const QCheckBox* c) { return c->isEnabled() && c->isChecked(); };
    s.polarita = attiva(CkPolarita);
    s.symbolRate = attiva(CkSymbolRate);
    s.trasmissione = attiva(CkTrasmissione);
    s.fec = attiva(CkFec);
    s.tid = attiva(CkTID);
    s.nid = attiva(CkNID);
    s.freqDrift = attiva(CkFreqDrift);
    s.gmtError = attiva(CkGMTError);
    s.spectrum = attiva(CkSpectrum);
    s.pilot = attiva(CkPilot);
    s.nome = attiva(CkNome);
    s.satellite = attiva(CkSatellite);
    s.vocePolarita = CPolarita->currentIndex();
    s.voceTrasmissione = CTrasmissione->currentIndex();
    s.voceFec = CFec->currentIndex();
    s.voceBanda = CBandwidth->currentIndex();
    s.voceSpectrum = CSpectrum->currentIndex();
    s.voceSatellite = CSatellite->currentIndex();
    s.valPilot = CPilot->isChecked();
    s.testoSR = TestoCp(TSR->text());
    s.testoTID = TestoCp(TTID->text());
    s.testoNID = TestoCp(TNID->text());
    s.testoDrift = TestoCp(TFreqDrift->text());
    s.testoGMT = TestoCp(TGMTError->text());
    s.testoNome = TestoCp(TNome->text());
    return s;
}

bool FrmModDatiTransponder::ControllaCampiSpuntati() {
    for (const auto& c : CampiNumerici) {
        // Unticked fields may hold anything: a TID of 70000 stops Ok only while CkTID is enabled
        // and ticked.
        QCheckBox* spunta = this->*c.spunta;
        if (spunta->isEnabled() && spunta->isChecked() && !ControllaCampo(this->*c.campo, 0, c.massimo)) return false;
    }
    return true;
}

void FrmModDatiTransponder::BOk_Click() {
    // Enter presses Ok while a field may still hold text that its own check has not seen.
    if (!ControllaCampiSpuntati()) return;
    ClessidraAttiva clessidra;
    ApplicaDatiTransponder(Scelta(), ServiziVista().RigheSelezionate(Vista::Transponder));
    accept();
}

void FrmModDatiTransponder::BAnnulla_Click() {
    reject();
}
