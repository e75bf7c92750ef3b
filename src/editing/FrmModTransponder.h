// The transponder editor: name, frequency, polarisation, transmission system, symbol rate or terrestrial
// bandwidth, FEC, pilot, spectral inversion, network and transport-stream IDs, drift, GMT error and satellite, with
// the list of the transponder's channels, each of which opens in the channel editor. It edits TmpTransponder; Ok
// writes it back (modify) or leaves it for the caller to insert (insert).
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

class FrmModTransponder : public DialogoEditor {
    Q_OBJECT
public:
    // transponder: the transponder edited, or the index a new transponder will take.
    explicit FrmModTransponder(std::int16_t transponder, QWidget* parent = nullptr);

    void CaricaFEC();
    void AbilitaControlliSAT(bool valore);
    VistaLista* ListaCanaliTr() const { return listaCanaliTr_; }
    void ListaCanaliTr_DblClick();

protected:
    void Conferma() override;

private:
    void CreaControlli();
    void Form_Load();
    void CTrasmissione_Click();
    // What the user changed of the fields, written into t.
    void ScriviCampi(DatiTransponder& t) const;
    void RiempiCanali();
    void RendiCanale(int riga, RigaVista& r) const;

    QLineEdit *tNome_, *tFrequenza_, *tSR_, *tTID_, *tNID_, *tFreqDrift_, *tGMTError_;
    QComboBox *cPolarita_, *cTrasmissione_, *cFec_, *cSpectrum_, *cBandwidth_, *cSatellite_;
    QCheckBox* ckPilot_;
    QLabel* labNumTr_;
    VistaLista* listaCanaliTr_;
    std::optional<ElencoElementi> canali_; // the transponder's channels
    const std::int16_t transponder_;
    int trasmissionePrecedente_ = 0;
};
