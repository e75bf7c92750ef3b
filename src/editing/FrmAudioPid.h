// The small dialog that adds an audio PID to the channel being edited, or modifies one: the PID, its language,
// the AC3 and DTS bits and whether it is the default. It writes the channel editor's working copy (TmpCanale).
#pragma once

#include "editing/DialogoEditor.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class FrmAudioPid : public DialogoEditor {
    Q_OBJECT
public:
    // indice: the audio PID to modify (0-based), or -1 to add one at the end.
    FrmAudioPid(int indice, QWidget* parent = nullptr);

protected:
    void Conferma() override;

private:
    void TAPid_Change();
    void CDefault_Click(bool spuntato);

    int indice_;
    QLineEdit* tAPid_;
    QComboBox* cLingua_;
    QCheckBox* cAC3_;
    QCheckBox* cDTS_;
    QCheckBox* cDefault_;
};
