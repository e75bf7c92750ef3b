// The find dialog: selects in the focused list view of the main window every row that meets all active criteria
// (a text, and in the channel and transponder lists a SID, an audio language, a provider, a satellite),
// deselects the others and closes. It remembers the text per list for its next opening and for find-next.
#pragma once

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class FrmTrova : public QDialog {
    Q_OBJECT
public:
    explicit FrmTrova(QWidget* padre = nullptr);

    void AbilitaTrova();
    void BTrova_Click();
    void BAnnulla_Click();

    QLabel* Label1;
    QLineEdit* TTesto;
    QCheckBox* CMaiuscole;
    QCheckBox* CSID;
    QLineEdit* TSid;
    QCheckBox* CAudioPID;
    QComboBox* CLingueAudio;
    QCheckBox* CkProvider;
    QComboBox* CProvider;
    QCheckBox* CkSatellite;
    QComboBox* CSatellite;
    QPushButton* BTrova;
    QPushButton* BAnnulla;

private:
    void CreaControlli();
    void CollegaSpunta(QCheckBox* spunta, QWidget* partner);
    void RiempiSatelliti();

    std::int16_t vista_; // ListaCorrente when the dialog loaded
};
