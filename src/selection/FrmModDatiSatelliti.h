// The bulk satellite editor: chosen antenna settings for every satellite slot selected in the main window's
// satellite view. Each setting has a tick box; Ok changes only the ticked settings' bits and fields.
#pragma once

#include <QDialog>

#include <vector>

#include "selection/ModificaDatiSatelliti.h"
#include "selection/SpunteCampi.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmModDatiSatelliti : public QDialog {
    Q_OBJECT
public:
    explicit FrmModDatiSatelliti(QWidget* padre = nullptr);

    void AbilitaOk();
    void CkSwitch_Click();
    void CSwitch_Click();
    void BOk_Click();
    void BAnnulla_Click();
    SceltaDatiSatelliti Scelta() const;

    QCheckBox* CkLNBType;
    QComboBox* CLNBType;
    QCheckBox* CkLNBFreqL;
    QComboBox* CLNBFreqL;
    QCheckBox* CkLNBFreqH;
    QComboBox* CLNBFreqH;
    QCheckBox* CkLNBPower;
    QComboBox* CLNBPower;
    QCheckBox* Ck22KHz;
    QCheckBox* C22KHz;
    QCheckBox* Ck12V;
    QCheckBox* C12V;
    QCheckBox* CkSwitch;
    QComboBox* CSwitch;
    QLabel* Label1;
    QComboBox* CSwitchPort10;
    QLabel* Label2;
    QComboBox* CSwitchPort11;
    QCheckBox* CkDiSEqC;
    QComboBox* CDiSEqC;
    QCheckBox* CDiSEqCID;
    QLineEdit* MDiSEqCID;
    QCheckBox* CkSkew;
    QCheckBox* CSkew;
    QPushButton* BOk;
    QPushButton* BAnnulla;

private:
    void CreaControlli();
    // The checks that Ok repeats: the blanks around the frequencies go, the frequencies must fit their 16-bit
    // fields, and the DiSEqC ID must lie between 0 and 255.
    bool ControllaCampiSpuntati();

    SpunteCampi spunte_;
};
