// Setting chosen fields on every selected transponder at once: what the bulk transponder editor computes from its
// controls and applies on Ok. The transmission kind is a field of its own and also decides which fields apply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Record.h"

enum : int { TRASM_DVBS = 0, TRASM_S2_8PSK = 1, TRASM_S2_QPSK = 2, TRASM_TERRESTRE = 3 };

struct SceltaDatiTransponder {
    // Ticks.
    bool polarita = false;
    bool symbolRate = false;
    bool trasmissione = false;
    bool fec = false;
    bool tid = false;
    bool nid = false;
    bool freqDrift = false;
    bool gmtError = false;
    bool spectrum = false;
    bool pilot = false;
    bool nome = false;
    bool satellite = false;

    // Values of the controls.
    int vocePolarita = 0;
    int voceTrasmissione = TRASM_DVBS;
    int voceFec = 0; // entry of the FEC list of the chosen kind
    int voceBanda = 0;
    int voceSpectrum = 0;
    int voceSatellite = 0;
    bool valPilot = false;
    std::string testoSR, testoTID, testoNID, testoDrift, testoGMT;
    std::string testoNome;
};

// The FEC code (bits 4-7 of PolModFec) of an entry of the FEC list of a kind: the DVB-S list starts with "Auto".
int CodiceFecVoce(int voceTrasmissione, int voceFec);

// Computes the working copy TmpTransponder from every control (its other fields stay as they are).
void PreparaTmpTransponder(const SceltaDatiTransponder& s);

// Applies the ticked fields to the transponders of the given rows (1-based, ascending) of the transponder view,
// redraws them, the satellite rows they left or reached and every channel row, sets OkTransponder and records one
// undo step.
void ApplicaDatiTransponder(const SceltaDatiTransponder& s, const std::vector<int>& righe);
