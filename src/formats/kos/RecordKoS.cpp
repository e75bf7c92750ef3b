/*
 * Starts each record off with the values that a page row does not supply, so that the readers of
 * transponder and channel rows only overwrite the fields they find cells for.
 */
#include "formats/kos/RecordKoS.h"

#include "formatcore/CampiImportati.h"

DatiSatellite SatelliteKoS() {
    return DatiSatellite{};
}

DatiLNB LNBKoS() {
    DatiLNB l;
    l.Switch = 8;
    l.Alimentazione = 3;
    l.SwitchPort = 0;
    l.LNBType = 0x41;
    l.LNBFreqL = 0;
    l.LNBFreqH = 0;
    return l;
}

DatiTransponder TransponderKoS() {
    DatiTransponder t;
    t.FreqDrift = 0;
    t.Riservato = 0;
    t.Spectrum = 0;
    t.GMTError = GMTErrorAssente;
    return t;
}

DatiCanale CanaleKoS() {
    DatiCanale c;
    c.Audio = 0;
    c.ExtraNDF = -1;
    c.VEcm = -1;
    c.AEcm = -1;
    c.Volume = 100;
    return c;
}
