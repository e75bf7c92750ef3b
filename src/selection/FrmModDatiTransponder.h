// The bulk transponder editor: one value for chosen fields of every transponder selected in the main window's
// transponder view. The transmission kind is a field of its own and decides which fields are offered: the
// satellite-only fields for the satellite kinds, the bandwidth for a terrestrial one.
#pragma once

#include <QDialog>

#include <vector>

#include "selection/ModificaDatiTransponder.h"
#include "selection/SpunteCampi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmModDatiTransponder : public QDialog {
    Q_OBJECT
public:
    explicit FrmModDatiTransponder(QWidget* padre = nullptr);

    void AbilitaOk();
    void CaricaFEC();
    void AbilitaControlliSAT(bool valore);
    void CTrasmissione_Click();
    void BOk_Click();
    void BAnnulla_Click();
    SceltaDatiTransponder Scelta() const;

    QCheckBox* CkPolarita;
    QComboBox* CPolarita;
    QCheckBox* CkSymbolRate;
    QLineEdit* TSR;
    QCheckBox* CkTrasmissione;
    QComboBox* CTrasmissione;
    QCheckBox* CkFec;
    QComboBox* CFec;
    QCheckBox* CkTID;
    QLineEdit* TTID;
    QCheckBox* CkNID;
    QLineEdit* TNID;
    QLabel* LabBandwidth;
    QComboBox* CBandwidth;
    QCheckBox* CkFreqDrift;
    QLineEdit* TFreqDrift;
    QCheckBox* CkGMTError;
    QLineEdit* TGMTError;
    QCheckBox* CkSpectrum;
    QComboBox* CSpectrum;
    QCheckBox* CkPilot;
    QCheckBox* CPilot;
    QCheckBox* CkNome;
    QLineEdit* TNome;
    QCheckBox* CkSatellite;
    QComboBox* CSatellite;
    QPushButton* BOk;
    QPushButton* BAnnulla;

private:
    void CreaControlli();
    // The checks of the ticked numeric fields, in tab order; false after the first refusal.
    bool ControllaCampiSpuntati();

    SpunteCampi spunte_;
};
