// The Clarke-Tech link window: opens and closes a serial port, finds the port a receiver answers on, shows the
// receiver's versions and watches the line once a second while the port is open, and its Start sends the open
// list or receives the receiver's list (in the direction ModoCOMM gave when it loaded). No command of the main
// window opens it; an opener sets ModoCOMM first and reads boolImportExportDecoder and NomeFileTmpDecoder after.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/qt/attese/PompaEventiQt.h"
#include "platform/seriale/FabbricaPortaSeriale.h"
#include "seriallink/ProtocolloClarkeTech.h"
#include "seriallink/qt/ControlliComuni.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class FrmComm : public QDialog, public IFinestraClarkeTech, private ControlliComuniTrasferimento {
    Q_OBJECT
public:
    explicit FrmComm(QWidget* parent = nullptr, TempiClarkeTech tempi = {}, std::vector<std::string> porte = {},
                     std::string cartellaTemporanea = {});
    ~FrmComm() override;

    void BApri_Click();
    void BAuto_Click();
    void BChiudi_Click();
    void BEsci_Click();
    void BFerma_Click();
    void BInizia_Click();
    void Timer1_Timer();

    // IFinestraClarkeTech.
    void MostraStato(int etichetta) override;
    void ApplicaInfo(const RisultatoInfo& info) override;
    void ImmaginePorta(bool aperta) override;
    void PortaAperta() override;
    void Timer(bool acceso) override;
    void ControlliTrasferimento() override;
    void ControlliFine() override;
    void MostraProgresso(int percentuale) override;

    bool InCorso() const { return inCorso_; }
    bool PortaApertaOra() const { return link_.PortaAperta(); }
    bool ImmagineAperta() const { return immagineAperta_; }
    bool TimerAttivo() const;

    // Escape: Stop while a transfer runs, Exit otherwise.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaControlli();
    void Form_Load();
    int ModelloPreselezionato() const;
    void SvuotaInfo();
    // Start needs an open list when sending.
    void AbilitaInizia(bool abilitato);
    // An exchange that the user did not start leaves the user's input for after it.
    template <class F> auto SenzaInputUtente(F&& f);

    std::vector<std::string> porte_;
    std::string cartellaTemporanea_;
    bool ricezione_ = false;
    std::unique_ptr<IPortaSeriale> porta_ = NuovaPortaSeriale();
    PompaEventiQt pompa_;
    PompaEventiQt pompaSenzaInput_{true};
    CollegamentoClarkeTech link_;
    bool inCorso_ = false;
    bool inControllo_ = false;

    QLabel* Label1 = nullptr;
    QPushButton* BApri = nullptr;
    QPushButton* BChiudi = nullptr;
    QPushButton* BAuto = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* LabStato = nullptr;
    QLabel* LabDecoder = nullptr;
    QComboBox* CDecoder = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* LabTipoHW = nullptr;
    QLabel* LabVersioneHW = nullptr;
    QLabel* LabVersioneLoader = nullptr;
    QLabel* LabVersioneSW = nullptr;
    QTimer* Timer1 = nullptr;
};
