/*
 * Drives a Clarke-Tech link from a modal window whose exchanges run inside the button and timer
 * handlers. The link waits through an event pump, so other handlers can be entered before an
 * exchange returns; inCorso_ marks a transfer and inControllo_ a timer query, and the handlers
 * test them before they touch the port. Queries made by opening, searching or the timer use the
 * pump that holds back user input, while a transfer uses the normal one so that Stop works.
 * BInizia_Click packs the choices into a request, and ProtocolloClarkeTech reports back through
 * the window's interface methods.
 */
#include "seriallink/qt/FrmComm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "exchange/ApriLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "native_wcxt_ndp/NDFScrittore.h"
#include "platform/finestre/Messaggi.h"
#include "platform/seriale/ElencoPorteSeriali.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/ComboPorte.h"

namespace {

// The order matters: a position here is the combo index, the offset from LISTA_CLARKETECH in
// ModelloPreselezionato, and the posizioneModello of a request.
const char* const ModelliClarkeTech[] = {"Clarke-Tech", "Clarke-Tech Plus", "Clarke-Tech 5000HD-S",
                                         "Clarke-Tech 5000HD-C"};

// Swaps the link's pump for the life of the object.
class PompaTemporanea {
public:
    PompaTemporanea(CollegamentoClarkeTech& link, IPompaEventi& pompa, IPompaEventi& normale)
        : link_(link), normale_(normale) {
        link_.ImpostaPompa(pompa);
    }
    // Restoring in the destructor puts the normal pump back even when the exchange throws.
    ~PompaTemporanea() { link_.ImpostaPompa(normale_); }

private:
    CollegamentoClarkeTech& link_;
    IPompaEventi& normale_;
};

} // namespace

// An empty porte means the system is asked for its serial ports. The link is given references to
// porta_ and pompa_, which the class declares before link_, so they exist before it and outlive
// it. CreaControlli must precede Form_Load, which writes to the widgets.
FrmComm::FrmComm(QWidget* parent, TempiClarkeTech tempi, std::vector<std::string> porte, std::string cartellaTemporanea)
    : QDialog(parent), porte_(porte.empty() ? ElencaPorteSeriali() : std::move(porte)),
      cartellaTemporanea_(std::move(cartellaTemporanea)), link_(*porta_, pompa_, tempi) {
    setObjectName("FrmComm");
    setModal(true);
    CreaControlli();
    Form_Load();
}

FrmComm::~FrmComm() {
    // Stopped before the port closes, so that no further tick asks for it.
    Timer1->stop();
    link_.ChiudiPortaCOMM();
}

// The result of f is made while the temporary pump is in place; the normal pump returns
// afterwards, as p goes out of scope. An exchange inside f therefore runs entirely without user
// input.
template <class F> auto FrmComm::SenzaInputUtente(F&& f) {
    PompaTemporanea p(link_, pompaSenzaInput_, pompa_);
    return f();
}

