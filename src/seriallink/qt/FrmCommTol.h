// The decoder transfer window: the user picks the decoder model and the serial port and presses Start; the
// window writes the open list with the model's writer into a temporary file and sends it, or receives the
// decoder's list into one, with a progress bar, a packet counter and a log, and closes itself on success.
// Shown modally by the send and receive commands after they set ModoCOMM.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

#include "platform/qt/attese/PompaEventiQt.h"
#include "platform/seriale/FabbricaPortaSeriale.h"
#include "seriallink/CollegamentoTol.h"
#include "seriallink/FinestraTrasferimento.h"
#include "seriallink/qt/ControlliComuni.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

class FrmCommTol : public QDialog, public IFinestraTrasferimento, private ControlliComuniTrasferimento {
    Q_OBJECT
public:
    // porte: the devices the port list offers (the devices present when not given); cartellaTemporanea: where
    // the temporary list files go (the system's temporary folder when empty).
    explicit FrmCommTol(QWidget* parent = nullptr, TempiTol tempi = {}, std::vector<std::string> porte = {},
                        std::string cartellaTemporanea = {});
    ~FrmCommTol() override;

    // The buttons.
    void BInizia_Click();
    void BFerma_Click();
    void BEsci_Click();

    // IFinestraTrasferimento.
    void AggiungiRigaMonitor(const std::string& riga) override;
    void SvuotaMonitor() override;
    void ImmaginePorta(bool aperta) override;
    void StatoInCorso() override;
    void StatoInattivo() override;
    void MostraProgresso(int percentuale, const std::string& pacchetti) override;
    void MostraPacchetti(const std::string& pacchetti) override;

    bool InCorso() const { return inCorso_; }
    bool PortaApertaOra() const { return link_.PortaAperta(); }
    bool ImmagineAperta() const { return immagineAperta_; }

    // Escape: Stop while a transfer runs, Exit otherwise.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaControlli();
    void Form_Load();
    int ModelloPreselezionato() const;
    // Writes the open list for sending with the model's writer; false after the writer's own messages.
    static bool ScriviListaModello(int modello, const std::string& percorso);

    std::vector<std::string> porte_;
    std::string cartellaTemporanea_;
    std::unique_ptr<IPortaSeriale> porta_ = NuovaPortaSeriale();
    PompaEventiQt pompa_;
    CollegamentoTol link_;
    bool inCorso_ = false;

    QComboBox* CDecoder = nullptr;
    QLabel* LabDecoder = nullptr;
    QLabel* LabPortaCom = nullptr;
    QPlainTextEdit* TMonitor = nullptr;
    QLabel* LabMonitor = nullptr;
    QLabel* LabPacchetti = nullptr;
};

// The models of the window's list, in its order: name, list type, extension of the temporary file.
struct ModelloDecoderTol {
    const char* nome;
    std::int16_t tipo;
    const char* estensione;
};
extern const ModelloDecoderTol ModelliDecoderTol[5];
