// The channel editor: one channel's name, PIDs, ECMs, satellite and transponder, conditional-access systems,
// flags, TV or radio, provider, favourite groups, audio mode, volume, video format, tuner and audio PIDs. It edits
// the working copy TmpCanale; Ok writes it back (modify) or leaves it for the caller to insert (insert).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editing/DialogoEditor.h"
#include "model/Record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class VistaLista;

class FrmModCanale : public DialogoEditor {
    Q_OBJECT
public:
    // canale: the channel edited, or the index a new channel will take.
    explicit FrmModCanale(std::int16_t canale, QWidget* parent = nullptr);

    VistaLista* ListAudioPid() const { return listAudioPid_; }

    // The audio PID list's buttons, keys and drop.
    void BAPidAdd_Click();
    void BAPidMod_Click();
    void BAPidCanc_Click();
    void RilasciaAudioPid(int destinazione);

protected:
    void Conferma() override;
    bool CambiatoFuoriDaiCampi() const override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void Form_Load();
    void CaricaListaAudio();
    void CSatellite_Click();
    void RiempiTransponder(bool allineati, int daSelezionare);
    void TNome_Change();
    // What the user changed of the fields, written into c; and the groups ticked or unticked.
    void ScriviCampi(DatiCanale& c) const;
    void ScriviGruppi(std::int16_t idCanale) const;
    void TrascinaSopraAudio(const QPoint& punto);
    QLineEdit* NumeroConEtichetta(const char* nome, const QString& etichetta, double massimo, int riga, int colonna);

    QLabel* labNumCanale_;
    QLineEdit* tNome_;
    QLineEdit *tSid_, *tPMT_, *tPCR_, *tVPid_, *tTPid_, *tVEcm_, *tAEcm_;
    QCheckBox* cSub_;
    QComboBox* cSatellite_;
    QComboBox* cTransponder_;
    std::array<QCheckBox*, 15> cas_{};
    std::array<QCheckBox*, 6> flag_{};
    QRadioButton* oTv_;
    QRadioButton* oRadio_;
    QComboBox* cProvider_;
    QListWidget* listaPreferiti_;
    QComboBox* cAudioMode_;
    QComboBox* cVolume_;
    QComboBox* cFormatoVideo_;
    std::array<QRadioButton*, 2> oTuner_{};
    VistaLista* listAudioPid_;
    QWidget* bAPidAdd_;
    QWidget* bAPidCanc_;
    QWidget* bAPidMod_;
    QWidget* griglia_ = nullptr;
    int satelliteFuoriLista_ = -1;
    // The working copy's audio PIDs as the dialog showed them.
    DatiCanale audioMostrati_;
    const std::int16_t canale_;
};