void FrmComm::CreaControlli() {
    CreaControlliComuni();
    Label1 = Nominato(new QLabel, "Label1");
    Label1->setBuddy(CComm);
    BApri = Nominato(new QPushButton, "BApri");
    BChiudi = Nominato(new QPushButton, "BChiudi");
    BAuto = Nominato(new QPushButton, "BAuto");
    Label7 = Nominato(new QLabel, "Label7");
    LabStato = Nominato(new QLabel, "LabStato");
    LabDecoder = Nominato(new QLabel, "LabDecoder");
    CDecoder = Nominato(new QComboBox, "CDecoder");
    LabDecoder->setBuddy(CDecoder);
    Frame1 = Nominato(new QGroupBox, "Frame1");
    Label3 = Nominato(new QLabel, "Label3");
    Label5 = Nominato(new QLabel, "Label5");
    Label4 = Nominato(new QLabel, "Label4");
    Label6 = Nominato(new QLabel, "Label6");
    LabTipoHW = Nominato(new QLabel, "LabTipoHW");
    LabVersioneHW = Nominato(new QLabel, "LabVersioneHW");
    LabVersioneLoader = Nominato(new QLabel, "LabVersioneLoader");
    LabVersioneSW = Nominato(new QLabel, "LabVersioneSW");
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The interval comes from the link's own timings, so times passed to the constructor also
    // govern the check.
    Timer1->setInterval(static_cast<int>(link_.Tempi().intervalloControllo.count()));

    auto* porta = new QGridLayout;
    porta->addWidget(Label1, 0, 0);
    porta->addWidget(CComm, 0, 1);
    porta->addWidget(BApri, 0, 2);
    porta->addWidget(BChiudi, 0, 3);
    porta->addWidget(BAuto, 0, 4);
    porta->addWidget(Label7, 1, 0);
    auto* stato = new QHBoxLayout;
    stato->addWidget(LabStato, 1);
    stato->addWidget(Image1);
    porta->addLayout(stato, 1, 1);
    porta->addWidget(LabDecoder, 2, 0);
    porta->addWidget(CDecoder, 2, 1);
    porta->setColumnStretch(1, 1);

    auto* info = new QGridLayout(Frame1);
    QLabel* righe[4][2] = {
        {Label3, LabTipoHW}, {Label5, LabVersioneHW}, {Label4, LabVersioneLoader}, {Label6, LabVersioneSW}};
    for (int i = 0; i < 4; ++i) {
        info->addWidget(righe[i][0], i, 0);
        info->addWidget(righe[i][1], i, 1);
    }
    info->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(porta);
    layout->addWidget(Frame1);
    layout->addLayout(rigaProgresso_);
    layout->addLayout(rigaPulsanti_);

    connect(BApri, &QPushButton::clicked, this, &FrmComm::BApri_Click);
    connect(BAuto, &QPushButton::clicked, this, &FrmComm::BAuto_Click);
    connect(BChiudi, &QPushButton::clicked, this, &FrmComm::BChiudi_Click);
    connect(BEsci, &QPushButton::clicked, this, &FrmComm::BEsci_Click);
    connect(BFerma, &QPushButton::clicked, this, &FrmComm::BFerma_Click);
    connect(BInizia, &QPushButton::clicked, this, &FrmComm::BInizia_Click);
    // Choosing a model can make sending possible, so Start is judged again; during a transfer it
    // has to stay disabled.
    connect(CDecoder, &QComboBox::currentIndexChanged, this, [this] {
        if (!inCorso_) AbilitaInizia(true);
    });
    connect(Timer1, &QTimer::timeout, this, &FrmComm::Timer1_Timer);
}

// Chooses the model offered for sending. The remembered DecoderCom counts within 0 to 3, and a
// value such as 4 falls back to 0. It is used when following the list's type is switched off or
// the list is LISTA_NDP. Otherwise a Clarke-Tech type gives its offset, so LISTA_CLARKETECH itself
// gives 0, and a foreign type gives -1: nothing is selected and Start stays disabled until the
// user picks a model.
int FrmComm::ModelloPreselezionato() const {
    const std::int16_t tipo = Lista().TipoListaAperta;
    const int memorizzato = DecoderCom >= 0 && DecoderCom < 4 ? DecoderCom : 0;
    if (!SelezionaDecoderLista || tipo == LISTA_NDP) return memorizzato;
    if (tipo >= LISTA_CLARKETECH && tipo <= LISTA_CT5000HDC) return tipo - LISTA_CLARKETECH;
    return -1;
}

void FrmComm::Form_Load() {
    // The direction is fixed here for the window's life; a later change of ModoCOMM does not
    // affect it. A mode other than COMM_UPLOAD counts as receiving.
    ricezione_ = ModoCOMM != COMM_UPLOAD;
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    setWindowTitle(TestoFinestra(ricezione_ ? 85 : 86) + QStringLiteral(" [Clarke-Tech]"));
    CDecoder->setEnabled(!ricezione_);

    Label1->setText(TestoFinestra(169));
    BApri->setText(TestoFinestra(170));
    BChiudi->setText(TestoFinestra(171));
    BAuto->setText(TestoFinestra(172));
    TestiPulsanti();
    Label7->setText(TestoFinestra(176));
    LabDecoder->setText(TestoFinestra(16));
    Frame1->setTitle(TestoFinestra(177));
    Label3->setText(TestoFinestra(178));
    Label5->setText(TestoFinestra(179));
    Label4->setText(TestoFinestra(180));
    Label6->setText(TestoFinestra(181));

    MostraPortaRicordata(CComm, porte_);
    BChiudi->setEnabled(false);
    BFerma->setEnabled(false);
    LabStato->setText(TestoFinestra(166));
    LabPercentuale->setText(QStringLiteral("0 %"));
    ImmaginePorta(false);

    // When receiving, the model list stays empty and disabled, so the request carries -1 as its
    // model position.
    if (!ricezione_) {
        for (const char* m : ModelliClarkeTech)
            CDecoder->addItem(QString::fromUtf8(m));
        CDecoder->setCurrentIndex(ModelloPreselezionato());
    }
    AbilitaInizia(true);
    SvuotaInfo();
    // Results of an earlier transfer are cleared, so that leaving without a transfer reads as no
    // file and no success.
    NomeFileTmpDecoder.clear();
    boolImportExportDecoder = false;
}

