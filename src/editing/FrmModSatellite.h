// The satellite editor: one of the 64 slots with its antenna record. A predefined satellite can be picked from the
// program folder's satellite file (name and position); the transponders on the slot are listed, each opening in
// the transponder editor. It edits TmpSatellite and TmpLNB; Ok writes them back.
#pragma once

#include <cstdint>
#include <optional>

#include "editing/DialogoEditor.h"
#include "editing/ElencoElementi.h"
#include "model/Record.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class VistaLista;
struct RigaVista;

class FrmModSatellite : public DialogoEditor {
    Q_OBJECT
public:
    explicit FrmModSatellite(std::int16_t slot, QWidget* parent = nullptr);

    VistaLista* ListaTransponderSa() const { return listaTransponderSa_; }
    void ListaTransponderSa_DblClick();

protected:
    void Conferma() override;

private:
    void CreaControlli();
    void Form_Load();
    void CSatelliti_Click(int voce);
    bool MGradi_LostFocus();
    void CLNBType_Click();
    void CSwitch_Click();
    // What the user changed of the fields, written into the slot's records.
    void ScriviSatellite(DatiSatellite& s) const;
    void ScriviLNB(DatiLNB& lnb) const;
    void ImpostaPosizione(int decimi);
    void RiempiTransponder();
    void RendiTransponder(int riga, RigaVista& r) const;

    QComboBox* cSatelliti_;
    QLineEdit* mGradi_;
    QLabel* labGradi_;
    QLabel* labPosSatellite_;
    QComboBox *cLNBType_, *cLNBFreqL_, *cLNBFreqH_, *cLNBPower_, *cSwitch_, *cSwitchPort10_, *cSwitchPort11_, *cDiSEqC_;
    QCheckBox *c22KHz_, *c12V_, *cSkew_;
    QLineEdit* mDiSEqCID_;
    VistaLista* listaTransponderSa_;
    std::optional<ElencoElementi> transponder_; // the transponders on the slot
    const std::int16_t slot_;
};
