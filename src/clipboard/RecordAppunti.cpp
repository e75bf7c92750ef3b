/*
 * Writes the transponder and satellite parts of a clipboard line and reads them back. Each writer
 * and its reader go through the same fields in the same order and with the same widths. The text
 * carries no field names, so a field added, moved or widened on one side has to change on the
 * other too.
 */
#include "clipboard/RecordAppunti.h"

void ScriviTransponderAppunti(std::string& out, const DatiTransponder& tp) {
    ScriviNome(out, tp.LenNome, tp.Nome);
    Scrivi16(out, tp.Frequenza);
    Scrivi16(out, tp.SymbolRate);
    ScriviByte(out, tp.PolModFec);
    ScriviByte(out, tp.FreqDrift);
    Scrivi16(out, tp.NID);
    Scrivi16(out, tp.TID);
    Scrivi16(out, tp.ONID);
    ScriviByte(out, tp.Riservato);
    ScriviByte(out, tp.Pilot);
    Scrivi32(out, tp.GMTError);
    Scrivi16(out, tp.Spectrum);
}

// The satellite link is not among the fields read; the reader of the channel lines sets it after
// this call.
DatiTransponder LeggiTransponderAppunti(LettoreAppunti& lettore) {
    DatiTransponder tp;
    lettore.LeggiNome(tp.LenNome, tp.Nome);
    tp.Frequenza = lettore.Leggi16();
    tp.SymbolRate = lettore.Leggi16();
    tp.PolModFec = lettore.LeggiByte();
    tp.FreqDrift = lettore.LeggiByte();
    tp.NID = lettore.Leggi16();
    tp.TID = lettore.Leggi16();
    tp.ONID = lettore.Leggi16();
    tp.Riservato = lettore.LeggiByte();
    tp.Pilot = lettore.LeggiByte();
    tp.GMTError = lettore.Leggi32();
    tp.Spectrum = lettore.Leggi16();
    return tp;
}

void ScriviSatelliteAppunti(std::string& out, const DatiSatellite& sat, const DatiLNB& lnb,
                            bool oscillatoriNegativiAZero) {
    // Both branches have to be std::int16_t, or the conditional would widen to int. With the flag
    // set -5 is written as 0; without it -5 goes out as it is.
    auto oscillatore = [&](std::int16_t f) { return oscillatoriNegativiAZero && f < 0 ? std::int16_t{0} : f; };
    ScriviByte(out, lnb.Switch);
    ScriviByte(out, lnb.Alimentazione);
    ScriviByte(out, lnb.SwitchPort);
    ScriviByte(out, lnb.LNBType);
    Scrivi16(out, oscillatore(lnb.LNBFreqL));
    Scrivi16(out, oscillatore(lnb.LNBFreqH));
    ScriviNome(out, sat.LenNome, sat.Nome);
    ScriviGradi(out, sat.Gradi);
    ScriviByte(out, sat.DiSEqCID);
    ScriviByte(out, sat.SkewControlV);
    ScriviByte(out, sat.SkewControlH);
}

// Fills the caller's records in place, so a field the text does not carry keeps the value it had.
void LeggiSatelliteAppunti(LettoreAppunti& lettore, DatiSatellite& sat, DatiLNB& lnb) {
    lnb.Switch = lettore.LeggiByte();
    lnb.Alimentazione = lettore.LeggiByte();
    lnb.SwitchPort = lettore.LeggiByte();
    lnb.LNBType = lettore.LeggiByte();
    lnb.LNBFreqL = lettore.Leggi16();
    lnb.LNBFreqH = lettore.Leggi16();
    lettore.LeggiNome(sat.LenNome, sat.Nome);
    sat.Gradi = lettore.LeggiGradi();
    sat.DiSEqCID = lettore.LeggiByte();
    sat.SkewControlV = lettore.LeggiByte();
    sat.SkewControlH = lettore.LeggiByte();
}

void SatelliteVuoto(DatiSatellite& sat, DatiLNB& lnb) {
    sat = DatiSatellite{};
    lnb = DatiLNB{};
}
