/*
 * Sends the open list to one of five decoder models, or receives one from it, through a temporary
 * file. When sending, BInizia_Click writes the list to that file in the chosen model's format and
 * then hands the file to the transfer; when receiving, the transfer comes first and the file's
 * name is left in NomeFileTmpDecoder for the caller. The link reports progress through the
 * window's interface methods while BInizia_Click is still running, so inCorso_ keeps the window
 * from closing under it. A successful transfer closes the window, and a failed one leaves it open
 * for another try.
 */
#include "seriallink/qt/FrmCommTol.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "exchange/ApriLista.h"
#include "model/Impostazioni.h"
#include "model/Modello.h"
#include "native/ListaDL4700.h"
#include "native/ListaDL9200.h"
#include "native/ListaRECZ47.h"
#include "platform/file/FileTemporaneo.h"
#include "platform/finestre/Messaggi.h"
#include "platform/seriale/ElencoPorteSeriali.h"
#include "seriallink/ProtocolloA.h"
#include "seriallink/ProtocolloB.h"
#include "seriallink/ScritturaPerInvio.h"
#include "seriallink/StatoDecoder.h"
#include "seriallink/TestiCollegamento.h"
#include "seriallink/qt/ComboPorte.h"

// The position is also the combo index and the value kept in DecoderCom, so a new order would
// change the meaning of a remembered choice. The extension is given to the temporary file.
const ModelloDecoderTol ModelliDecoderTol[5] = {{"DL4700", LISTA_DL4700, ".qvs"},
                                                {"DL9200", LISTA_DL9200, ".qvp"},
                                                {"REC-Z47", LISTA_RECZ47, ".z47"},
                                                {"REC-T7", LISTA_RECT7, ".bin"},
                                                {"REC-QB8", LISTA_RECQB8, ".bin"}};

namespace {

// The header records of the 0x55AA55AA family, kept while a list is written with another model's header.
struct CopiaHeader {
    std::vector<Byte> header;
    std::vector<Byte> sezioneF0;

    // Copies both records on construction. Restoring is not tied to the destructor, so whoever
    // makes a copy has to call Ripristina.
    CopiaHeader() : header(Lista().HeaderDL9200), sezioneF0(Lista().SezioneF0DL9200) {}
    void Ripristina() const {
        Lista().HeaderDL9200 = header;
        Lista().SezioneF0DL9200 = sezioneF0;
    }
};

} // namespace

// The link receives this window as its listener, along with the port and the pump. An empty porte
// means the system is asked for its serial ports.
FrmCommTol::FrmCommTol(QWidget* parent, TempiTol tempi, std::vector<std::string> porte, std::string cartellaTemporanea)
    : QDialog(parent), porte_(porte.empty() ? ElencaPorteSeriali() : std::move(porte)),
      cartellaTemporanea_(std::move(cartellaTemporanea)), link_(*porta_, pompa_, *this, tempi) {
    setObjectName("FrmCommTol");
    setModal(true);
    CreaControlli();
    Form_Load();
}

FrmCommTol::~FrmCommTol() {
    link_.ChiudiPortaCOMM();
}

void FrmCommTol::CreaControlli() {
    CreaControlliComuni();
    CDecoder = Nominato(new QComboBox, "CDecoder");
    LabDecoder = Nominato(new QLabel, "LabDecoder");
    LabPortaCom = Nominato(new QLabel, "LabPortaCom");
    LabDecoder->setBuddy(CDecoder);
    LabPortaCom->setBuddy(CComm);
    TMonitor = Nominato(new QPlainTextEdit, "TMonitor");
    TMonitor->setReadOnly(true);
    TMonitor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Long monitor lines keep to one row and scroll sideways, so the columns of the fixed font
    // stay aligned.
    TMonitor->setLineWrapMode(QPlainTextEdit::NoWrap);
    LabMonitor = Nominato(new QLabel(QStringLiteral("Monitor")), "LabMonitor");
    LabPacchetti = Nominato(new QLabel, "LabPacchetti");
    LabPacchetti->setMinimumWidth(80);
    LabPacchetti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* scelte = new QGridLayout;
    scelte->addWidget(LabDecoder, 0, 0);
    scelte->addWidget(CDecoder, 0, 1);
    scelte->addWidget(LabPortaCom, 1, 0);
    scelte->addWidget(CComm, 1, 1);
    scelte->addWidget(Image1, 1, 2);
    scelte->setColumnStretch(1, 1);

    // The packet counter goes at the end of the shared progress row, after the percentage.
    rigaProgresso_->addWidget(LabPacchetti);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(scelte);
    layout->addWidget(LabMonitor);
    layout->addWidget(TMonitor, 1);
    layout->addLayout(rigaProgresso_);
    layout->addLayout(rigaPulsanti_);
    resize(520, 400);

    connect(BInizia, &QPushButton::clicked, this, &FrmCommTol::BInizia_Click);
    connect(BFerma, &QPushButton::clicked, this, &FrmCommTol::BFerma_Click);
    connect(BEsci, &QPushButton::clicked, this, &FrmCommTol::BEsci_Click);
}

