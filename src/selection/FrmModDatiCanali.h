// The bulk channel editor: one value for chosen fields of every channel selected in the main window's channel
// view. Each field has a tick box that enables its value controls; Ok applies the ticked fields only.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "selection/ModificaDatiCanali.h"
#include "selection/SpunteCampi.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ListaOrdinabile;
class VistaLista;

class FrmModDatiCanali : public QDialog {
    Q_OBJECT
public:
    explicit FrmModDatiCanali(QWidget* padre = nullptr);

    void AbilitaOk();
    void CTransponder_Click();
    void BOk_Click();
    void BAnnulla_Click();
    // The dialog's choices as its controls show them.
    SceltaDatiCanali Scelta() const;
    // The checkable rows of the group list.
    ListaOrdinabile& Gruppi() const { return *gruppi_; }

    QCheckBox* CkTransponder;
    QComboBox* CTransponder;
    QLabel* Label9;
    QLabel* LabSatellite;
    QCheckBox* CCodifica;
    QGroupBox* FrameCodifica;
    std::array<QCheckBox*, 15> SistemiCodifica{}; // CCodVia ... CCodUnknown, in bit order
    QCheckBox* CkMantieniCodifica;
    QCheckBox* CTipoCanale;
    QGroupBox* FrameTipoCanale;
    QRadioButton* OTv;
    QRadioButton* ORadio;
    QCheckBox* CkProvider;
    QComboBox* CProvider;
    QGroupBox* FrameParametri;
    QCheckBox* CkScrambled;
    QCheckBox* CScrambled;
    QCheckBox* CkLock;
    QCheckBox* CLock;
    QCheckBox* CkSkip;
    QCheckBox* CSkip;
    QCheckBox* CkUpdatePID;
    QCheckBox* CUpdatePID;
    QCheckBox* CkUpdateName;
    QCheckBox* CUpdateName;
    QCheckBox* CkUpdateSID;
    QCheckBox* CUpdateSID;
    QCheckBox* CkTuner;
    QGroupBox* FrameTuner;
    std::array<QRadioButton*, 2> OTuner{};
    QCheckBox* CkAudio;
    QComboBox* CAudio;
    QCheckBox* CkVolume;
    QComboBox* CVolume;
    QCheckBox* CkFormatoVideo;
    QComboBox* CFormatoVideo;
    QCheckBox* CPreferiti;
    QCheckBox* CkMantieniPreferiti;
    VistaLista* ListaPreferiti;
    QPushButton* BOk;
    QPushButton* BAnnulla;

private:
    QWidget* CreaControlli();
    void CaricaDati();

    SpunteCampi spunte_;
    ListaOrdinabile* gruppi_ = nullptr;
};
