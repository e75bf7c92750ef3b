// The settings dialog: every user option of the program (default list type, file associations, satellite
// position in names, import and export options, King Of Sat table colour, substitute character, ALi settings
// file, web connection and proxy, site coordinates, import updates, the 16 element colours). It works on its
// controls only: Ok copies them into the settings, writes or removes the file associations and recolours the
// main window's rows; Annulla, Esc and the close box change nothing. The settings file itself is written when the
// program ends.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmImpostazioni : public QDialog {
    Q_OBJECT
public:
    explicit FrmImpostazioni(QWidget* parent = nullptr);

    // The colour a swatch shows now (red in the low byte), and whether Ok must redraw a group's rows.
    std::int32_t ColoreSwatch(int i) const { return colori_[static_cast<std::size_t>(i)]; }
    bool CambioColoriCanali() const { return cambioColori_[0]; }
    bool CambioColoriTransponder() const { return cambioColori_[1]; }
    bool CambioColoriSatelliti() const { return cambioColori_[2]; }
    bool CambioColoriPreferiti() const { return cambioColori_[3]; }

    // The handlers of the buttons and swatches, as their clicks run them.
    void BOk_Click();
    void BDefault_Click();
    void BSettingsALi_Click();
    void LabColoreElemento_Click(int i);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    QWidget* CreaColonnaOpzioni();
    QWidget* CreaColonnaInternet();
    QGroupBox* CreaFrameAggiorna();
    QGroupBox* CreaFrameColori();
    void CollegaRegole();
    void Form_Load();

    void AbilitaOk();
    void RegoleConnessione();
    void ImpostaSwatch(int i, std::int32_t colore);

    // The checks run when a field is left, and again by Ok: false when the value is refused (the field then has
    // the focus again).
    bool TCarattereSost_Verifica();
    bool MCoordinata_Verifica(QLineEdit* campo, int massimo);
    bool TProxy_Verifica();
    bool VerificaCampi();
    void RiprendiFuoco(QLineEdit* campo);
    void ApplicaAssociazioni();
    void RicoloraRighe();

    QComboBox* cTipoListaDefault_ = nullptr;
    std::array<QCheckBox*, 5> cAssocia_{};
    QComboBox* cGradiSat_ = nullptr;
    QCheckBox* cSDXEsportaUnPIDAudio_ = nullptr;
    QCheckBox* cMantieniLayoutGB_ = nullptr;
    QCheckBox* cSelezionaDecoderLista_ = nullptr;
    QCheckBox* cControllaCanaliDoppi_ = nullptr;
    QLineEdit* tKoSTableColor_ = nullptr;
    QLineEdit* tCarattereSost_ = nullptr;
    QLineEdit* tSettingsALi_ = nullptr;
    QRadioButton* oIntRegistro_ = nullptr;
    QRadioButton* oIntDiretta_ = nullptr;
    QRadioButton* oIntProxy_ = nullptr;
    QLineEdit* tProxy_ = nullptr;
    QCheckBox* cProxyUsaAutenticazione_ = nullptr;
    QLineEdit* tProxyUserName_ = nullptr;
    QLineEdit* tProxyPassword_ = nullptr;
    QLineEdit* mLongitudine_ = nullptr;
    QLineEdit* mLatitudine_ = nullptr;
    QComboBox* cEstOvest_ = nullptr;
    QComboBox* cNordSud_ = nullptr;
    QCheckBox* cAggiornaCh_ = nullptr;
    QCheckBox* cAggiornaTp_ = nullptr;
    QCheckBox* cAggiornaSat_ = nullptr;
    std::array<QLabel*, 16> labColoreElemento_{};
    std::array<QLabel*, 16> labColore_{};
    QPushButton* bDefault_ = nullptr;
    QPushButton* bOk_ = nullptr;
    QPushButton* bAnnulla_ = nullptr;

    std::array<std::int32_t, 16> colori_{};
    // Channels, transponders, satellites, favourite groups.
    std::array<bool, 4> cambioColori_{};
    bool inVerifica_ = false;
};