// An open list of a known type wins if the setting allows it: LISTA_RECZ47 gives 2. Otherwise the
// remembered DecoderCom is used, and one outside 0 to 4, such as 5, becomes 0.
int FrmCommTol::ModelloPreselezionato() const {
    const auto& m = Lista();
    if (m.ListaAperta && SelezionaDecoderLista) {
        for (int i = 0; i < 5; ++i)
            if (ModelliDecoderTol[i].tipo == m.TipoListaAperta) return i;
    }
    return DecoderCom >= 0 && DecoderCom < 5 ? DecoderCom : 0;
}

void FrmCommTol::Form_Load() {
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    setWindowTitle(TestoFinestra(ModoCOMM == COMM_UPLOAD ? 86 : 85));
    LabDecoder->setText(TestoFinestra(16));
    LabPortaCom->setText(TestoFinestra(169));
    TestiPulsanti();

    for (const auto& m : ModelliDecoderTol)
        CDecoder->addItem(QString::fromUtf8(m.nome));
    CDecoder->setCurrentIndex(ModelloPreselezionato());
    MostraPortaRicordata(CComm, porte_);

    BFerma->setEnabled(false);
    BInizia->setDefault(true);
    link_.ChiudiPortaCOMM();
    LabPercentuale->setText(QStringLiteral("0%"));
    LabPacchetti->clear();
    ImmaginePorta(false);

    // Cleared on loading, so a window left without a transfer reports no success and no file.
    NomeFileTmpDecoder.clear();
    boolImportExportDecoder = false;
}

bool FrmCommTol::ScriviListaModello(int modello, const std::string& percorso) {
    const std::int16_t tipo = ModelliDecoderTol[modello].tipo;
    try {
        switch (tipo) {
        case LISTA_DL4700:
            return SalvaListaDL4700(percorso, 0);
        case LISTA_RECZ47:
            return SalvaListaRECZ47(percorso, 0);
        default:
            // The remaining three models share this writer and are told apart by the type passed
            // to it.
            return SalvaListaDL9200(percorso, 0, tipo);
        }
    } catch (const std::exception&) {
        // An exception counts as a failed write, so the caller has one kind of failure to handle.
        return false;
    }
}

void FrmCommTol::BInizia_Click() {
    if (inCorso_) return;
    // With nothing selected the index is -1, which is taken as the first model.
    const int modello = std::max(0, CDecoder->currentIndex());
    const ModelloDecoderTol& m = ModelliDecoderTol[modello];
    const PortaScelta porta = PortaDallaCombo(CComm, porte_);
    // Remembered before the transfer, so the choice is kept even if that fails.
    DecoderCom = static_cast<std::int16_t>(modello);

    // The temporary file is created exclusively, and removed on every path but a successful receive.
    std::unique_ptr<FileTemporaneo> file;
    try {
        file = std::make_unique<FileTemporaneo>("TempQV", m.estensione, cartellaTemporanea_);
    } catch (const std::exception&) {
        std::error_code ec;
        // The error code overload keeps a failing folder lookup from throwing while the message is
        // being put together.
        const std::string cartella =
            cartellaTemporanea_.empty() ? std::filesystem::temp_directory_path(ec).string() : cartellaTemporanea_;
        Beep();
        MostraMessaggio(TestoSalvataggioFallito(cartella), TipoMessaggio::Critico);
        return;
    }
    const bool ricezione = ModoCOMM == COMM_DOWNLOAD;
    std::optional<CopiaHeader> copia;
    if (!ricezione) {
        // A list sent as another model of the family carries that model's header; the list keeps its own.
        if (FamigliaDL9200(m.tipo) && m.tipo != Lista().TipoListaAperta) {
            // The copy has to be taken before ImpostaHeaderDL9200 changes the header, or it would
            // keep the new one.
            copia.emplace();
            ImpostaHeaderDL9200(m.tipo);
        }
        if (!ScriviPerInvio(file->Percorso(), [&] { return ScriviListaModello(modello, file->Percorso()); })) {
            // The way out after a failed write: the list gets its own header back, and the
            // temporary file goes as file leaves scope.
            if (copia) copia->Ripristina();
            return;
        }
    }

    // The link remembers the port once it opened.
    link_.ImpostaPorta(porta.dispositivo, porta.numero);
    link_.ImpostaRicezione(ricezione);
    // From here on Exit and closing are refused or turned into a stop, because the transfer uses
    // the link and the file of this call.
    inCorso_ = true;
    // The model's family picks the protocol: DL4700 and REC-Z47 go through the second function.
    const bool riuscito = FamigliaDL9200(m.tipo) ? TrasferisciListaDL9200_RECT7(link_, file->Percorso(), m.tipo)
                                                 : TrasferisciListaDL4700_RECZ47(link_, file->Percorso(), m.tipo);
    inCorso_ = false;
    link_.ChiudiPortaCOMM();
    // The other model's header stays in the list during the transfer and is replaced whether or
    // not that succeeded.
    if (copia) copia->Ripristina();
    if (!riuscito) return;

    boolImportExportDecoder = true;
    if (ricezione) {
        Lista().TipoListaAperta = m.tipo;
        // Trattieni ends the automatic removal, so the file outlives this call.
        // Mnu_CommDownload_Click opens it and then removes it.
        NomeFileTmpDecoder = file->Trattieni();
    }
    accept();
}