void FrmComm::AbilitaInizia(bool abilitato) {
    // Sending needs an open list and the model it is written for.
    BInizia->setEnabled(abilitato && (ricezione_ || (Lista().ListaAperta && CDecoder->currentIndex() >= 0)));
}

void FrmComm::SvuotaInfo() {
    for (QLabel* l : {LabTipoHW, LabVersioneHW, LabVersioneLoader, LabVersioneSW})
        l->clear();
}

bool FrmComm::TimerAttivo() const {
    return Timer1->isActive();
}

void FrmComm::BApri_Click() {
    const PortaScelta p = PortaDallaCombo(CComm, porte_);
    if (!link_.ApriPortaCOMM(p.dispositivo)) {
        Beep();
        MostraMessaggio(TestoPortaNonAperta(p.numero, p.dispositivo), TipoMessaggio::Critico);
        return;
    }
    LabStato->setText(TestoFinestra(165));
    // The port can be open with no receiver answering. The window still counts as connected then,
    // but the open picture is shown only after a successful answer.
    const RisultatoInfo info = SenzaInputUtente([this] { return link_.PrendiInfoDecoder(); });
    ApplicaInfo(info);
    if (info.riuscito) ImmaginePorta(true);
    // Started after the first query, so a tick can't begin a second one in the middle of it.
    Timer1->start();
    BApri->setEnabled(false);
    CComm->setEnabled(false);
    BChiudi->setEnabled(true);
    BAuto->setEnabled(false);
}

// Searches the entries in order for a port where a receiver answers. The buttons take their
// connected state before the search, and the selection moves along with it, so the list shows
// which port is being tried. A port that won't open is passed over without a message; a single
// message follows when the whole search fails.
void FrmComm::BAuto_Click() {
    BApri->setEnabled(false);
    CComm->setEnabled(false);
    BChiudi->setEnabled(true);
    BAuto->setEnabled(false);
    const int ricordata = CComm->currentIndex();
    bool trovata = false;
    for (int i = 0; i < CComm->count() && !trovata; ++i) {
        CComm->setCurrentIndex(i);
        if (!link_.ApriPortaCOMM(porte_[static_cast<std::size_t>(i)])) continue;
        SenzaInputUtente([&] {
            if (link_.TrovaDecoder()) {
                ImmaginePorta(true);
                ApplicaInfo(link_.PrendiInfoDecoder());
                trovata = true;
            }
            return 0;
        });
        // Closed after each try, including the successful one, because BApri_Click opens the port
        // anew.
        link_.ChiudiPortaCOMM();
    }
    if (trovata) {
        // The loop left the found entry selected, and BApri_Click reads that selection. It also
        // repeats the query and starts the timer, so both ways of connecting end in the same
        // state.
        BApri_Click();
        return;
    }
    Beep();
    MostraMessaggio(TestoMsg(40), TipoMessaggio::Critico);
    // The search moved the selection; a failed one gives the user's choice back.
    CComm->setCurrentIndex(ricordata);
    BApri->setEnabled(true);
    CComm->setEnabled(true);
    BAuto->setEnabled(true);
    BChiudi->setEnabled(false);
}

void FrmComm::BChiudi_Click() {
    link_.ChiudiPortaCOMM();
    LabStato->setText(TestoFinestra(166));
    Timer1->stop();
    ImmaginePorta(false);
    SvuotaInfo();
    BApri->setEnabled(true);
    CComm->setEnabled(true);
    BAuto->setEnabled(true);
    BChiudi->setEnabled(false);
}

void FrmComm::BEsci_Click() {
    if (inCorso_) return;
    Timer1->stop();
    link_.ChiudiPortaCOMM();
    // The base version is called on purpose: this class's reject() would lead straight back here.
    QDialog::reject();
}

void FrmComm::BFerma_Click() {
    // Just a request: the handler returns at once, and the window stays busy until
    // ProtocolloClarkeTech has returned in BInizia_Click.
    link_.boolFerma = true;
}

void FrmComm::Timer1_Timer() {
    // A check already running, or a transfer, has the port.
    if (inControllo_ || inCorso_ || !link_.PortaAperta()) return;
    // Raised before the query because its pump can let the timer tick again. BInizia_Click tests
    // the same flag, so a transfer can't start in the middle of a check.
    inControllo_ = true;
    const RisultatoInfo info = SenzaInputUtente([this] { return link_.PrendiInfoDecoder(); });
    inControllo_ = false;
    // The picture follows the receiver's answer, not the state of the port: a receiver that falls
    // silent shows as closed while the port stays open.
    ImmaginePorta(info.riuscito);
    ApplicaInfo(info);
}

