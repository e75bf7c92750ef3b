// Setting chosen antenna settings on every selected satellite slot at once: what the bulk satellite editor
// applies on Ok, in a fixed order of ten steps, each changing only its own bits.
#pragma once

#include <string>
#include <vector>

#include "model/Record.h"

struct SceltaDatiSatelliti {
    // Ticks.
    bool tipoLNB = false;
    bool freqL = false;
    bool freqH = false;
    bool alimentazione = false;
    bool k22 = false;
    bool v12 = false;
    bool switchDiseqc = false;
    bool motore = false;
    bool diseqcID = false;
    bool skew = false;

    // Values of the controls.
    int voceTipoLNB = 1; // Single, Universal, Ocs
    std::string testoFreqL = "9750";
    std::string testoFreqH = "10600";
    int voceAlimentazione = 3;
    bool val22KHz = false;
    bool val12V = false;
    int voceSwitch = 0; // Off, 1.0, 1.0/1.1
    int portaSwitch10 = 0;
    int portaSwitch11 = 0;
    int voceMotore = 0; // Off, 1.2, Usals, 1.2/Usals
    std::string testoDiseqcID;
    bool valSkew = false;
};

// The ten steps on one slot's antenna and satellite records.
void ApplicaASlot(const SceltaDatiSatelliti& s, DatiLNB& lnb, DatiSatellite& sat);

// Applies the ticked settings to the slots of the given rows (1-based) of the satellite view, redraws them,
// refreshes the info panel and the favourite entries, sets OkSatellite and records one undo step.
void ApplicaDatiSatelliti(const SceltaDatiSatelliti& s, const std::vector<int>& righe);