void FrmCommTol::BFerma_Click() {
    link_.Ferma();
}

void FrmCommTol::BEsci_Click() {
    if (inCorso_) return;
    link_.ChiudiPortaCOMM();
    // The base version, because this class's reject() calls BEsci_Click.
    QDialog::reject();
}

void FrmCommTol::reject() {
    if (inCorso_)
        BFerma_Click();
    else
        BEsci_Click();
}

void FrmCommTol::closeEvent(QCloseEvent* evento) {
    // Closing in the middle of a transfer stops it; the window stays until the transfer has ended.
    if (inCorso_) {
        BFerma_Click();
        evento->ignore();
        return;
    }
    link_.ChiudiPortaCOMM();
    QDialog::closeEvent(evento);
}

void FrmCommTol::AggiungiRigaMonitor(const std::string& riga) {
    TMonitor->appendPlainText(QString::fromStdString(riga));
    TMonitor->verticalScrollBar()->setValue(TMonitor->verticalScrollBar()->maximum());
    // Draws the line at once instead of waiting for the event loop, which the running transfer
    // holds up.
    TMonitor->repaint();
}

void FrmCommTol::SvuotaMonitor() {
    TMonitor->clear();
}

void FrmCommTol::ImmaginePorta(bool aperta) {
    MostraImmaginePorta(aperta);
}

void FrmCommTol::StatoInCorso() {
    BFerma->setEnabled(true);
    BFerma->setDefault(true);
    // Stop has to be enabled before this, as a disabled widget can't take the focus. It is done
    // before Start is disabled, so the focus doesn't wander to another control.
    BFerma->setFocus();
    for (QWidget* w : {static_cast<QWidget*>(BInizia), static_cast<QWidget*>(BEsci), static_cast<QWidget*>(CDecoder),
                       static_cast<QWidget*>(CComm)})
        w->setEnabled(false);
    ProgressBar1->setValue(0);
    LabPercentuale->setText(QStringLiteral("0%"));
    LabPacchetti->setText(QStringLiteral("0/0"));
    repaint();
}

void FrmCommTol::StatoInattivo() {
    BFerma->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(BInizia), static_cast<QWidget*>(BEsci), static_cast<QWidget*>(CDecoder),
                       static_cast<QWidget*>(CComm)})
        w->setEnabled(true);
    BInizia->setDefault(true);
    // Comes after the loop for the same reason: Start must be enabled again to take the focus.
    BInizia->setFocus();
    repaint();
}

void FrmCommTol::MostraProgresso(int percentuale, const std::string& pacchetti) {
    MostraPercentuale(percentuale);
    LabPacchetti->setText(QString::fromStdString(pacchetti));
}

// Updates the counter alone, for when the percentage hasn't changed, and draws it at once.
void FrmCommTol::MostraPacchetti(const std::string& pacchetti) {
    LabPacchetti->setText(QString::fromStdString(pacchetti));
    LabPacchetti->repaint();
}