// Starts a transfer and stays in this call until it has ended. A typed device path goes into the
// request with number 0 and position -1. The protocol gets the list writer as a function, so it
// decides when the list is written and with which type.
void FrmComm::BInizia_Click() {
    if (inCorso_ || inControllo_) return;
    const PortaScelta p = PortaDallaCombo(CComm, porte_);
    RichiestaClarkeTech r;
    r.ricezione = ricezione_;
    r.dispositivo = p.dispositivo;
    r.numeroPorta = p.numero;
    r.posizionePorta = p.posizione;
    r.posizioneModello = CDecoder->currentIndex();
    r.scriviLista = [](const std::string& percorso, std::int16_t tipo) { return SalvaListaNDFComm(percorso, tipo); };
    r.cartellaTemporanea = cartellaTemporanea_;

    // Holds off a second start, the timer's query and the closing of the window while the protocol
    // works with the port and the window.
    inCorso_ = true;
    const EsitoClarkeTech esito = ProtocolloClarkeTech(link_, *this, r);
    inCorso_ = false;
    if (esito.riuscito) {
        boolImportExportDecoder = true;
        NomeFileTmpDecoder = esito.fileRicevuto;
        if (ricezione_) Lista().TipoListaAperta = LISTA_CLARKETECH;
    }
    // Has to follow the reset of inCorso_, since BEsci_Click does nothing while that is set.
    if (esito.chiudiFinestra) BEsci_Click();
}

void FrmComm::reject() {
    if (inCorso_)
        BFerma_Click();
    else
        BEsci_Click();
}

void FrmComm::closeEvent(QCloseEvent* evento) {
    if (inCorso_) {
        BFerma_Click();
        // BInizia_Click is still running further down the call stack and needs the window and its
        // link, so closing becomes a request to stop.
        evento->ignore();
        return;
    }
    Timer1->stop();
    link_.ChiudiPortaCOMM();
    QDialog::closeEvent(evento);
}

void FrmComm::MostraStato(int etichetta) {
    LabStato->setText(TestoFinestra(etichetta));
}

// Lascia keeps the versions already shown, Svuota blanks them, and Mostra replaces the four of
// them.
void FrmComm::ApplicaInfo(const RisultatoInfo& info) {
    switch (info.etichette) {
    case RisultatoInfo::Etichette::Lascia:
        return;
    case RisultatoInfo::Etichette::Svuota:
        SvuotaInfo();
        return;
    case RisultatoInfo::Etichette::Mostra: {
        // This order must match info.testi: hardware type, hardware version, loader version,
        // software version.
        QLabel* etichette[4] = {LabTipoHW, LabVersioneHW, LabVersioneLoader, LabVersioneSW};
        for (int i = 0; i < 4; ++i)
            etichette[i]->setText(QString::fromStdString(info.testi[i]));
        return;
    }
    }
}

void FrmComm::ImmaginePorta(bool aperta) {
    MostraImmaginePorta(aperta);
}

// Locks the choice of port as BApri_Click does. BChiudi is left alone here; ControlliFine enables
// it.
void FrmComm::PortaAperta() {
    BApri->setEnabled(false);
    CComm->setEnabled(false);
    BAuto->setEnabled(false);
}

void FrmComm::Timer(bool acceso) {
    if (acceso)
        Timer1->start();
    else
        Timer1->stop();
}

void FrmComm::ControlliTrasferimento() {
    // The model is locked just when sending; when receiving, Form_Load has already disabled it.
    if (!ricezione_) CDecoder->setEnabled(false);
    BChiudi->setEnabled(false);
    AbilitaInizia(false);
    BEsci->setEnabled(false);
    BFerma->setEnabled(true);
    BFerma->setDefault(true);
}

// Undoes ControlliTrasferimento but leaves BApri, CComm and BAuto as they are; BChiudi_Click frees
// those.
void FrmComm::ControlliFine() {
    BChiudi->setEnabled(true);
    // Asks again for an open list and a chosen model, so Start may stay disabled when sending.
    AbilitaInizia(true);
    BEsci->setEnabled(true);
    BFerma->setEnabled(false);
    BInizia->setDefault(true);
    if (!ricezione_) CDecoder->setEnabled(true);
}

void FrmComm::MostraProgresso(int percentuale) {
    MostraPercentuale(percentuale);
}
